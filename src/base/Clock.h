#pragma once

#include <atomic>
#include <cstdint>

namespace qf {

/// The two readings of a clock, laid out so that processes that map the same memory read them alike
/// (SharedClockFile).
struct ClockTime {
    std::atomic<int64_t> wall{0};
    std::atomic<int64_t> monotonic{0};
};
static_assert(std::atomic<int64_t>::is_always_lock_free, "shared between processes");

/// The only source of the time, so that a ManualClock can stand in for the device's. Any thread may read it.
namespace Clock {

inline constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

/// Since the Unix epoch. The player can set it, so it may jump.
int64_t wallMicroseconds();
/// Since some fixed moment; it never goes back, and runs on while the device sleeps.
int64_t monotonicMicroseconds();
double monotonicSeconds();

/// Whether a ManualClock stands in for the device's clock in this process.
bool isManual();

/// From the moment another process's manual clock has kept its time there, this process's time is that one's, unless
/// a ManualClock of its own stands in; until then, and after `follow(nullptr)`, the device's. For the sandbox, whose
/// rooms and deadlines then move as the driven game's clock does.
void follow(const ClockTime* time);

} // namespace Clock

/// While one exists, time passes only when it says so. The latest of those that live stands in for the others; when it
/// goes, the one made before it that still lives stands in again, and the time that passed meanwhile has passed for it
/// too.
class ManualClock {
public:
    /// Friday, 15 January 2027, 08:00 UTC.
    static constexpr int64_t kDefaultWallSeconds = 1'800'000'000;

    /// With `kept`, it keeps its time there, where another process may follow it.
    explicit ManualClock(int64_t wallSeconds = kDefaultWallSeconds, ClockTime* kept = nullptr);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    /// Moves both clocks on.
    void advance(double seconds);
    /// Sets the wall clock alone, as a player can.
    void setWallSeconds(int64_t seconds) { m_time->wall = seconds * Clock::kMicrosecondsPerSecond; }

    int64_t wallMicroseconds() const { return m_time->wall; }
    int64_t monotonicMicroseconds() const { return m_time->monotonic; }

private:
    ClockTime m_own;
    ClockTime* m_time;
};

/// A stopwatch, running from its construction.
class Tick {
public:
    void reset() { m_start = Clock::monotonicMicroseconds(); }
    double getPassedSeconds() const;

private:
    int64_t m_start = Clock::monotonicMicroseconds();
};

} // namespace qf
