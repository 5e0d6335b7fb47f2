#include "benchmarks/support/Limits.h"

#include "base/StringBuilder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace qf {
namespace {

/// The latest verdict on each figure: a benchmark is first run briefly, to find how long to run it.
std::map<std::string, bool>& verdicts() {
    static std::map<std::string, bool> byFigure;
    return byFigure;
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

void reportAtMost(benchmark::State& state, const char* what, double figure, double limit) {
    reportAtMost(state, {{what, figure, limit}});
}

void reportAtMost(benchmark::State& state, std::initializer_list<Limit> limits) {
    std::string label;
    for (const auto& [what, figure, limit, least] : limits) {
        const bool met = verdicts()[what] = figure <= limit && figure >= least;
        const std::string range = std::isfinite(least) ? StringBuilder::strformat("%g to %g", least, limit)
                                                       : StringBuilder::strformat("%g", limit);
        label += StringBuilder::strformat("%s%s: %.3g (limit %s) %s", label.empty() ? "" : "; ", what, figure,
                                          range.c_str(), met ? "ok" : "MISSED");
    }
    state.SetLabel(label);
}

bool allLimitsMet() {
    return std::ranges::all_of(verdicts(), [](const auto& verdict) { return verdict.second; });
}

double measureRatio(benchmark::State& state, const std::function<void()>& subject,
                    const std::function<void()>& baseline) {
    double subjectBest = std::numeric_limits<double>::max();
    double baselineBest = subjectBest;
    for ([[maybe_unused]] auto iteration : state) {
        // Each is timed on its second go, so that neither pays for what the other did to the caches.
        baseline();
        const double baselineSeconds = secondsOf(baseline);
        baselineBest = std::min(baselineBest, baselineSeconds);
        subject();
        const double seconds = secondsOf(subject);
        subjectBest = std::min(subjectBest, seconds);
        // Both count towards the benchmark's length, which a subject far quicker than its baseline would stretch.
        state.SetIterationTime(seconds + baselineSeconds);
    }
    state.counters["subject_us"] = subjectBest * 1e6;
    state.counters["baseline_us"] = baselineBest * 1e6;
    return subjectBest / baselineBest;
}

} // namespace qf
