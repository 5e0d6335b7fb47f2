#include "base/Log.h"
#include "benchmarks/launch/LaunchProbe.h"
#include "benchmarks/support/Limits.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Login.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace qf {
namespace {

/// So that the finished game, with the boxes and screens of the modules still to come, stays under half a second.
constexpr double kMostCpuSeconds = 0.3;
/// A third of what a window built cost before large pictures were kept decoded: 17.8 microseconds, the median of five
/// launches (0.504 s) over the 28,357 windows that each built, at a load of 33 to 35.
constexpr double kMostMicrosecondsPerWindow = 17.8 / 3;
/// Two frames at 60 a second.
constexpr double kLongestFrameMilliseconds = 33;
constexpr double kMostMegabytes = 100;
/// One frame at 60 a second.
constexpr double kMostOpeningMilliseconds = 16;
/// The launches whose CPU time is told: their median, which a busy machine moves less than any single one.
constexpr int kStubbedLaunches = 5;

/// The best of each figure over the runs: a busy machine only ever adds to them.
struct BestFigures {
    void add(const LaunchFigures& figures) {
        cpuSeconds = std::min(cpuSeconds, figures.cpuSeconds);
        peakMegabytes = std::min(peakMegabytes, figures.peakMegabytes);
        longestFrameMilliseconds = std::min(longestFrameMilliseconds, figures.longestFrameMilliseconds);
        longestFrameWallMilliseconds = std::min(longestFrameWallMilliseconds, figures.longestFrameWallMilliseconds);
    }

    double cpuSeconds = std::numeric_limits<double>::max();
    double peakMegabytes = cpuSeconds;
    double longestFrameMilliseconds = cpuSeconds;
    double longestFrameWallMilliseconds = cpuSeconds;
};

/// The sandbox, in this process, and the game's data folder, after a first launch that has signed in and stored the
/// session, as a player's device holds it.
class Installed {
public:
    Installed() : m_sandbox({.folder = m_folder.path(), .contentFolder = QF_CONTENT_DIR}) {
        m_sandbox.messages().serveInBackground();
        m_isReady = measureLaunch(LaunchKind::StubGraphics, deployment(), data()).has_value();
        m_sandbox.web().forgetRequests();
    }
    ~Installed() {
        if (!m_sandbox.web().received(LoginState::kGuestLoginRoute).empty())
            logError("A launch signed in again instead of using the stored session");
    }

    bool isReady() const { return m_isReady; }
    std::optional<LaunchFigures> launch(LaunchKind kind) { return measureLaunch(kind, deployment(), data()); }

private:
    std::string deployment() { return m_sandbox.getDeploymentFile(); }
    std::string data() { return m_folder.path("data"); }

    TempFolder m_folder;
    Sandbox m_sandbox;
    bool m_isReady = false;
};

double medianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// From a cold start to the lobby, signing in with the session that the first launch stored. The sandbox runs in
/// this process and each launch in one of its own, so that none of the figures holds the servers' share.
void launchToLobby(benchmark::State& state) {
    Installed installed;
    if (!installed.isReady())
        return state.SkipWithError("the first launch failed");

    std::vector<double> cpuSeconds;
    double windows = 0;
    BestFigures withoutGl;
    BestFigures withGl;
    BestFigures emptyWindow;
    for ([[maybe_unused]] auto iteration : state) {
        for (int launch = 0; launch < kStubbedLaunches; ++launch) {
            const auto stubbed = installed.launch(LaunchKind::StubGraphics);
            if (!stubbed)
                return state.SkipWithError("a launch failed");
            withoutGl.add(*stubbed);
            cpuSeconds.push_back(stubbed->cpuSeconds);
            windows = stubbed->windowsBuilt;
        }
        const auto drawn = installed.launch(LaunchKind::RealGraphics);
        const auto empty = installed.launch(LaunchKind::EmptyWindow);
        if (!drawn || !empty)
            return state.SkipWithError("a launch failed");
        withGl.add(*drawn);
        emptyWindow.add(*empty);
    }
    const double median = medianOf(cpuSeconds);
    constexpr double kMicrosecondsPerSecond = 1e6;
    state.counters["best_cpu_s"] = withoutGl.cpuSeconds;
    state.counters["windows"] = windows;
    state.counters["stubbed_frame_ms"] = withoutGl.longestFrameMilliseconds;
    state.counters["frame_wall_ms"] = withGl.longestFrameWallMilliseconds;
    state.counters["peak_mb"] = withGl.peakMegabytes;
    state.counters["stubbed_peak_mb"] = withoutGl.peakMegabytes;
    state.counters["empty_window_mb"] = emptyWindow.peakMegabytes;
    reportAtMost(
        state,
        {{"CPU seconds to the lobby without GL, median of five", median, kMostCpuSeconds},
         {"CPU microseconds a window built", median * kMicrosecondsPerSecond / std::max(windows, 1.0),
          kMostMicrosecondsPerWindow},
         {"longest frame on the way, CPU ms", withGl.longestFrameMilliseconds, kLongestFrameMilliseconds},
         {"peak MB above an empty GL window", withGl.peakMegabytes - emptyWindow.peakMegabytes, kMostMegabytes}});
}
BENCHMARK(launchToLobby)->Iterations(1)->Unit(benchmark::kSecond);

/// The ten boxes and screens of the most windows, opened for the first time once the lobby shows: the launch builds
/// them, and their pictures wait for their first opening.
void firstOpenings(benchmark::State& state) {
    Installed installed;
    if (!installed.isReady())
        return state.SkipWithError("the first launch failed");
    std::optional<LaunchFigures> figures;
    for ([[maybe_unused]] auto iteration : state) {
        if (figures = installed.launch(LaunchKind::OpenHeaviest); !figures)
            return state.SkipWithError("a launch failed");
    }
    constexpr double kOpened = 10;
    reportAtMost(state, {{"the worst first opening of the ten heaviest, CPU ms", figures->worstOpeningMilliseconds,
                          kMostOpeningMilliseconds},
                         {"boxes and screens opened", figures->opened, kOpened, kOpened}});
}
BENCHMARK(firstOpenings)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace qf
