/*
 * Reads the CPU clocks of the calling thread and of the whole process through one helper.
 */
#include "benchmarks/support/ThreadTime.h"

#include <ctime>

namespace qf {
namespace {

constexpr double kNanosecondsPerSecond = 1e9;

double secondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // 2 s and 500,000,000 ns give 2.5.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / kNanosecondsPerSecond;
}

} // namespace

double threadMilliseconds() {
    constexpr double kMillisecondsPerSecond = 1e3;
    return secondsOf(CLOCK_THREAD_CPUTIME_ID) * kMillisecondsPerSecond;
}

double processSeconds() {
    return secondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

} // namespace qf
