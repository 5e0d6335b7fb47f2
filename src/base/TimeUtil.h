#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kSecondsPerDay = kHoursPerDay * kSecondsPerHour;
inline constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;

/// A moment as the calendar and the clock of some time zone show it.
struct ZoneTime {
    int year = 0;  ///< In full.
    int month = 0; ///< From 1.
    int day = 0;   ///< From 1.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;   ///< 0 is Sunday.
    int dayOfYear = 0; ///< From 0.

    bool operator==(const ZoneTime&) const = default;
};

/// Calendars and the texts of dates and durations. Times are seconds since the Unix epoch, durations are seconds,
/// and a zone's offset is seconds east of UTC.
namespace TimeUtil {

// Clocks. The two counters wrap, so only their differences mean anything; Tick is the easier stopwatch.

int64_t getNowTimeStamp();
/// In milliseconds.
uint32_t getTime();
uint32_t getTimeInMicroSeconds();

// The calendar

/// The zone in which the edition shows every time, whatever offset a caller passes. See Config::setTimeZone.
void setGameTimeZone(std::optional<int> offset);
std::optional<int> getGameTimeZone();

/// In the given zone. All zero for a time that no calendar can hold.
ZoneTime getServerTimeOfZone(int64_t time, int offset);
/// In the game's zone if there is one, else in the given zone; and so for everything below that takes an offset.
ZoneTime getTimeOfZone(int64_t time, int offset);
bool isSameDay(int64_t a, int64_t b, int offset);
/// Reads the record as the device's local time, so only differences between results are of use.
int64_t getTime_TFromTM(const ZoneTime& time);
/// For a full year and a month from 1 to 12; 0 for any other month.
int getDaysOfMonth(int year, int month);
/// The hour in the game's zone when it is that hour in the given zone.
int getLocalTimeZoneOffset(int hour, int offset);
/// Reads "2027-01-15 08:00:00" as UTC. Missing fields are 0, and an empty text gives 0.
int64_t strtotime(std::string_view text);

struct TimeInfo {
    int64_t hours = 0; ///< Not capped at a day.
    int minutes = 0;
    int seconds = 0;
};
TimeInfo getTimeInfo(int64_t duration);

// Texts, in the player's language

/// A field of a clock or a date: "07", and "123" for a number of more digits.
std::string twoDigits(int64_t number);

std::string getTimeOfZoneStringYMD(int64_t time, int offset);
std::string getTimeOfZoneStringMDHM(int64_t time, int offset);
std::string getTimeOfZoneStringHMS(int64_t time, int offset);

/// "00:59", and from one hour on "01:00:00".
std::string getTimeDurationStringHMS(int64_t duration);
/// Days, hours and minutes; or, when compact, days and any hours.
std::string getTimeDurationStringDHM(int64_t duration, bool compact = false);
/// The day form beyond 24 hours, else the clock form.
std::string getTimeDurationString(int64_t duration, bool compact = false);
/// The largest unit alone: "3 months".
std::string getHumanReadableDurations(int64_t duration);

struct LeftTimeFormat {
    bool ceilHours = false; ///< From a day on, a started hour counts in full.
    bool showZero = false;  ///< The second unit is shown even when it is 0.
};
/// The two largest units: "1 day 2 hours".
std::string getLeftTimeFormatAuto(int64_t duration, LeftTimeFormat format = {});

} // namespace TimeUtil
} // namespace qf
