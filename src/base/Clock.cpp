#include "base/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <mutex>
#include <vector>

namespace qf {
namespace {

std::atomic<ManualClock*> manualClock = nullptr;
/// Every manual clock that lives, the latest last: they may go in any order.
std::mutex liveClocksMutex;
std::vector<ManualClock*> liveClocks;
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
    const std::lock_guard locked(liveClocksMutex);
    liveClocks.push_back(this);
    manualClock = this;
}

ManualClock::~ManualClock() {
    const std::lock_guard locked(liveClocksMutex);
    std::erase(liveClocks, this);
    if (manualClock != this)
        return;
    // The time that passed here has passed for the clock that stands in again: time never goes back.
    ManualClock* const next = liveClocks.empty() ? nullptr : liveClocks.back();
    if (next) {
        next->m_time->wall = std::max<int64_t>(next->m_time->wall, m_time->wall);
        next->m_time->monotonic = std::max<int64_t>(next->m_time->monotonic, m_time->monotonic);
    }
    manualClock = next;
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
