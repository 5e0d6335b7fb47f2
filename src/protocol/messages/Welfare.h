#pragma once

// What the player is given for coming back: boons, energy, the money tree, the VIP trial and the sign-in.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes welfareMessages();

struct MsgReqBoonInfo : Message<MsgReqBoonInfo, 2230> {};

struct MsgBoonInfo : Message<MsgBoonInfo, 2231> {
    int32_t unused = 0;
    int32_t claimedRechargeRewards = 0;
    int32_t rechargeTotal = 0;

    void fields(auto& io) { io(unused, claimedRechargeRewards, rechargeTotal); }
};

struct MsgReqGetBoon : Message<MsgReqGetBoon, 2232> {
    static constexpr int32_t kAllOpenRewards = -1;

    enum class Group : int8_t { Level = 1, Recharge = 2 };

    Group group{};
    int32_t index = 0; ///< From 1, or kAllOpenRewards.

    void fields(auto& io) { io(group, index); }
};

struct MsgSysEnergyInfoReq : Message<MsgSysEnergyInfoReq, 2320> {};

struct MsgSysEnergyInfoRes : Message<MsgSysEnergyInfoRes, 2321> {
    struct Gift {
        static constexpr size_t kWireSize = 12;

        int32_t startTime = 0;
        int32_t endTime = 0;
        int32_t state = 0; ///< 1 once taken.

        void fields(auto& io) { io(startTime, endTime, state); }
    };

    int32_t unused = 0;
    std::vector<Gift> gifts;

    void fields(auto& io) { io(unused, gifts); }
};

struct MsgTakeSysEnergyReq : Message<MsgTakeSysEnergyReq, 2322> {
    int32_t giftIndex = 0;

    void fields(auto& io) { io(giftIndex); }
};

struct MsgTakeSysEnergyRes : Message<MsgTakeSysEnergyRes, 2323> {
    int32_t giftIndex = 0;
    PlainResult result = PlainResult::Ok;
    int32_t energy = 0;
    uint8_t eventValue = 0; ///< Passed on to the views.

    void fields(auto& io) { io(giftIndex, result, wire::required, energy, eventValue); }
};

struct ClientMoneyTreeInfo {
    static constexpr size_t kWireSize = 40;

    std::array<int32_t, 2> unused1{};
    int32_t shakePrice = 0; ///< In cash; 0 while a shake is free.
    std::array<int32_t, 2> unused2{};
    int64_t startTime = 0;
    int64_t endTime = 0;

    void fields(auto& io) { io(unused1, shakePrice, unused2, wire::pad(4), startTime, endTime); }
};

struct MsgMoneyTreeInfoReq : Message<MsgMoneyTreeInfoReq, 2390> {};

struct MsgMoneyTreeInfoRes : Message<MsgMoneyTreeInfoRes, 2391> {
    ClientMoneyTreeInfo tree;

    void fields(auto& io) { io(tree); }
};

struct MsgMoneyTreeShakeReq : Message<MsgMoneyTreeShakeReq, 2392> {};

struct MsgMoneyTreeShakeRes : Message<MsgMoneyTreeShakeRes, 2393> {
    PlainResult result = PlainResult::Ok;
    int32_t coins = 0;
    ClientMoneyTreeInfo tree;

    void fields(auto& io) { io(result, wire::required, coins, tree); }
};

/// Another player's win.
struct MsgMoneyTreeBroadcast : Message<MsgMoneyTreeBroadcast, 2394> {
    int64_t unused = 0;
    std::string playerName;
    int32_t coins = 0;

    void fields(auto& io) { io(unused, playerName, coins); }
};

struct MsgUseVipExperience : Message<MsgUseVipExperience, 2410> {};

struct MsgUseVipExperienceRes : Message<MsgUseVipExperienceRes, 2411> {
    enum class Result : int32_t { Ok = 0, AlreadyUsed = 1, Failed = 2 };

    Result result = Result::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgSignInReq : Message<MsgSignInReq, 2412> {};

struct MsgSignInRes : Message<MsgSignInRes, 2413> {
    enum class Result : int32_t { Ok = 0, AlreadySigned = 1, MonthFull = 2 };

    Result result = Result::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

/// The month's rewards. Both lists go by day, from index 1.
struct MsgSignInConfig : Message<MsgSignInConfig, 3125> {
    int32_t monthCode = 0; ///< The month is in the last two decimal digits.
    uint8_t unused = 0;
    std::vector<int32_t> rewardKinds;
    std::vector<int32_t> rewardAmounts;

    void fields(auto& io) {
        io(monthCode, unused, wire::list<int32_t>(rewardKinds), wire::list<int32_t>(rewardAmounts));
    }
};

struct MsgSignInCount : Message<MsgSignInCount, 3126> {
    int8_t daysSigned = 0;
    uint8_t signedToday = 0; ///< Not 0 once today's sign-in is done.

    void fields(auto& io) { io(daysSigned, signedToday); }
};

/// What a claim has paid. Lists pair a definition with a count.
struct MsgAwardsInfo : Message<MsgAwardsInfo, 2510> {
    int32_t gold = 0;
    int32_t exp = 0;
    std::array<int32_t, 3> unused{};
    int32_t scrolls = 0;
    std::vector<KEY_VAL> cards;
    std::vector<KEY_VAL> heroes;
    std::vector<KEY_VAL> heroPieces;
    std::vector<KEY_VAL> cardPieces;

    void fields(auto& io) { io(gold, exp, unused, scrolls, cards, heroes, heroPieces, cardPieces); }
};

} // namespace qf
