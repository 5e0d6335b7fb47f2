#pragma once

#include <atomic>
#include <cstdint>

namespace qf {

/// The only source of the time, so that a ManualClock can stand in for the device's. Any thread may read it.
namespace Clock {

inline constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

/// Since the Unix epoch. The player can set it, so it may jump.
int64_t wallMicroseconds();
/// Since some fixed moment; it never goes back, and runs on while the device sleeps.
int64_t monotonicMicroseconds();
double monotonicSeconds();

} // namespace Clock

/// While one exists, time passes only when it says so.
class ManualClock {
public:
    /// Friday, 15 January 2027, 08:00 UTC.
    static constexpr int64_t kDefaultWallSeconds = 1'800'000'000;

    explicit ManualClock(int64_t wallSeconds = kDefaultWallSeconds);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    /// Moves both clocks on.
    void advance(double seconds);
    /// Sets the wall clock alone, as a player can.
    void setWallSeconds(int64_t seconds) { m_wall = seconds * Clock::kMicrosecondsPerSecond; }

    int64_t wallMicroseconds() const { return m_wall; }
    int64_t monotonicMicroseconds() const { return m_monotonic; }

private:
    std::atomic<int64_t> m_wall;
    std::atomic<int64_t> m_monotonic;
    ManualClock* m_previous;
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
