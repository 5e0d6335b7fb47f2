/*
 * Answers the client's messages about the event by checking a request against the player's vault,
 * changing it and sending the outcome. The vault holds the calendar, tasks and spending, while the
 * score lies among the player's balances. Handlers reach the vault through vaultOf, which places
 * the calendar before a period is checked. Other answers report progress through
 * countSevenDayTask, and a later claim turns it into score. The two placing functions drop the
 * calendar's origin, so the next request places it anew in the chosen period.
 */
#include "protocol/messages/SevenDays.h"

#include "base/TimeUtil.h"
#include "protocol/messages/Giveaways.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Pieces.h"
#include "sandbox/server/answers/SevenDays.h"

#include <algorithm>
#include <optional>

// The seven days of one player. For the sample accounts the event began at one o'clock yesterday in the server's
// zone, so today is its second day; a newcomer's began with their day, and its tasks run for five days more; a test can
// move it into the reward period instead. Claims pay each task's score for the progress not yet paid; hunts cost score
// and hand out the prizes of the pool; the score buys other currencies at the rates below, and the trader buys pieces
// of one card.

namespace qf {
namespace {

using enum ERewardItemType;
using Result = E_HAPPYDAY_RES;

// Rates are parts of ten thousand: 2,500 gives back a quarter of the cash spent, and 50,000 gives
// five gold for one score.
constexpr int64_t kRateUnit = 10'000;
// Negative, so that claimFreeCash refuses it before using the day as an index.
constexpr int32_t kNoFreeDay = -1;
constexpr int32_t kFreeDay = 2;
constexpr int32_t kFreeDaySpending = 880;
constexpr int32_t kTenHunts = 1;
constexpr int32_t kHuntsOfTen = 10;

/// Pieces of this card, which the veteran holds, are what the trader buys.
constexpr int32_t kPieceCard = 500;

/// What the hunts find, in turn: the pool "SevenDay" of tables/configs/RewardPool.xml but for its score, which the
/// client counts itself.
const std::vector<RewardItem> kHuntPrizes = {
    {Gold, 0, 5000}, {Cash, 0, 50}, {Scroll, 0, 1}, {Honor, 0, 200}, {Energy, 0, 30}};

// One player's event. Built by default it is a sample account's, with a past; fresh() clears that
// past. A task's claimed count does not pass its progress, and counting stops at the target of its
// type.
struct SevenDayVault {
    MsgHappyDayCfgRes config;
    MsgHappyMainInfoRes calendar;
    int32_t freeCashTaken = 0;
    std::vector<int32_t> spending{120, 340, 0, 0, 0, 0, 0};
    std::vector<HappyDayTask> tasks;
    // Goes on counting from one hunt to the next, so each hunt continues in the pool where the
    // last one stopped.
    size_t nextPrize = 0;

    SevenDayVault() {
        config.freeCashRate = 2'500;
        config.pieceScore = 30;
        config.pieceCardId = kPieceCard;
        config.huntCostOne = 100;
        config.huntCostTen = 900;
        // Score is paid for each step of progress, not for a finished task: type 5, with target 3,
        // yields 3 * 50 = 150 in all.
        config.tasks = {{.taskType = 0, .target = 5, .score = 20},   {.taskType = 5, .target = 3, .score = 50},
                        {.taskType = 11, .target = 2, .score = 200}, {.taskType = 12, .target = 2, .score = 40},
                        {.taskType = 13, .target = 10, .score = 10}, {.taskType = 14, .target = 2, .score = 60}};
        config.exchangeRates = {{.key = static_cast<int32_t>(money_type::Gold), .value = 50'000},
                                {.key = static_cast<int32_t>(money_type::Cash), .value = 100},
                                {.key = static_cast<int32_t>(money_type::Honor), .value = 5'000},
                                {.key = static_cast<int32_t>(money_type::GemChip), .value = 2'000}};
        // Both days have something left to claim: type 0 of day 0 has 3 - 1 = 2 steps unpaid,
        // worth 40 score, and type 5 of day 1 has 2, worth 100. A type must also stand in
        // config.tasks, or claim refuses it.
        tasks = {{.day = 0, .taskType = 0, .progress = 3, .claimed = 1},
                 {.day = 0, .taskType = 11, .progress = 2, .claimed = 2},
                 {.day = 1, .taskType = 5, .progress = 2, .claimed = 0},
                 {.day = 1, .taskType = 13, .progress = 4, .claimed = 4},
                 {.day = 1, .taskType = 12, .progress = 0, .claimed = 0},
                 {.day = 1, .taskType = 14, .progress = 0, .claimed = 0}};
    }

    /// A newcomer's event began with their account, today, and counts what they spend; the sample accounts' began
    /// yesterday, with a past.
    bool beganToday = false;

    /// A newcomer's: nothing done, nothing spent.
    static SevenDayVault fresh() {
        SevenDayVault vault;
        vault.beganToday = true;
        std::ranges::fill(vault.spending, 0);
        for (HappyDayTask& task : vault.tasks)
            task.progress = task.claimed = 0;
        return vault;
    }

    enum class Phase { Tasks, Rewards };
    Phase phase = Phase::Tasks;
    /// The clock when the calendar was first asked for in its phase: the phases are placed around it.
    std::optional<int64_t> origin;

    /// In the task period the event began at one o'clock of the day before, in the zone; in the reward period the
    /// tasks ended an hour ago, the free day is named, and a day is left to claim the free cash.
    const MsgHappyMainInfoRes& placeCalendar(int zoneOffset) {
        // Once placed, the calendar stays put while the clock moves on. Placing it at each request
        // would keep pushing the end of the reward period away.
        if (origin)
            return calendar;
        const int64_t now = *(origin = TimeUtil::getNowTimeStamp());
        if (phase == Phase::Tasks) {
            // Shifts into the zone, cuts to whole days and shifts back. With now at 96,400 and an
            // offset of 3,600, the sum 100,000 is cut to 86,400, and midnight is 82,800.
            const int64_t midnight = (now + zoneOffset) / kSecondsPerDay * kSecondsPerDay - zoneOffset;
            // A sample account starts 24 - 1 = 23 hours before midnight, a newcomer at midnight
            // itself. Six days of tasks follow, and the seventh is left for rewards.
            calendar.startTime = beganToday ? midnight : midnight - kSecondsPerDay + kSecondsPerHour;
            calendar.taskEndTime = calendar.startTime + 6 * kSecondsPerDay;
            calendar.endTime = calendar.startTime + 7 * kSecondsPerDay;
            calendar.freeCashDay = kNoFreeDay;
        } else {
            calendar.startTime = now - 6 * kSecondsPerDay;
            calendar.taskEndTime = now - kSecondsPerHour;
            calendar.endTime = now + kSecondsPerDay;
            calendar.freeCashDay = kFreeDay;
            // Gives the free day something to pay back: 880 at 2,500 in 10,000 makes 220 cash.
            spending[kFreeDay] = kFreeDaySpending;
        }
        return calendar;
    }

    // Leaves the old times in the calendar; clearing the origin makes the next vaultOf place it by
    // the new phase. Progress, score and the mark of taken free cash stay as they are.
    void enter(Phase next) {
        phase = next;
        origin.reset();
    }

    // The end is excluded, so at taskEndTime itself claims of tasks stop and the free cash opens.
    // The calendar must have been placed before the call.
    bool isTaskPeriod() const {
        const int64_t now = TimeUtil::getNowTimeStamp();
        return calendar.startTime <= now && now < calendar.taskEndTime;
    }
    bool isRunning() const {
        const int64_t now = TimeUtil::getNowTimeStamp();
        return calendar.startTime <= now && now <= calendar.endTime;
    }
    // Null for a type without a configuration, which callers must check. The pointer leads into
    // config.tasks and holds while that list is unchanged.
    const SC_HAPPYDAY_TASK_CFG* configOf(int32_t type) const {
        const auto found = std::ranges::find(config.tasks, type, &SC_HAPPYDAY_TASK_CFG::taskType);
        return found == config.tasks.end() ? nullptr : &*found;
    }
};

// Handlers should take the vault from here and not from the player's state, since the period
// checks need a placed calendar. The zone offset counts at the moment of placing and is ignored
// afterwards.
SevenDayVault& vaultOf(Sandbox& sandbox) {
    SevenDayVault& vault = playerOf(sandbox).state<SevenDayVault>();
    vault.placeCalendar(sandbox.state<LoginState>().zoneOffset);
    return vault;
}

int64_t& scoreOf(Sandbox& sandbox) {
    return playerOf(sandbox).balances[money_type::SevenDayScore];
}

// Pays all the unpaid progress of one task at once. The day is matched against the request and not
// against today, so tasks of earlier days can still be claimed.
void claim(Sandbox& sandbox, Session& session, const MsgHappyTakeTaskAwardReq& request) {
    SevenDayVault& vault = vaultOf(sandbox);
    MsgHappyTakeTaskAwardRes answer;
    answer.day = request.day;
    answer.taskType = request.taskType;
    const auto task = std::ranges::find_if(vault.tasks, [&](const HappyDayTask& each) {
        return each.day == request.day && each.taskType == request.taskType;
    });
    const SC_HAPPYDAY_TASK_CFG* config = vault.configOf(request.taskType);
    // The order matters: the last test reads through the iterator, which the test before it has
    // shown to point at a task.
    if (!vault.isTaskPeriod())
        answer.result = Result::NotActivityTime;
    else if (task == vault.tasks.end() || !config)
        answer.result = Result::WrongTaskType;
    else if (task->claimed >= task->progress)
        answer.result = Result::NoClaimsLeft;
    if (answer.result != Result::Ok)
        return session.send(answer);
    answer.scoreGained = (task->progress - task->claimed) * config->score;
    // Marks the progress as paid, or the same claim could be repeated. Progress counted later
    // opens the task again.
    task->claimed = task->progress;
    scoreOf(sandbox) += answer.scoreGained;
    session.send(answer);
}

void claimFreeCash(Sandbox& sandbox, Session& session) {
    SevenDayVault& vault = vaultOf(sandbox);
    MsgHappyTakeFreeCashRes answer;
    const int32_t day = vault.calendar.freeCashDay;
    // The mark is tested first, so a second claim gets the same answer in either period. The range
    // of the day guards the index into the spending below.
    if (vault.freeCashTaken != 0)
        answer.result = Result::FreeCashTaken;
    else if (vault.isTaskPeriod() || !vault.isRunning() || day < 0 || day >= std::ssize(vault.spending))
        answer.result = Result::NotRewardTime;
    if (answer.result != Result::Ok)
        return session.send(answer);
    vault.freeCashTaken = 1;
    // Multiplies in 64 bits before dividing, so the product cannot overflow and only the final
    // fraction is dropped.
    answer.cash = static_cast<int32_t>(int64_t{vault.config.freeCashRate} * vault.spending[day] / kRateUnit);
    session.send(answer);
    playerOf(sandbox).earn(session, money_type::Cash, answer.cash);
}

// Open in both periods, as it asks whether the event runs and not whether its tasks do. Ten hunts
// at once cost 900 instead of 10 * 100.
void hunt(Sandbox& sandbox, Session& session, const MsgHappyHuntReq& request) {
    SevenDayVault& vault = vaultOf(sandbox);
    MsgHappyHuntRes answer;
    answer.ten = request.ten;
    const bool ten = request.ten == kTenHunts;
    const int32_t cost = ten ? vault.config.huntCostTen : vault.config.huntCostOne;
    if (!vault.isRunning())
        answer.result = Result::Over;
    else if (scoreOf(sandbox) < cost)
        answer.result = Result::NotEnoughScore;
    if (answer.result != Result::Ok)
        return session.send(answer);
    scoreOf(sandbox) -= cost;
    session.send(answer);

    MsgRewardItem prizes;
    // The counter wraps round the pool of five, so ten hunts find each prize twice, listed as ten
    // rows.
    for (int32_t found = 0; found < (ten ? kHuntsOfTen : 1); ++found)
        prizes.rewards.push_back(kHuntPrizes[vault.nextPrize++ % kHuntPrizes.size()]);
    session.send(prizes);
    playersOf(sandbox).grant(session, prizes.rewards);
}

void exchange(Sandbox& sandbox, Session& session, const MsgHappyExchangeReq& request) {
    SevenDayVault& vault = vaultOf(sandbox);
    MsgHappyExchangeRes answer;
    answer.moneyType = request.moneyType;
    const auto rate = std::ranges::find(vault.config.exchangeRates, request.moneyType, &KEY_VAL::key);
    // The missing rate is tested first because the next test reads it. An amount that rounds down
    // to nothing is refused, as 99 * 100 / 10,000 is for cash, so no score goes for no return.
    if (rate == vault.config.exchangeRates.end())
        answer.result = Result::WrongMoneyType;
    else if (request.score < 1 || int64_t{request.score} * rate->value / kRateUnit < 1)
        answer.result = Result::NothingToExchange;
    else if (scoreOf(sandbox) < request.score)
        answer.result = Result::NotEnoughScore;
    if (answer.result != Result::Ok)
        return session.send(answer);
    // The whole score asked for is spent, even the part that buys nothing: 150 score gives 1 cash
    // and costs 150.
    answer.scoreSpent = request.score;
    answer.amount = static_cast<int32_t>(int64_t{request.score} * rate->value / kRateUnit);
    scoreOf(sandbox) -= request.score;
    session.send(answer);
    playerOf(sandbox).earn(session, static_cast<money_type>(request.moneyType), answer.amount);
}

void sellPieces(Sandbox& sandbox, Session& session, const MsgHappyPiceSellReq& request) {
    SevenDayVault& vault = vaultOf(sandbox);
    MsgHappyPiceSellRes answer;
    answer.pieceCount = request.pieceCount;
    // Takes the pieces when it succeeds, so it must come before the score is added; a refusal
    // leaves the score untouched.
    if (!takeCardPieces(session, playerOf(sandbox), vault.config.pieceCardId, request.pieceCount)) {
        answer.result = Result::NotEnoughPieces;
        return session.send(answer);
    }
    answer.scoreGained = request.pieceCount * vault.config.pieceScore;
    scoreOf(sandbox) += answer.scoreGained;
    session.send(answer);
}

} // namespace

void countSevenDayTask(Sandbox& sandbox, SevenDayTask counted) {
    SevenDayVault& vault = vaultOf(sandbox);
    if (!vault.isTaskPeriod())
        return;
    const auto type = static_cast<int32_t>(counted);
    const SC_HAPPYDAY_TASK_CFG* config = vault.configOf(type);
    // Whole days since the start, counted from zero, so the day turns at the hour the event began:
    // 30 hours in is day 1.
    const auto today = static_cast<int32_t>((TimeUtil::getNowTimeStamp() - vault.calendar.startTime) / kSecondsPerDay);
    const auto task = std::ranges::find_if(
        vault.tasks, [&](const HappyDayTask& entry) { return entry.day == today && entry.taskType == type; });
    // Without a task of this type today, as for gold draws on day 1, the count is dropped. A
    // sample account's cash draw on day 1 raises type 5 from 2 to its target 3, where it stays.
    if (config && task != vault.tasks.end())
        task->progress = std::min(task->progress + 1, config->target);
}

void placeSevenDaysInRewardPeriod(Sandbox& sandbox) {
    // Goes to the state directly, leaving the calendar to be placed by the clock of the next
    // request.
    playerOf(sandbox).state<SevenDayVault>().enter(SevenDayVault::Phase::Rewards);
}

void placeSevenDaysInTaskPeriod(Sandbox& sandbox) {
    playerOf(sandbox).state<SevenDayVault>().enter(SevenDayVault::Phase::Tasks);
}

// Prepares new players, then registers the handlers. These keep the sandbox by reference, so it
// must outlive them.
void answerSevenDays(Sandbox& sandbox) {
    playersOf(sandbox).onCreate([](SandboxPlayer& player) {
        if (player.kind == SandboxPlayer::Kind::Veteran)
            player.balances[money_type::SevenDayScore] = 1'000;
        if (player.kind == SandboxPlayer::Kind::Newcomer)
            player.state<SevenDayVault>() = SevenDayVault::fresh();
    });
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgHappyDayCfgReq&) { session.send(vaultOf(sandbox).config); });
    server.on([&sandbox](Session& session, const MsgHappyMainInfoReq&) { session.send(vaultOf(sandbox).calendar); });
    server.on([&sandbox](Session& session, const MsgHappyUserInfoReq&) {
        const SevenDayVault& vault = vaultOf(sandbox);
        MsgHappyUserInfoRes user;
        user.score = static_cast<int32_t>(scoreOf(sandbox));
        user.freeCashTaken = vault.freeCashTaken;
        user.dailyCash = vault.spending;
        // What a newcomer spends is kept in their deeds, so it is added to the answer's copy.
        // Adding it to the vault would count it again at each request.
        if (vault.beganToday && vault.isTaskPeriod())
            user.dailyCash.front() += static_cast<int32_t>(playerOf(sandbox).deeds.cashSpent);
        user.taskStates = vault.tasks;
        session.send(user);
    });
    server.on(
        [&sandbox](Session& session, const MsgHappyTakeTaskAwardReq& request) { claim(sandbox, session, request); });
    server.on([&sandbox](Session& session, const MsgHappyTakeFreeCashReq&) { claimFreeCash(sandbox, session); });
    server.on([&sandbox](Session& session, const MsgHappyHuntReq& request) { hunt(sandbox, session, request); });
    server.on(
        [&sandbox](Session& session, const MsgHappyExchangeReq& request) { exchange(sandbox, session, request); });
    server.on(
        [&sandbox](Session& session, const MsgHappyPiceSellReq& request) { sellPieces(sandbox, session, request); });
}

} // namespace qf
