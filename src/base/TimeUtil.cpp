/*
 * Splits epoch seconds into calendar fields, and turns times and durations into text for players.
 * The zoned texts and isSameDay get their fields from getTimeOfZone, which prefers the shared game
 * zone to the caller's offset, so setGameTimeZone has to run before a text that must show that
 * zone. The duration texts raise a negative value to zero, then split it by whole division, and
 * take their words from the translation catalog.
 */
#include "base/TimeUtil.h"

#include "base/Clock.h"
#include "base/Translate.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <ctime>

namespace qf::TimeUtil {
namespace {

constexpr int kTmFirstYear = 1900;

struct Unit {
    int64_t seconds;
    const char* singularKey;
    const char* pluralKey;
};

// A year of 360 days is exactly twelve months of 30, so a count of months stops at 11: 359 days
// give 11 months, 360 give a year.
constexpr Unit kYear{360 * kSecondsPerDay, "TIME_YEAR_#0", "TIME_YEARS_#0"};
constexpr Unit kMonth{30 * kSecondsPerDay, "TIME_MONTH_#0", "TIME_MONTHES_#0"};
constexpr Unit kWeek{kSecondsPerWeek, "TIME_WEEK_#0", "TIME_WEEKS_#0"};
constexpr Unit kDay{kSecondsPerDay, "TIME_DAY_#0", "TIME_DAYS_#0"};
constexpr Unit kHour{kSecondsPerHour, "TIME_HOUR_#0", "TIME_HOURS_#0"};
constexpr Unit kMinute{kSecondsPerMinute, "TIME_MINITE_#0", "TIME_MINITES_#0"};
constexpr Unit kSecond{1, "TIME_SECOND_#0", "TIME_SECONDS_#0"};

// Zero is a real setting here, UTC; only an empty value lets the callers' offsets through.
std::optional<int> gameTimeZone;

std::tm toTm(const ZoneTime& time) {
    // The daylight-saving flag stays 0, so mktime reads the fields as standard time.
    return {.tm_sec = time.second,
            .tm_min = time.minute,
            .tm_hour = time.hour,
            .tm_mday = time.day,
            .tm_mon = time.month - 1,
            .tm_year = time.year - kTmFirstYear};
}

std::string countIn(const Unit& unit, int64_t duration) {
    const int64_t count = duration / unit.seconds;
    return tr(count > 1 ? unit.pluralKey : unit.singularKey, count);
}

/// A remaining time names every count, 1 too, with the plural key; the catalog words it so that one reads right.
std::string countInBoth(const Unit& major, const Unit& minor, int64_t duration, bool showZero) {
    std::string text = tr(major.pluralKey, duration / major.seconds);
    // The remainder is taken before the division: 7500 seconds in hours and minutes leave 300,
    // hence 5 minutes.
    if (const int64_t rest = duration % major.seconds / minor.seconds; rest != 0 || showZero)
        text += " " + tr(minor.pluralKey, rest);
    return text;
}

/// A time that has run out reads as none left, never as "00:-5".
int64_t notBelowZero(int64_t duration) {
    return std::max<int64_t>(duration, 0);
}

} // namespace

int64_t getNowTimeStamp() {
    return Clock::wallMicroseconds() / Clock::kMicrosecondsPerSecond;
}

uint32_t getTime() {
    constexpr int kMicrosecondsPerMillisecond = 1000;
    // The cast keeps the low 32 bits, so the count wraps after about 49.7 days; unsigned
    // subtraction still gives the right difference across one wrap.
    return static_cast<uint32_t>(Clock::monotonicMicroseconds() / kMicrosecondsPerMillisecond);
}

uint32_t getTimeInMicroSeconds() {
    return static_cast<uint32_t>(Clock::monotonicMicroseconds());
}

void setGameTimeZone(std::optional<int> offset) {
    gameTimeZone = offset;
}

std::optional<int> getGameTimeZone() {
    return gameTimeZone;
}

ZoneTime getServerTimeOfZone(int64_t time, int offset) {
    std::time_t shifted = 0;
    std::tm parts{};
    int year = 0;
    // The order matters, as each step feeds the next: the shifted time may overflow, gmtime_r
    // fails when the year does not fit its field, and adding 1900 may overflow once more.
    if (__builtin_add_overflow(time, offset, &shifted) || !gmtime_r(&shifted, &parts) ||
        __builtin_add_overflow(parts.tm_year, kTmFirstYear, &year))
        return {};
    return {.year = year,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .weekday = parts.tm_wday,
            .dayOfYear = parts.tm_yday};
}

ZoneTime getTimeOfZone(int64_t time, int offset) {
    return getServerTimeOfZone(time, gameTimeZone.value_or(offset));
}

bool isSameDay(int64_t a, int64_t b, int offset) {
    const ZoneTime first = getTimeOfZone(a, offset);
    const ZoneTime second = getTimeOfZone(b, offset);
    return first.year == second.year && first.dayOfYear == second.dayOfYear;
}

int64_t getTime_TFromTM(const ZoneTime& time) {
    std::tm parts = toTm(time);
    return std::mktime(&parts);
}

int getDaysOfMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    constexpr int kFebruary = 2;
    // Checked before the table is indexed with month - 1.
    if (month < 1 || month > std::ssize(kDays))
        return 0;
    const bool isLeapYear = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return kDays[month - 1] + (month == kFebruary && isLeapYear ? 1 : 0);
}

int getLocalTimeZoneOffset(int hour, int offset) {
    if (!gameTimeZone)
        return hour;
    // Only whole hours of the difference count. The second remainder lifts a negative hour back
    // into 0 to 23: hour 1 with a game zone three hours further west gives -2, then 22.
    const int64_t shifted = hour + (int64_t{*gameTimeZone} - offset) / kSecondsPerHour;
    return static_cast<int>((shifted % kHoursPerDay + kHoursPerDay) % kHoursPerDay);
}

int64_t strtotime(std::string_view text) {
    if (text.empty())
        return 0;
    ZoneTime time;
    // Nine digits at most per field keep each number within an int. Fields that are not reached
    // keep their 0.
    std::sscanf(std::string(text).c_str(), "%9d-%9d-%9d %9d:%9d:%9d", &time.year, &time.month, &time.day, &time.hour,
                &time.minute, &time.second);
    std::tm parts = toTm(time);
    return timegm(&parts);
}

TimeInfo getTimeInfo(int64_t duration) {
    return {.hours = duration / kSecondsPerHour,
            .minutes = static_cast<int>(duration % kSecondsPerHour / kSecondsPerMinute),
            .seconds = static_cast<int>(duration % kSecondsPerMinute)};
}

std::string twoDigits(int64_t number) {
    return StringBuilder::strformat("%02" PRId64, number);
}

std::string getTimeOfZoneStringYMD(int64_t time, int offset) {
    const ZoneTime zoned = getTimeOfZone(time, offset);
    return tr("TIME_FORMAT_YMD_#0_#1_#2", zoned.year, twoDigits(zoned.month), twoDigits(zoned.day));
}

std::string getTimeOfZoneStringMDHM(int64_t time, int offset) {
    const ZoneTime zoned = getTimeOfZone(time, offset);
    return tr("TIME_FORMAT_MDHM_#0_#1_#2_#3", twoDigits(zoned.month), twoDigits(zoned.day), twoDigits(zoned.hour),
              twoDigits(zoned.minute));
}

std::string getTimeOfZoneStringHMS(int64_t time, int offset) {
    const ZoneTime zoned = getTimeOfZone(time, offset);
    // Not translated, so a clock looks the same in every language.
    return formatText("#0:#1:#2", twoDigits(zoned.hour), twoDigits(zoned.minute), twoDigits(zoned.second));
}

std::string getTimeDurationStringHMS(int64_t duration) {
    duration = notBelowZero(duration);
    const auto [hours, minutes, seconds] = getTimeInfo(duration);
    if (duration < kSecondsPerHour)
        return formatText("#0:#1", twoDigits(minutes), twoDigits(seconds));
    return formatText("#0:#1:#2", twoDigits(hours), twoDigits(minutes), twoDigits(seconds));
}

std::string getTimeDurationStringDHM(int64_t duration, bool compact) {
    duration = notBelowZero(duration);
    const std::string days = twoDigits(duration / kSecondsPerDay);
    const TimeInfo rest = getTimeInfo(duration % kSecondsPerDay);
    if (!compact)
        return tr("TIME_FORMAT_DHM_#0_#1_#2", days, twoDigits(rest.hours), twoDigits(rest.minutes));
    return tr(kDay.pluralKey, days) + (rest.hours >= 1 ? tr(kHour.pluralKey, twoDigits(rest.hours)) : "");
}

std::string getTimeDurationString(int64_t duration, bool compact) {
    // Exactly 24 hours still take the clock form, "24:00:00".
    return duration > kSecondsPerDay ? getTimeDurationStringDHM(duration, compact) : getTimeDurationStringHMS(duration);
}

std::string getHumanReadableDurations(int64_t duration) {
    duration = notBelowZero(duration);
    // From the largest down, so the first unit that fits wins; anything under a minute, 0
    // included, falls through to seconds.
    for (const Unit& unit : {kYear, kMonth, kWeek, kDay, kHour, kMinute}) {
        if (duration >= unit.seconds)
            return countIn(unit, duration);
    }
    return countIn(kSecond, duration);
}

std::string getLeftTimeFormatAuto(int64_t duration, LeftTimeFormat format) {
    duration = notBelowZero(duration);
    if (duration >= kSecondsPerDay) {
        // Adding 59 minutes rounds the hour up once a full minute of it has begun to count: 1 day
        // 1:01:00 is 90060 seconds, plus 3540 makes 93600, so 1 day 2 hours. At 1 day 23:01:00 it
        // carries into 2 days.
        const int lift = format.ceilHours ? kSecondsPerHour - kSecondsPerMinute : 0;
        return countInBoth(kDay, kHour, duration + lift, format.showZero);
    }
    if (duration >= kSecondsPerHour)
        return countInBoth(kHour, kMinute, duration, format.showZero);
    return countInBoth(kMinute, kSecond, duration, format.showZero);
}

} // namespace qf::TimeUtil
