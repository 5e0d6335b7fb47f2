#include "base/Clock.h"

#include <cmath>
#include <ctime>

namespace qf {
namespace {

std::atomic<ManualClock*> manualClock = nullptr;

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
    const ManualClock* manual = manualClock;
    return manual ? manual->wallMicroseconds() : readDeviceClock(CLOCK_REALTIME);
}

int64_t Clock::monotonicMicroseconds() {
    const ManualClock* manual = manualClock;
    return manual ? manual->monotonicMicroseconds() : readDeviceClock(kSteadyDeviceClock);
}

double Clock::monotonicSeconds() {
    return toSeconds(monotonicMicroseconds());
}

ManualClock::ManualClock(int64_t wallSeconds)
    : m_wall(wallSeconds * Clock::kMicrosecondsPerSecond),
      m_monotonic(Clock::monotonicMicroseconds()),
      m_previous(manualClock.exchange(this)) {}

ManualClock::~ManualClock() {
    manualClock = m_previous;
}

void ManualClock::advance(double seconds) {
    const int64_t microseconds = std::llround(seconds * Clock::kMicrosecondsPerSecond);
    m_wall += microseconds;
    m_monotonic += microseconds;
}

double Tick::getPassedSeconds() const {
    return toSeconds(Clock::monotonicMicroseconds() - m_start);
}

} // namespace qf
