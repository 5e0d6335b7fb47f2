#include "base/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace qf {
namespace {

std::atomic<ManualClock*> manualClock = nullptr;
std::atomic<const ClockTime*> followedClock = nullptr;

/// The time of another process's clock, once that has kept any.
const ClockTime* followedTime() {
    const ClockTime* followed = followedClock;
    return followed && followed->wall != 0 ? followed : nullptr;
}

int64_t readDeviceClock(clockid_t clock) {
    constexpr int64_t kNanosecondsPerMicrosecond = 1000;
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * Clock::kMicrosecondsPerSecond + now.tv_nsec / kNanosecondsPerMicrosecond;
}

/// The steady clock counts the time that the device slept: a phone set aside stops CLOCK_MONOTONIC, and the server's
/// clock, which the client counts on from the last pong, would lag by the sleep until the next one.
constexpr clockid_t kSteadyDeviceClock = CLOCK_BOOTTIME;

double toSeconds(int64_t microseconds) {
    return static_cast<double>(microseconds) / Clock::kMicrosecondsPerSecond;
}

} // namespace

int64_t Clock::wallMicroseconds() {
    if (const ManualClock* manual = manualClock)
        return manual->wallMicroseconds();
    const ClockTime* followed = followedTime();
    return followed ? followed->wall.load() : readDeviceClock(CLOCK_REALTIME);
}

int64_t Clock::monotonicMicroseconds() {
    if (const ManualClock* manual = manualClock)
        return manual->monotonicMicroseconds();
    // Another process's manual clock starts where the device's stands, so the switch to it does not go back.
    const ClockTime* followed = followedTime();
    return followed ? followed->monotonic.load() : readDeviceClock(kSteadyDeviceClock);
}

bool Clock::isManual() {
    return manualClock != nullptr;
}

void Clock::follow(const ClockTime* time) {
    followedClock = time;
}

double Clock::monotonicSeconds() {
    return toSeconds(monotonicMicroseconds());
}

ManualClock::ManualClock(int64_t wallSeconds, ClockTime* kept) : m_time(kept ? kept : &m_own) {
    // The monotonic reading first, which a follower sees change only once the wall's is set.
    m_time->monotonic = Clock::monotonicMicroseconds();
    m_time->wall = wallSeconds * Clock::kMicrosecondsPerSecond;
    m_previous = manualClock.exchange(this);
}

ManualClock::~ManualClock() {
    // The time that passed here has passed for the clock that this one stood in for: time never goes back.
    if (m_previous) {
        m_previous->m_time->wall = std::max<int64_t>(m_previous->m_time->wall, m_time->wall);
        m_previous->m_time->monotonic = std::max<int64_t>(m_previous->m_time->monotonic, m_time->monotonic);
    }
    manualClock = m_previous;
}

void ManualClock::advance(double seconds) {
    const int64_t microseconds = std::llround(seconds * Clock::kMicrosecondsPerSecond);
    m_time->wall += microseconds;
    m_time->monotonic += microseconds;
}

double Tick::getPassedSeconds() const {
    return toSeconds(Clock::monotonicMicroseconds() - m_start);
}

} // namespace qf
