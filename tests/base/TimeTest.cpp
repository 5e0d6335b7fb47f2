#include "base/Clock.h"
#include "base/TimeUtil.h"
#include "tests/support/TestCatalog.h"

#include <gtest/gtest.h>

#include <ctime>

namespace qf {
namespace {

using namespace TimeUtil;

constexpr int64_t kLeapDayLastSecond = 1'456'790'399; // Monday, 2016-02-29 23:59:59 UTC

class Time : public testing::Test {
protected:
    ~Time() override { setGameTimeZone(std::nullopt); }

    const TestCatalog m_catalog{{"TIME_FORMAT_YMD_#0_#1_#2", "#2.#1.#0"},
                                {"TIME_FORMAT_MDHM_#0_#1_#2_#3", "#0/#1 #2:#3"},
                                {"TIME_FORMAT_DHM_#0_#1_#2", "#0d #1:#2"},
                                {"TIME_DAY_#0", "#0 day"},
                                {"TIME_DAYS_#0", "#0d"},
                                {"TIME_HOUR_#0", "#0 hour"},
                                {"TIME_HOURS_#0", "#0h"},
                                {"TIME_MINITES_#0", "#0m"},
                                {"TIME_SECONDS_#0", "#0s"}};
};

TEST_F(Time, AManualClockStandsInForBothClocks) {
    {
        ManualClock clock(1000);
        const Tick tick;
        const uint32_t start = getTime();
        clock.advance(2.5 * kSecondsPerHour);
        EXPECT_EQ(getNowTimeStamp(), 10'000);

        clock.setWallSeconds(5);
        EXPECT_EQ(getNowTimeStamp(), 5);
        EXPECT_EQ(tick.getPassedSeconds(), 9000);
        EXPECT_EQ(getTime() - start, 9'000'000u);
    }
    EXPECT_NEAR(getNowTimeStamp(), std::time(nullptr), 5);
}

TEST_F(Time, BreaksATimeDownInAZone) {
    EXPECT_EQ(getTimeOfZone(kLeapDayLastSecond, 0), (ZoneTime{2016, 2, 29, 23, 59, 59, 1, 59}));
    EXPECT_EQ(getTimeOfZone(INT64_MAX, 1), ZoneTime{});
    EXPECT_FALSE(isSameDay(kLeapDayLastSecond, kLeapDayLastSecond + 1, 0));
    EXPECT_TRUE(isSameDay(kLeapDayLastSecond, kLeapDayLastSecond + 1, kSecondsPerHour));
    EXPECT_EQ(getTimeOfZoneStringYMD(kLeapDayLastSecond, 1), "01.03.2016");
    EXPECT_EQ(getTimeOfZoneStringMDHM(kLeapDayLastSecond, 0), "02/29 23:59");
    EXPECT_EQ(strtotime("2016-02-29 23:59:59"), kLeapDayLastSecond);
    EXPECT_EQ(strtotime("2016-03-01"), kLeapDayLastSecond + 1);
    EXPECT_EQ(getTime_TFromTM({2016, 3, 1}) - getTime_TFromTM({2016, 2, 28}), 2 * kSecondsPerDay);
    EXPECT_EQ(getDaysOfMonth(2016, 2), 29);
    EXPECT_EQ(getDaysOfMonth(2017, 2), 28);
    EXPECT_EQ(getDaysOfMonth(2016, 13), 0);
}

TEST_F(Time, TheGamesZoneOverridesTheCallers) {
    EXPECT_EQ(getLocalTimeZoneOffset(23, kSecondsPerHour), 23);
    setGameTimeZone(kSecondsPerHour);
    EXPECT_EQ(getTimeOfZoneStringHMS(kLeapDayLastSecond, 0), "00:59:59");
    EXPECT_EQ(getServerTimeOfZone(kLeapDayLastSecond, 0).hour, 23);
    EXPECT_EQ(getLocalTimeZoneOffset(23, 0), 0);
    EXPECT_EQ(getLocalTimeZoneOffset(0, 3 * kSecondsPerHour), 22);
}

TEST_F(Time, WritesDurations) {
    const std::pair<std::string, const char*> cases[] = {
        {getTimeDurationString(59), "00:59"},
        {getTimeDurationString(3600), "01:00:00"},
        {getTimeDurationString(86400), "24:00:00"},
        {getTimeDurationString(86401), "01d 00:00"},
        {getTimeDurationString(86401, true), "01d"},
        {getTimeDurationString(90000, true), "01d01h"},
        {getTimeDurationStringHMS(360000), "100:00:00"},
        {getHumanReadableDurations(0), "TIME_SECOND_0"},
        {getHumanReadableDurations(119), "TIME_MINITE_1"},
        {getHumanReadableDurations(13 * kSecondsPerDay), "TIME_WEEK_1"},
        {getHumanReadableDurations(90 * kSecondsPerDay), "TIME_MONTHES_3"},
        {getHumanReadableDurations(400 * kSecondsPerDay), "TIME_YEAR_1"},
        {getLeftTimeFormatAuto(90061), "1d 1h"},
        {getLeftTimeFormatAuto(90061, {.ceilHours = true}), "1d 2h"},
        {getLeftTimeFormatAuto(2 * 90061, {.ceilHours = true}), "2d 3h"},
        {getLeftTimeFormatAuto(90059, {.ceilHours = true}), "1d 1h"},
        {getLeftTimeFormatAuto(3600), "1h"},
        {getLeftTimeFormatAuto(3600, {.showZero = true}), "1h 0m"},
        {getLeftTimeFormatAuto(61), "1m 1s"},
        {getLeftTimeFormatAuto(59), "0m 59s"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

// A time past its end, as a server's moment read a little late gives, reads as none left.
TEST_F(Time, WritesANegativeDurationAsNone) {
    EXPECT_EQ(getTimeDurationStringHMS(-5), "00:00");
    const std::pair<std::string, std::string> cases[] = {
        {getTimeDurationString(-3'600), getTimeDurationString(0)},
        {getTimeDurationStringDHM(-90'000), getTimeDurationStringDHM(0)},
        {getHumanReadableDurations(-5), getHumanReadableDurations(0)},
        {getLeftTimeFormatAuto(-61), getLeftTimeFormatAuto(0)},
    };
    for (const auto& [negative, zero] : cases)
        EXPECT_EQ(negative, zero);
}

} // namespace
} // namespace qf
