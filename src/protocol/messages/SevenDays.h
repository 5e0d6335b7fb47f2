/*
 * Describes the messages of the seven-day event. Three requests fetch its settings, its times and
 * the player's own state; the others claim, hunt, exchange or sell. Task definitions come with the
 * settings and task progress with the player's state, so showing a task takes both, matched by
 * taskType. The answers to the actions begin with an E_HAPPYDAY_RES, and the amounts after it say
 * what changed.
 */
#pragma once

// The seven-day event: daily tasks earn a score, which pays for hunts and currencies.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes sevenDaysMessages();

// The values count up from 0, so Over is 5 and NothingToExchange 15. They travel as numbers:
// inserting a name in the middle would shift the meaning of those after it.
enum class E_HAPPYDAY_RES : int32_t {
    Ok = 0,
    Failed,
    SystemError,
    NotInitialized,
    NoConfig,
    Over,
    NotRewardTime,
    NotActivityTime,
    NotEnoughScore,
    NotEnoughPieces,
    NoClaimsLeft,
    WrongDay,
    WrongTaskType,
    FreeCashTaken,
    WrongMoneyType,
    NothingToExchange,
};

struct SC_HAPPYDAY_TASK_CFG {
    static constexpr size_t kWireSize = 12;

    int32_t taskType = -1;
    // Starts at 1, so dividing progress by an unset target does not divide by zero.
    int32_t target = 1;
    int32_t score = 0;

    void fields(auto& io) { io(taskType, target, score); }
};

struct HappyDayTask {
    static constexpr size_t kWireSize = 16;

    int32_t day = 0; ///< From 0.
    int32_t taskType = 0;
    int32_t progress = 0;
    // Counted in progress, not in score: with progress 7 and claimed 4, 3 are still unpaid.
    int32_t claimed = 0; ///< The progress already paid for.

    void fields(auto& io) { io(day, taskType, progress, claimed); }
};

struct MsgHappyDayCfgReq : Message<MsgHappyDayCfgReq, 7070> {};

struct MsgHappyDayCfgRes : Message<MsgHappyDayCfgRes, 7071> {
    // At 500, spending 2,000 cash gives back 2,000 * 500 / 10,000 = 100.
    int32_t freeCashRate = 0; ///< Ten-thousandths of the cash spent on the free day.
    int32_t pieceScore = 0;   ///< Paid for each piece sold.
    int32_t pieceCardId = 0;
    int32_t unused = 19;
    int32_t huntCostOne = 1'000;
    // By default ten hunts cost ten times one, 10 * 1,000, with no discount.
    int32_t huntCostTen = 10'000;
    std::vector<SC_HAPPYDAY_TASK_CFG> tasks;
    // At a rate of 50, 20,000 score buy 20,000 * 50 / 10,000 = 100.
    std::vector<KEY_VAL> exchangeRates; ///< Money type, and how much of it 10,000 score buy.

    void fields(auto& io) {
        io(freeCashRate, pieceScore, pieceCardId, unused, huntCostOne, huntCostTen, wire::streamList(tasks));
        io(exchangeRates);
    }
};

struct MsgHappyMainInfoReq : Message<MsgHappyMainInfoReq, 7072> {};

struct MsgHappyMainInfoRes : Message<MsgHappyMainInfoRes, 7073> {
    int32_t unused = 0;
    int64_t startTime = 0;
    int64_t taskEndTime = 0; ///< From here to the end, the free cash can be claimed.
    int64_t endTime = 0;
    // Starts at -1 for no day; check it before using it to look up a day's spending in dailyCash.
    int32_t freeCashDay = -1; ///< The day whose spending is repaid.

    void fields(auto& io) { io(unused, startTime, taskEndTime, endTime, freeCashDay); }
};

struct MsgHappyUserInfoReq : Message<MsgHappyUserInfoReq, 7074> {};

struct MsgHappyUserInfoRes : Message<MsgHappyUserInfoRes, 7075> {
    int32_t score = 0;
    int32_t freeCashTaken = 0;
    std::vector<int32_t> dailyCash; ///< Spent on each day.
    std::vector<HappyDayTask> taskStates;

    void fields(auto& io) { io(score, freeCashTaken, dailyCash, wire::streamList(taskStates)); }
};

struct MsgHappyTakeTaskAwardReq : Message<MsgHappyTakeTaskAwardReq, 7076> {
    // Days count from 0, so -1 keeps an unset request from naming the first day.
    int32_t day = -1;
    int32_t taskType = -1;
    int32_t claimFlag = 0; ///< The client always sends 1.

    void fields(auto& io) { io(day, taskType, claimFlag); }
};

struct MsgHappyTakeTaskAwardRes : Message<MsgHappyTakeTaskAwardRes, 7077> {
    E_HAPPYDAY_RES result = E_HAPPYDAY_RES::Ok;
    int32_t day = -1;
    int32_t taskType = -1;
    int32_t scoreGained = 0;
    int32_t unused = 0;

    // The result defaults to Ok, so the marker follows it directly: a body without a code must not
    // pass for a success.
    void fields(auto& io) { io(result, wire::required, day, taskType, scoreGained, unused); }
};

struct MsgHappyTakeFreeCashReq : Message<MsgHappyTakeFreeCashReq, 7078> {};

struct MsgHappyTakeFreeCashRes : Message<MsgHappyTakeFreeCashRes, 7079> {
    E_HAPPYDAY_RES result = E_HAPPYDAY_RES::Ok;
    int32_t cash = 0;

    void fields(auto& io) { io(result, wire::required, cash); }
};

struct MsgHappyHuntReq : Message<MsgHappyHuntReq, 7080> {
    // A switch and not a count: the value to send for ten hunts is 1.
    int32_t ten = 0; ///< 0 hunts once, 1 ten times.

    void fields(auto& io) { io(ten); }
};

struct MsgHappyHuntRes : Message<MsgHappyHuntRes, 7081> {
    E_HAPPYDAY_RES result = E_HAPPYDAY_RES::Ok;
    int32_t ten = 0;

    void fields(auto& io) { io(result, wire::required, ten); }
};

struct MsgHappyExchangeReq : Message<MsgHappyExchangeReq, 7082> {
    int32_t moneyType = 0;
    int32_t score = 0; ///< To spend.

    void fields(auto& io) { io(moneyType, score); }
};

struct MsgHappyExchangeRes : Message<MsgHappyExchangeRes, 7083> {
    E_HAPPYDAY_RES result = E_HAPPYDAY_RES::Ok;
    int32_t moneyType = 0;
    int32_t scoreSpent = 0;
    int32_t amount = 0;

    void fields(auto& io) { io(result, wire::required, moneyType, scoreSpent, amount); }
};

struct MsgHappyPiceSellReq : Message<MsgHappyPiceSellReq, 7084> {
    int32_t pieceCount = 0;

    void fields(auto& io) { io(pieceCount); }
};

struct MsgHappyPiceSellRes : Message<MsgHappyPiceSellRes, 7085> {
    E_HAPPYDAY_RES result = E_HAPPYDAY_RES::Ok;
    int32_t pieceCount = 0;
    // For 3 pieces at a pieceScore of 20 this would be 60.
    int32_t scoreGained = 0;

    void fields(auto& io) { io(result, wire::required, pieceCount, scoreGained); }
};

} // namespace qf
