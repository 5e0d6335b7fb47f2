/*
 * Checks the seven-day event's rules, which work out days, claims, free cash, exchanges and task
 * lists from a state, a time and a zone offset. at turns a local date into epoch seconds, and
 * eventOf builds a bare state from a start and an end, to which the tests add tasks and spending.
 * Days are numbered from 0, and rates are ten-thousandths.
 */
#include "game/activity/model/SevenDayRules.h"

#include "base/TimeUtil.h"
#include "tests/support/Matchers.h"

#include <chrono>

namespace qf {
namespace {

using namespace SevenDayRules;

// The offset is in seconds and positive east of UTC.
constexpr int kZone = 8 * kSecondsPerHour;

/// Seconds of a date and time in the zone.
int64_t at(int year, int month, int day, int hour, int minute = 0) {
    const std::chrono::sys_days date{std::chrono::year{year} / month / day};
    // The day count is widened first, because days times 86,400 no longer fits 32 bits from 2038
    // on. The zone is subtracted because the arguments are local time: 08:00 here is midnight UTC.
    return int64_t{date.time_since_epoch().count()} * kSecondsPerDay + hour * kSecondsPerHour +
           minute * kSecondsPerMinute - kZone;
}

SevenDayState eventOf(int64_t start, int64_t end) {
    SevenDayState state;
    state.startTime = start;
    // The reward period is the last 24 hours of the event.
    state.rewardTime = end - kSecondsPerDay;
    state.endTime = end;
    // With no free day, free cash adds nothing to the badge until a test chooses a day.
    state.freeDay = SevenDayState::kNoFreeDay;
    return state;
}

TEST(SevenDayRulesTest, TheDayCountsCalendarMidnightsOfTheServersZone) {
    struct Case {
        int64_t start;
        int64_t end;
        int64_t now;
        int32_t day;
    };
    const int64_t lateStart = at(2027, 3, 10, 23);
    // The event starts at 23:00, so half an hour after midnight is already day 1, although only 90
    // minutes have passed. The end second still belongs to the event; one second later, or one
    // before the start, gives -1. For the new year, December 30, 2028 has the zero-based
    // day-of-year 364, and January 1 gives 0 + 365 - 364 = 1.
    for (const Case& expected : {
             Case{lateStart, lateStart + 9 * kSecondsPerDay, lateStart, 0},
             Case{lateStart, lateStart + 9 * kSecondsPerDay, at(2027, 3, 11, 0, 30), 1},
             Case{lateStart, lateStart + 9 * kSecondsPerDay, lateStart - 1, -1},
             Case{lateStart, lateStart + 9 * kSecondsPerDay, lateStart + 9 * kSecondsPerDay + 1, -1},
             // Ten days long: from the seventh calendar day on, every day is the last.
             Case{lateStart, at(2027, 3, 20, 23), at(2027, 3, 18, 12), 6},
             Case{lateStart, at(2027, 3, 20, 23), at(2027, 3, 20, 23), 6},
             // Across the new year every year counts 365 days, as the server counts them: a leap year's last day
             // is not counted, a common year's is.
             Case{at(2028, 12, 30, 10), at(2029, 1, 8, 0), at(2029, 1, 1, 9), 1},
             Case{at(2028, 12, 31, 10), at(2029, 1, 8, 0), at(2029, 1, 1, 9), 0},
             Case{at(2027, 12, 30, 10), at(2028, 1, 8, 0), at(2028, 1, 1, 9), 2},
             Case{at(2028, 12, 29, 10), at(2029, 1, 8, 0), at(2029, 1, 3, 9), 4},
             // Within a year a leap day is a day like any other.
             Case{at(2028, 2, 28, 10), at(2028, 3, 8, 0), at(2028, 3, 1, 9), 2},
         }) {
        EXPECT_EQ(currentDay(eventOf(expected.start, expected.end), expected.now, kZone), expected.day)
            << TimeUtil::getTimeOfZoneStringYMD(expected.now, kZone);
    }
}

TEST(SevenDayRulesTest, TheBadgeCountsWaitingClaimsUpToTodayAndThenTheFreeCash) {
    const int64_t start = at(2027, 5, 1, 9);
    SevenDayState state = eventOf(start, start + 8 * kSecondsPerDay);
    state.taskConfigs = {{.taskType = 0, .target = 5, .score = 10}, {.taskType = 1, .target = 2, .score = 10}};
    // A task adds its progress less its claims: 3 - 1 = 2 on day 0 and 1 - 0 = 1 on day 1,
    // together 3. Progress beyond the target, or a type without a configuration, adds nothing.
    state.tasks = {{.day = 0, .taskType = 0, .progress = 3, .claimed = 1},
                   {.day = 1, .taskType = 0, .progress = 1, .claimed = 0},
                   {.day = 2, .taskType = 0, .progress = 4, .claimed = 0},  // not yet its day
                   {.day = 0, .taskType = 1, .progress = 3, .claimed = 0},  // beyond its target
                   {.day = 0, .taskType = 7, .progress = 3, .claimed = 0}}; // no configuration
    // One full day after the start is day index 1, so the task of day 2 stays out of the count.
    const int64_t dayTwo = start + kSecondsPerDay;
    EXPECT_EQ(claimCount(state, kAllDaysToToday, dayTwo, kZone), 3);
    EXPECT_EQ(claimCount(state, 0, dayTwo, kZone), 2);
    EXPECT_EQ(claimCount(state, 1, dayTwo, kZone), 1);
    EXPECT_EQ(claimCount(state, kFreeCashOnly, dayTwo, kZone), 0);
    EXPECT_EQ(claimCount(state, kAllDaysToToday, start - 1, kZone), 0);

    // In the reward period only the free cash counts: 5,000 ten-thousandths of 1 pay nothing, of 2 one.
    state.freeDay = 2;
    state.freeCashRate = 5'000;
    state.dailySpending = {0, 0, 1, 0, 0, 0, 0};
    // One second into the reward period. The three task claims counted above are still unclaimed
    // in the state but no longer show.
    const int64_t rewardPeriod = state.rewardTime + 1;
    EXPECT_EQ(claimCount(state, kAllDaysToToday, rewardPeriod, kZone), 0);
    state.dailySpending[2] = 2;
    EXPECT_EQ(claimCount(state, kAllDaysToToday, rewardPeriod, kZone), 1);
    EXPECT_EQ(claimCount(state, kFreeCashOnly, rewardPeriod, kZone), 1);
    state.freeCashClaimed = 1;
    EXPECT_EQ(claimCount(state, kFreeCashOnly, rewardPeriod, kZone), 0);
    // A free day outside the spending list pays nothing.
    state.freeCashClaimed = 0;
    // The list has seven entries, 0 to 6, so the index must be checked before it is used.
    state.freeDay = 9;
    EXPECT_EQ(claimCount(state, kFreeCashOnly, rewardPeriod, kZone), 0);
}

TEST(SevenDayRulesTest, TheFreeCashIsTruncatedIn64Bits) {
    // 2,500 x 399 / 10,000 is 99.75 and gives 99.
    EXPECT_EQ(freeCashOf(2'500, 399), 99);
    EXPECT_EQ(freeCashOf(2'500, 3), 0);
    EXPECT_EQ(freeCashOf(10'000, 2'000'000'000), 2'000'000'000);
    // Here the result itself exceeds a signed 32-bit value, not just the product.
    EXPECT_EQ(freeCashOf(20'000, 2'000'000'000), 4'000'000'000);
}

TEST(SevenDayRulesTest, AnExchangeNeverCostsLessScoreThanTheAmountShown) {
    struct Case {
        int32_t rate;
        int64_t score;
        int64_t amount;
        int64_t max;
        int64_t cost;
    };
    // The maximum rounds down and the cost rounds up. At rate 20,000 a score of 1,001 buys 2,002,
    // and an amount of 5 costs 2.5, charged as 3. At rate 3 a score of 3,333 is worth 0.9999 and
    // buys nothing, since one unit costs 3,334. A rate of 0 gives 0 for both, where a plain
    // division would fail.
    for (const Case& expected : {
             Case{20'000, 1'001, 5, 2'002, 3},
             Case{20'000, 1'001, 2'002, 2'002, 1'001},
             Case{3, 3'333, 1, 0, 3'334},
             Case{7, 0, 2, 0, 2'858},
             Case{10'000, 50, 50, 50, 50},
             Case{1, 2'000'000'000, 200'000, 200'000, 2'000'000'000},
             Case{0, 100, 5, 0, 0},
         }) {
        EXPECT_EQ(exchangeMax(expected.score, expected.rate), expected.max) << expected.rate;
        EXPECT_EQ(exchangeCost(expected.amount, expected.rate), expected.cost) << expected.rate;
        // The most that the score allows is always affordable.
        EXPECT_LE(exchangeCost(expected.max, expected.rate), expected.score) << expected.rate;
    }
}

TEST(SevenDayRulesTest, TheFreeCashBoxPutsTheFreeDayOnItsLastButton) {
    std::vector<int32_t> days;
    // The bound is inclusive because kFreeDayButton is the index of the last button, which makes
    // seven buttons in all.
    for (int32_t button = 0; button <= kFreeDayButton; ++button)
        days.push_back(dayOfFreeCashButton(button, 3));
    EXPECT_THAT(days, testing::ElementsAre(0, 1, 2, 4, 5, 6, 3));
    // Buttons before the free day keep their own number and those from it on move up by one. With
    // free day 0 even the first button shifts; with free day 6 none of the ordinary ones does.
    EXPECT_EQ(dayOfFreeCashButton(0, 0), 1);
    EXPECT_EQ(dayOfFreeCashButton(5, 6), 5);
}

TEST(SevenDayRulesTest, ATaskLineOffersTheClaimTheWayOrTheDoneMark) {
    struct Case {
        int32_t completed;
        int32_t claimed;
        int32_t target;
        TaskLineState state;
    };
    // The difference of completed and claimed decides first: two or more offer ClaimAll, one
    // offers Claim. Only when nothing waits does the target matter, so 5 of 5 with 4 claimed is
    // still Claim, and Done needs all 5 claimed.
    for (const Case& expected :
         {Case{3, 1, 5, TaskLineState::ClaimAll}, Case{2, 1, 5, TaskLineState::Claim}, Case{0, 0, 5, TaskLineState::Go},
          Case{2, 2, 5, TaskLineState::Go}, Case{5, 5, 5, TaskLineState::Done}, Case{5, 4, 5, TaskLineState::Claim}}) {
        EXPECT_EQ(taskLineState(expected.completed, expected.claimed, expected.target), expected.state)
            << expected.completed << "/" << expected.claimed;
    }
}

TEST(SevenDayRulesTest, TheDaysTasksListClaimsFirstAndFinishedLast) {
    SevenDayState state;
    state.taskConfigs = {{.taskType = 0, .target = 5},
                         {.taskType = 1, .target = 5},
                         {.taskType = 2, .target = 5},
                         {.taskType = 3, .target = 2},
                         {.taskType = 14, .target = 5}};
    // The rows are deliberately out of display order. Type 1 must come before type 0 although it
    // stands later and has fewer claims waiting, the tasks under way keep their order here, and
    // the finished type 3 moves from first to last.
    state.tasks = {{.day = 1, .taskType = 3, .progress = 2, .claimed = 2},   // D, finished
                   {.day = 1, .taskType = 0, .progress = 2, .claimed = 0},   // A, claimable
                   {.day = 0, .taskType = 0, .progress = 2, .claimed = 0},   // another day
                   {.day = 1, .taskType = 1, .progress = 1, .claimed = 0},   // B, claimable
                   {.day = 1, .taskType = 2, .progress = 1, .claimed = 1},   // C, under way
                   {.day = 1, .taskType = 9, .progress = 0, .claimed = 0},   // E, without a configuration
                   {.day = 1, .taskType = 14, .progress = 0, .claimed = 0}}; // the card packs
    const auto typesOf = [&](bool packsOpen) {
        std::vector<int32_t> types;
        for (const ShownTask& shown : tasksOfDay(state, 1, packsOpen))
            types.push_back(shown.task->taskType);
        return types;
    };
    EXPECT_THAT(typesOf(true), testing::ElementsAre(1, 0, 2, 9, 14, 3));
    // Closed packs remove type 14 alone and leave the rest in the same order.
    EXPECT_THAT(typesOf(false), testing::ElementsAre(1, 0, 2, 9, 3));
    // Index 3 is type 9, which is listed even without a configuration, so whoever uses the list
    // must expect a null config.
    EXPECT_EQ(tasksOfDay(state, 1, true)[3].config, nullptr);
}

TEST(SevenDayRulesTest, TaskTextsAndRefusalsHaveTheirKeys) {
    EXPECT_EQ(taskDescKey(0), "SEVEN_DAY_TASK_TYPE_COIN_CARD_DESC_#0_#1_#2");
    EXPECT_EQ(taskProgressKey(14), "SEVEN_DAY_TASK_TYPE_CAR_BAG_PROGRESS_#0_#1_#2");
    // Types 0 to 14 are the ends tested with a text; a number just outside either end gives an
    // empty key.
    EXPECT_EQ(taskDescKey(15), "");
    EXPECT_EQ(taskDescKey(-1), "");
    EXPECT_EQ(refusalKey(E_HAPPYDAY_RES::Ok), "");
    EXPECT_EQ(refusalKey(E_HAPPYDAY_RES::NotEnoughPieces), "SEVEN_DAY_RES_C_FAILE_PIECE");
    EXPECT_EQ(refusalKey(E_HAPPYDAY_RES::NothingToExchange), "SEVEN_DAY_RES_FAIL_EXCHANGE_ZERO");
    EXPECT_EQ(refusalKey(static_cast<E_HAPPYDAY_RES>(16)), "");
}

} // namespace
} // namespace qf
