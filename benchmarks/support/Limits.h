#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <initializer_list>
#include <limits>

namespace qf {

/// Prints a figure beside its limit. A figure above its limit makes the program end with a failure.
void reportAtMost(benchmark::State& state, const char* what, double figure, double limit);

/// The limit of a figure that only has a least.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

struct Limit {
    const char* what;
    double figure;
    double limit;
    /// For a count that is its own check: below this, what was to be measured did not happen.
    double least = -std::numeric_limits<double>::infinity();
};
/// For a benchmark of several figures, which share its label.
void reportAtMost(benchmark::State& state, std::initializer_list<Limit> limits);
bool allLimitsMet();

/// Runs the benchmark's loop, in which the two take turns, and tells how many times the cost of `baseline` the cost
/// of `subject` is. It compares best times, which a busy machine hardly moves. The time shown is that of both; the
/// best of each is shown beside it.
double measureRatio(benchmark::State& state, const std::function<void()>& subject,
                    const std::function<void()>& baseline);

} // namespace qf

/// Registers a benchmark that calls `measureRatio`. It runs long enough to find a quiet moment.
#define QF_RATIO_BENCHMARK(function) BENCHMARK(function)->UseManualTime()->MinTime(2)->Unit(benchmark::kMicrosecond)
