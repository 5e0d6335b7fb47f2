/*
 * Works out what the seven-day event shows and allows from a SevenDayState and a time that the
 * caller passes in, without changing that state. The calendar day, counted in the given zone,
 * limits which tasks count as claimable; once a free day is named, the count turns to the free
 * cash earned by that day's spending. The score exchange rounds the amount down and the cost up.
 * The rest picks the task lines, their order and their text keys.
 */
#include "game/activity/model/SevenDayRules.h"

#include "base/TimeUtil.h"
#include "game/common/model/ResultText.h"

#include <algorithm>
#include <array>

namespace qf::SevenDayRules {
namespace {

using enum E_HAPPYDAY_RES;

constexpr ResultText<E_HAPPYDAY_RES> kRefusals[] = {
    {Failed, "SEVEN_DAY_RES_C_FAILE"},
    {SystemError, "SEVEN_DAY_RES_C_FAILE_SYS"},
    {NotInitialized, "SEVEN_DAY_RES_FAIL_INIT"},
    {NoConfig, "SEVEN_DAY_RES_FAIL_CFG"},
    {Over, "SEVEN_DAY_RES_C_FAILE_OVER"},
    {NotRewardTime, "SEVEN_DAY_RES_FAIL_REWARD_TIME"},
    {NotActivityTime, "SEVEN_DAY_RES_FAIL_ACTIVITY_TIME"},
    {NotEnoughScore, "SEVEN_DAY_RES_C_FAILE_SCORE"},
    {NotEnoughPieces, "SEVEN_DAY_RES_C_FAILE_PIECE"},
    {NoClaimsLeft, "SEVEN_DAY_RES_FAIL_TASKREWARD_NOTIMES"},
    {WrongDay, "SEVEN_DAY_RES_FAIL_TASKREWARD_DAY"},
    {WrongTaskType, "SEVEN_DAY_RES_FAIL_TASKREWARD_TYPE"},
    {FreeCashTaken, "SEVEN_DAY_RES_C_FAILE_FREEREWARD_GOT"},
    {WrongMoneyType, "SEVEN_DAY_RES_FAIL_EXCHANGE_MT"},
    {NothingToExchange, "SEVEN_DAY_RES_FAIL_EXCHANGE_ZERO"},
};

/// The word of each task type in its text keys, in the order of E_HAPPYDAY_TASK_TYPE.
constexpr std::array<std::string_view, 15> kTaskWords = {
    "COIN_CARD", "HORNOR_GEM", "SKILLSCORE_SKILL", "ENERGY_MINE",    "COIN_BOX",
    "CASH_CARD", "CASH_HERO",  "CASH_GEM",         "CASH_SKILLCASH", "CASH_MINE",
    "CASH_BOX",  "CHARGE",     "BUY_ENERGY",       "GAMBLE_RUN",     "CAR_BAG"};

/// The server counts every year as this many days, a leap year too.
constexpr int64_t kDaysPerCountedYear = 365;

/// The calendar midnights of the zone from `from` to `to`, counting each year as 365 days as the server does: across
/// a leap year's end the day index is one behind the calendar.
int64_t countedDays(int64_t from, int64_t to, int zoneOffset) {
    const ZoneTime start = TimeUtil::getServerTimeOfZone(from, zoneOffset);
    const ZoneTime now = TimeUtil::getServerTimeOfZone(to, zoneOffset);
    // From day 364 of one year to day 2 of the next this gives 0 + (365 - 364) + 2 = 3. Full years
    // in between add 365 each.
    if (now.year > start.year)
        return int64_t{now.year - start.year - 1} * kDaysPerCountedYear + (kDaysPerCountedYear - start.dayOfYear) +
               now.dayOfYear;
    return int64_t{now.dayOfYear} - start.dayOfYear;
}

std::string taskKey(int32_t taskType, std::string_view suffix) {
    // The check keeps the index inside kTaskWords; an unknown type gets an empty key without the
    // suffix.
    if (taskType < 0 || taskType >= std::ssize(kTaskWords))
        return {};
    std::string key = "SEVEN_DAY_TASK_TYPE_";
    key += kTaskWords[static_cast<size_t>(taskType)];
    key += suffix;
    return key;
}

} // namespace

int32_t currentDay(const SevenDayState& state, int64_t now, int zoneOffset) {
    if (now < state.startTime || now > state.endTime)
        return -1;
    const int64_t days = countedDays(state.startTime, now, zoneOffset);
    // An event longer than a week stays on its last day: a count of 9 becomes 6, so the result
    // fits the daily lists.
    return static_cast<int32_t>(std::clamp<int64_t>(days, 0, SevenDayState::kLastDay));
}

int32_t claimCount(const SevenDayState& state, int32_t day, int64_t now, int zoneOffset) {
    if (now < state.startTime || now > state.endTime)
        return 0;
    // At exactly `rewardTime` both this test and the free cash test below accept the time, so
    // whether a free day is named decides.
    if (day != kFreeCashOnly && now <= state.rewardTime && state.freeDay == SevenDayState::kNoFreeDay) {
        const int32_t today = currentDay(state, now, zoneOffset);
        int32_t count = 0;
        for (const HappyDayTask& task : state.tasks) {
            // Tasks of days still to come are left out even when the caller names that day.
            if (task.day > today || (task.day != day && day != kAllDaysToToday))
                continue;
            const SC_HAPPYDAY_TASK_CFG* config = findTaskConfig(state, task.taskType);
            if (!config || config->target < task.progress)
                continue;
            // Each step of progress is one claim: progress 3 with 1 claimed adds 2.
            if (task.progress > task.claimed)
                count += task.progress - task.claimed;
        }
        return count;
    }
    // Free cash counts as one claim at most, and only if it comes to a whole unit: rate 500 on
    // spending 19 gives 9,500 / 10,000, which is 0.
    const bool claimable = state.freeDay != SevenDayState::kNoFreeDay && state.freeCashClaimed == 0 &&
                           now >= state.rewardTime &&
                           freeCashOf(state.freeCashRate, spendingOf(state, state.freeDay)) >= 1;
    return claimable ? 1 : 0;
}

int64_t freeCashOf(int32_t rate, int32_t spending) {
    return int64_t{rate} * spending / SevenDayState::kRateUnit;
}

int32_t spendingOf(const SevenDayState& state, int32_t day) {
    // A day outside the list, such as kNoFreeDay, reads as no spending.
    return day >= 0 && day < std::ssize(state.dailySpending) ? state.dailySpending[static_cast<size_t>(day)] : 0;
}

const SC_HAPPYDAY_TASK_CFG* findTaskConfig(const SevenDayState& state, int32_t taskType) {
    const auto config = std::ranges::find(state.taskConfigs, taskType, &SC_HAPPYDAY_TASK_CFG::taskType);
    return config == state.taskConfigs.end() ? nullptr : &*config;
}

std::string_view refusalKey(E_HAPPYDAY_RES code) {
    return findResultKey(kRefusals, code);
}

int64_t exchangeMax(int64_t score, int32_t rate) {
    // Rounds down: a score of 25,000 at rate 3 buys 7.
    return rate > 0 ? score * rate / SevenDayState::kRateUnit : 0;
}

int64_t exchangeCost(int64_t amount, int32_t rate) {
    if (rate <= 0 || amount <= 0)
        return 0;
    // Adding `rate - 1` rounds up, so 7 at rate 3 cost 23,334 and not 23,333, which would buy only
    // 6. An amount within exchangeMax therefore never costs more than the score.
    return (amount * SevenDayState::kRateUnit + rate - 1) / rate;
}

int32_t dayOfFreeCashButton(int32_t button, int32_t freeDay) {
    if (button == kFreeDayButton)
        return freeDay;
    // The free day has its own button, so the others skip it: with free day 3, button 2 is day 2
    // and button 3 is day 4.
    return button < freeDay ? button : button + 1;
}

TaskLineState taskLineState(int32_t completed, int32_t claimed, int32_t target) {
    if (completed != 0 && claimed < completed)
        return completed - claimed < 2 ? TaskLineState::Claim : TaskLineState::ClaimAll;
    // Only a negative `claimed` with nothing completed gets here; the first test took the other
    // unclaimed cases.
    if (claimed < completed)
        return TaskLineState::None;
    return completed < target ? TaskLineState::Go : TaskLineState::Done;
}

std::vector<ShownTask> tasksOfDay(const SevenDayState& state, int32_t day, bool cardPacksOpen) {
    std::vector<ShownTask> shown;
    std::vector<ShownTask> finished;
    for (const HappyDayTask& task : state.tasks) {
        if (task.day != day || (task.taskType == static_cast<int32_t>(E_HAPPYDAY_TASK_TYPE::CAR_BAG) && !cardPacksOpen))
            continue;
        // The line points into `state`, so the returned list must not outlive its tasks and
        // configurations.
        const ShownTask line{.task = &task, .config = findTaskConfig(state, task.taskType)};
        if (line.config && task.claimed < task.progress)
            shown.insert(shown.begin(), line);
        else if (line.config && task.claimed >= line.config->target)
            finished.push_back(line);
        else
            shown.push_back(line);
    }
    shown.insert(shown.end(), finished.begin(), finished.end());
    return shown;
}

std::string taskDescKey(int32_t taskType) {
    return taskKey(taskType, "_DESC_#0_#1_#2");
}

std::string taskProgressKey(int32_t taskType) {
    // The placeholders are part of the key itself: type 11 gives
    // SEVEN_DAY_TASK_TYPE_CHARGE_PROGRESS_#0_#1_#2.
    return taskKey(taskType, "_PROGRESS_#0_#1_#2");
}

} // namespace qf::SevenDayRules
