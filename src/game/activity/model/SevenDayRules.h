#pragma once

#include "game/activity/model/SevenDayRecords.h"

#include <string_view>

// The seven-day event's rules on plain values, so that a table of cases can test them without a server. Times are
// server seconds; a zone offset is seconds east of UTC.

namespace qf::SevenDayRules {

/// The day of the event, from 0 and at most 6: the calendar midnights of the server's zone since the start, every
/// year counted as 365 days as the server counts them. -1 before the start and after the end.
int32_t currentDay(const SevenDayState& state, int64_t now, int zoneOffset);

/// The red dots: for a day (or kAllDaysToToday) the claims that wait in its tasks while the tasks run; once the
/// reward time has come or a free day is named, or for kFreeCashOnly, 1 while the free cash can be claimed.
inline constexpr int32_t kAllDaysToToday = -1;
inline constexpr int32_t kFreeCashOnly = -2;
int32_t claimCount(const SevenDayState& state, int32_t day, int64_t now, int zoneOffset);

/// What the free cash of a day's spending pays, truncated; products in 64 bits.
int64_t freeCashOf(int32_t rate, int32_t spending);
/// The spending of a day, 0 for a day outside the list.
int32_t spendingOf(const SevenDayState& state, int32_t day);

/// The first configuration of the task type, or null.
const SC_HAPPYDAY_TASK_CFG* findTaskConfig(const SevenDayState& state, int32_t taskType);

/// The text key of a refusal; empty for success. Codes outside the table have none either: see notifySevenDay.
std::string_view refusalKey(E_HAPPYDAY_RES code);

/// The most of a currency that the score buys at the rate (units for 10,000 score).
int64_t exchangeMax(int64_t score, int32_t rate);
/// The score that an amount costs at the rate, rounded up so that the player never gets less than shown. 0 for a
/// rate that is not above 0.
int64_t exchangeCost(int64_t amount, int32_t rate);

/// The day that a button of the free-cash box stands for: buttons 0 to 5 the other days in order, 6 the free day.
inline constexpr int32_t kFreeDayButton = 6;
int32_t dayOfFreeCashButton(int32_t button, int32_t freeDay);

/// What a task line offers.
enum class TaskLineState { None, Claim, ClaimAll, Go, Done };
TaskLineState taskLineState(int32_t completed, int32_t claimed, int32_t target);

/// A task of a day as its line shows it.
struct ShownTask {
    const HappyDayTask* task = nullptr;
    const SC_HAPPYDAY_TASK_CFG* config = nullptr; ///< Null for a type without one.
};
/// The day's tasks in the order the page lists them: those with something to claim first (the later ones before),
/// then the others as the server lists them, then the finished ones. Card-pack tasks only while the packs are open.
std::vector<ShownTask> tasksOfDay(const SevenDayState& state, int32_t day, bool cardPacksOpen);

/// The text keys of a task type, "SEVEN_DAY_TASK_TYPE_<word>_DESC_#0_#1_#2" and "..._PROGRESS_#0_#1_#2"; empty for an
/// unknown type.
std::string taskDescKey(int32_t taskType);
std::string taskProgressKey(int32_t taskType);

} // namespace qf::SevenDayRules
