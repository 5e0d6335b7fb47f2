/*
 * Checks the clocks, the breaking down of moments into calendar fields by zone, and the wording of
 * durations. Tests that need a known moment put a ManualClock in place of the system's clocks for
 * as long as it lives, while the sleep test forks processes to move the real boot clock on. The
 * game's time zone and the message catalog reach beyond a single call, so the fixture sets the
 * catalog up and clears the zone after each test.
 */
#include "base/Clock.h"
#include "base/TimeUtil.h"
#include "tests/support/TestCatalog.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace qf {
namespace {

using namespace TimeUtil;

// One second more crosses into another day and another month at once, which the zone tests use.
constexpr int64_t kLeapDayLastSecond = 1'456'790'399; // Monday, 2016-02-29 23:59:59 UTC

// The catalog lives as long as the test and gives short patterns for some keys. Keys left out of
// it, such as TIME_SECOND_#0, come back as the key itself with the number filled in.
class Time : public testing::Test {
protected:
    // The zone outlives the test that sets it, so it is cleared here even when a check has failed.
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
        // 2.5 hours are 9000 seconds, so the wall clock goes from 1000 to 10000, and getTime,
        // which counts milliseconds, moves by 9000000.
        clock.advance(2.5 * kSecondsPerHour);
        EXPECT_EQ(getNowTimeStamp(), 10'000);

        // Setting the wall clock leaves the steady one alone: the tick still counts 9000 seconds,
        // though the time of day has jumped back to 5.
        clock.setWallSeconds(5);
        EXPECT_EQ(getNowTimeStamp(), 5);
        EXPECT_EQ(tick.getPassedSeconds(), 9000);
        EXPECT_EQ(getTime() - start, 9'000'000u);
    }
    // With the manual clock gone the system's time is read again; the five seconds allow for a
    // slow run.
    EXPECT_NEAR(getNowTimeStamp(), std::time(nullptr), 5);
}

TEST_F(Time, TheTimeThatPassedOnAClockThatStoodInForAnotherHasPassedForItToo) {
    ManualClock outer(1000);
    const uint32_t start = getTime();
    {
        ManualClock inner(1000);
        inner.advance(60);
    }
    // The inner clock's 60 seconds are handed to the outer one when it goes, on the wall clock and
    // the steady one alike.
    EXPECT_EQ(getNowTimeStamp(), 1060);
    EXPECT_EQ(getTime() - start, 60'000u);
    // One set back, as a player sets a device's clock, takes nothing back from the other.
    {
        ManualClock earlier(10);
    }
    EXPECT_EQ(getNowTimeStamp(), 1060);
    // They may go in any order: the latest that lives stands in.
    auto first = std::make_unique<ManualClock>(2000);
    auto second = std::make_unique<ManualClock>(3000);
    first.reset();
    EXPECT_EQ(getNowTimeStamp(), 3000);
    second.reset();
    // The outer clock stands in again and reads 3000, not its former 1060: a later wall time is
    // handed on, while the earlier 10 above was not.
    EXPECT_EQ(getNowTimeStamp(), 3000);
}

/// What the steady clock reads in a child whose device has slept `sleptSeconds` since it started, as a time namespace
/// that moves the boot clock on tells it; nothing where the system lets no process make one.
std::optional<int64_t> steadyMicrosecondsAfterASleep(int64_t sleptSeconds) {
    constexpr int kNoNamespace = 2;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    // The namespaces are made in a child, so that the test process itself stays in its own.
    const pid_t child = fork();
    if (child == 0) {
        // Only the children of a process enter the time namespace that it makes.
        const std::string offsets = "boottime " + std::to_string(sleptSeconds) + " 0\n";
        // The new user namespace gives the right to make a time namespace without being root. The
        // offsets must be written before the first process enters it, hence before the second
        // fork.
        const int file = unshare(CLONE_NEWUSER | CLONE_NEWTIME) == 0 ? open("/proc/self/timens_offsets", O_WRONLY) : -1;
        if (file < 0 || write(file, offsets.data(), offsets.size()) != std::ssize(offsets))
            _exit(kNoNamespace);
        close(file);
        const pid_t reader = fork();
        if (reader == 0) {
            const int64_t now = Clock::monotonicMicroseconds();
            _exit(write(pipeEnds[1], &now, sizeof now) == sizeof now ? 0 : 1);
        }
        int status = 0;
        // The reader's exit code is passed on, and a reader that could not be forked or did not
        // end normally counts as a failure.
        _exit(reader > 0 && waitpid(reader, &status, 0) == reader && WIFEXITED(status) ? WEXITSTATUS(status) : 1);
    }
    // The parent must close its own writing end, or the read below would wait forever when the
    // children end without writing.
    close(pipeEnds[1]);
    int64_t reading = 0;
    const bool delivered = child > 0 && read(pipeEnds[0], &reading, sizeof reading) == sizeof reading;
    close(pipeEnds[0]);
    int status = 0;
    // The child is waited for whether or not a reading came, so that no zombie stays behind.
    if (child > 0)
        waitpid(child, &status, 0);
    if (!delivered || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return reading;
}

TEST(SteadyClock, CountsTheTimeTheDeviceSlept) {
    // Countdowns run on the server's clock, counted on from the last pong with the steady clock: a phone that slept an
    // hour must find the hour gone when it wakes, not when the next pong comes.
    constexpr int64_t kSlept = kSecondsPerHour;
    const int64_t before = Clock::monotonicMicroseconds();
    const std::optional<int64_t> afterTheSleep = steadyMicrosecondsAfterASleep(kSlept);
    // The child's reading falls between before and after. Taking the sleep off it must therefore
    // give a value no smaller than the first and no larger than the second, however long the forks
    // took.
    const int64_t after = Clock::monotonicMicroseconds();
    if (!afterTheSleep)
        GTEST_SKIP() << "this system lets no process make a time namespace";
    EXPECT_GE(*afterTheSleep - before, kSlept * Clock::kMicrosecondsPerSecond);
    EXPECT_LE(*afterTheSleep - after, kSlept * Clock::kMicrosecondsPerSecond);
}

TEST_F(Time, BreaksATimeDownInAZone) {
    // The last two fields are the weekday, 1 for Monday, and the day of the year counted from 0:
    // 31 days of January and 28 of February come before it, which makes 59.
    EXPECT_EQ(getTimeOfZone(kLeapDayLastSecond, 0), (ZoneTime{2016, 2, 29, 23, 59, 59, 1, 59}));
    // The offset would push the sum past the 64-bit range, and the answer is an empty ZoneTime.
    EXPECT_EQ(getTimeOfZone(INT64_MAX, 1), ZoneTime{});
    EXPECT_FALSE(isSameDay(kLeapDayLastSecond, kLeapDayLastSecond + 1, 0));
    // One hour to the east the two moments are 00:59:59 and 01:00:00 of the same March day.
    EXPECT_TRUE(isSameDay(kLeapDayLastSecond, kLeapDayLastSecond + 1, kSecondsPerHour));
    // An offset is counted in seconds: a single one is enough to reach March.
    EXPECT_EQ(getTimeOfZoneStringYMD(kLeapDayLastSecond, 1), "01.03.2016");
    EXPECT_EQ(getTimeOfZoneStringMDHM(kLeapDayLastSecond, 0), "02/29 23:59");
    EXPECT_EQ(strtotime("2016-02-29 23:59:59"), kLeapDayLastSecond);
    EXPECT_EQ(strtotime("2016-03-01"), kLeapDayLastSecond + 1);
    EXPECT_EQ(getTime_TFromTM({2016, 3, 1}) - getTime_TFromTM({2016, 2, 28}), 2 * kSecondsPerDay);
    EXPECT_EQ(getDaysOfMonth(2016, 2), 29);
    EXPECT_EQ(getDaysOfMonth(2017, 2), 28);
    EXPECT_EQ(getDaysOfMonth(2100, 2), 28);
    EXPECT_EQ(getDaysOfMonth(2000, 2), 29);
    EXPECT_EQ(getDaysOfMonth(2016, 13), 0);
}

TEST_F(Time, TheGamesZoneOverridesTheCallers) {
    EXPECT_EQ(getLocalTimeZoneOffset(23, kSecondsPerHour), 23);
    setGameTimeZone(kSecondsPerHour);
    EXPECT_EQ(getTimeOfZoneStringHMS(kLeapDayLastSecond, 0), "00:59:59");
    EXPECT_EQ(getServerTimeOfZone(kLeapDayLastSecond, 0).hour, 23);
    EXPECT_EQ(getLocalTimeZoneOffset(23, 0), 0);
    // The hour moves by the game's zone less the given one, round the clock: 0 + 1 - 3 is -2,
    // hence 22. Above, 23 + 1 - 0 is 24, hence 0. Without a game zone the first argument came back
    // as it was.
    EXPECT_EQ(getLocalTimeZoneOffset(0, 3 * kSecondsPerHour), 22);
}

TEST_F(Time, WritesDurations) {
    // The day form begins past 86400 seconds, not at it. Readable durations round down to one
    // unit: 119 seconds are 1 minute, 13 days 1 week. With ceilHours, whole minutes left over add
    // an hour: 90061 is 1d 1h 1m 1s and gives 2h, while 90059 has only 59 seconds left over and
    // stays at 1h.
    const std::pair<std::string, const char*> cases[] = {
        {getTimeDurationString(59), "00:59"},
        {getTimeDurationString(-5), "00:00"},
        {getLeftTimeFormatAuto(-5), "0m"},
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
    // Each negative value is held against the same function's text for 0, so a change of wording
    // does not break the test. The values reach into hours and days, where a sign could slip into
    // a larger unit.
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
