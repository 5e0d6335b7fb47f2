#include "base/Log.h"
#include "benchmarks/launch/LaunchProbe.h"
#include "benchmarks/support/Limits.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Login.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <limits>

namespace qf {
namespace {

constexpr double kMostCpuSeconds = 0.5;
constexpr double kLongestFrameMilliseconds = 50;
constexpr double kMostMegabytes = 100;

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

/// From a cold start to the lobby, signing in with the session that the first launch stored. The sandbox runs in
/// this process and each launch in one of its own, so that none of the figures holds the servers' share.
void launchToLobby(benchmark::State& state) {
    TempFolder folder;
    Sandbox sandbox({.folder = folder.path(), .contentFolder = QF_CONTENT_DIR});
    sandbox.messages().serveInBackground();
    const std::string deployment = sandbox.getDeploymentFile();
    const std::string data = folder.path("data");
    if (!measureLaunch(LaunchKind::StubGraphics, deployment, data))
        return state.SkipWithError("the first launch failed");
    sandbox.web().forgetRequests();

    BestFigures withoutGl;
    BestFigures withGl;
    BestFigures emptyWindow;
    for ([[maybe_unused]] auto iteration : state) {
        const auto stubbed = measureLaunch(LaunchKind::StubGraphics, deployment, data);
        const auto drawn = measureLaunch(LaunchKind::RealGraphics, deployment, data);
        const auto empty = measureLaunch(LaunchKind::EmptyWindow, deployment, data);
        if (!stubbed || !drawn || !empty)
            return state.SkipWithError("a launch failed");
        withoutGl.add(*stubbed);
        withGl.add(*drawn);
        emptyWindow.add(*empty);
    }
    if (!sandbox.web().received(LoginState::kGuestLoginRoute).empty())
        logError("A launch signed in again instead of using the stored session");

    state.counters["stubbed_frame_ms"] = withoutGl.longestFrameMilliseconds;
    state.counters["frame_wall_ms"] = withGl.longestFrameWallMilliseconds;
    state.counters["peak_mb"] = withGl.peakMegabytes;
    state.counters["stubbed_peak_mb"] = withoutGl.peakMegabytes;
    state.counters["empty_window_mb"] = emptyWindow.peakMegabytes;
    reportAtMost(
        state,
        {{"CPU seconds to the lobby without GL", withoutGl.cpuSeconds, kMostCpuSeconds},
         {"longest frame on the way, CPU ms", withGl.longestFrameMilliseconds, kLongestFrameMilliseconds},
         {"peak MB above an empty GL window", withGl.peakMegabytes - emptyWindow.peakMegabytes, kMostMegabytes}});
}
BENCHMARK(launchToLobby)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace
} // namespace qf
