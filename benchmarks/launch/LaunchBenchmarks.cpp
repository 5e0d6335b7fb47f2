#include "base/Log.h"
#include "benchmarks/launch/LaunchProbe.h"
#include "benchmarks/support/Limits.h"
#include "platform/edition/Config.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Login.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numeric>
#include <vector>

namespace qf {
namespace {

/// The instructions that the launch runs to the lobby, over those of the reference, both counted, which neither the
/// machine's speed nor its load moves: this build's median came to 0.883 to 0.890 at loads of 7 to 80, beside builds
/// and busy loops, against 0.966 to 0.977 for a launch that runs 9 % more, and the limit lies between them.
constexpr double kMostInstructionsTimesTheReference = 0.93;
/// Pairs counted. The reference's count moves by a few thousand in 490 million; the launch's by about 1 % with the
/// handshakes of its downloads and the frames that it draws while its threads finish. Now and then, most often in the
/// first pair, a launch decodes before the lobby a picture that the launches before it left unkept, and counts 8 %
/// more: the median of five leaves that one out.
constexpr int kCountedPairs = 5;
/// The launch's CPU time, over that of the reference run side by side with it. This build's came to 0.865 to 1.044 as
/// the machine's load changed, and to 1.039 to 1.164 when the launch was made to cost a tenth more: the limit holds
/// this build under every load seen, and leaves it to the count above to catch a launch a tenth dearer.
constexpr double kMostTimesTheReference = 1.12;
/// A screen's pictures are loaded in the frame that first draws them, so the lobby's first frame decodes and uploads
/// them all: the longest frames of ten launches came to 13 to 44 ms at a load of about 10, against 8 to 32 ms while
/// screens waited for their pictures decoded behind the frames. A quarter over the longest seen.
constexpr double kLongestFrameMilliseconds = 55;
/// Most of the peak is the software rasteriser's: in a heap profile of a headless launch to the lobby, 62 MB of the
/// heap's 161 MB at its peak had been allocated by the rasteriser within the draws, 15 MB for the textures, against
/// some 10 MB of the game's own. Ten launches peaked at 102.4 to 106.5 MB above the empty window at a load of about
/// 10: a tenth over the highest seen.
constexpr double kMostMegabytes = 117;
/// The first opening loads the pictures that it is the first to show, in its first frame: the worst came to 27.3 ms
/// at a load of about 10, against 1.5 ms while openings waited for their pictures decoded behind the frames. A quarter
/// over it.
constexpr double kMostOpeningMilliseconds = 35;
/// Launches with GL stubbed, each beside a reference. The two of a pair run under the same load, so each pair's ratio
/// holds what the machine did to both; the middle pairs' ratios are kept, and those of the pairs in which a burst of
/// other work fell on one of the two are left out.
constexpr int kTimedLaunches = 15;
constexpr size_t kMiddlePairs = 9;
/// Launches that draw: every one of them must keep each frame and its peak within their limits.
constexpr int kDrawnLaunches = 10;
/// Empty windows, whose smallest peak is what the drawn launches' peaks are told above.
constexpr int kEmptyWindows = 3;

double medianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The mean of the `kept` values in the middle, with as many of the highest as of the lowest left out.
double middleMeanOf(std::vector<double> values, size_t kept) {
    std::ranges::sort(values);
    const size_t first = (values.size() - kept) / 2;
    return std::accumulate(values.begin() + static_cast<ptrdiff_t>(first),
                           values.begin() + static_cast<ptrdiff_t>(first + kept), 0.0) /
           static_cast<double>(kept);
}

/// The sandbox, in this process, and the game's data folder, after a first launch that has signed in and stored the
/// session, as a player's device holds it, and a second that wrote down what it opened, for the reference.
class Installed {
public:
    // The probe's game plays the build's edition.
    Installed()
        : m_sandbox(
              {.folder = m_folder.path(), .contentFolder = QF_CONTENT_DIR, .edition = Config::getBuildEdition()}) {
        m_sandbox.messages().serveInBackground();
        m_isReady = measureLaunch(LaunchKind::StubGraphics, deployment(), data()).has_value() &&
                    measureLaunch(LaunchKind::ListOpenings, deployment(), data()).has_value();
        m_sandbox.web().forgetRequests();
    }
    ~Installed() {
        if (!m_sandbox.web().received(LoginState::kGuestLoginRoute).empty())
            logError("A launch signed in again instead of using the stored session");
    }

    bool isReady() const { return m_isReady; }
    RunningLaunch start(LaunchKind kind, Measured measured = Measured::OnTheClock) {
        return {kind, deployment(), data(), measured};
    }
    std::optional<LaunchFigures> launch(LaunchKind kind, Measured measured = Measured::OnTheClock) {
        return measureLaunch(kind, deployment(), data(), measured);
    }

private:
    std::string deployment() { return m_sandbox.getDeploymentFile(); }
    std::string data() { return m_folder.path("data"); }

    TempFolder m_folder;
    Sandbox m_sandbox;
    bool m_isReady = false;
};

/// The CPU times of the launches with GL stubbed and of the references run beside them.
struct TimedLaunches {
    std::vector<double> launchSeconds;
    std::vector<double> referenceSeconds;
    std::vector<double> ratios;
    double windows = 0;
    double longestFrameMilliseconds = 0;
};

bool timeLaunches(Installed& installed, TimedLaunches& timed) {
    for (int launch = 0; launch < kTimedLaunches; ++launch) {
        // Side by side, so that the two see the same moments of the machine's other work: each is asleep between its
        // frames nearly all of the time, so neither holds the other back.
        RunningLaunch stubbedLaunch = installed.start(LaunchKind::StubGraphics);
        RunningLaunch referenceLaunch = installed.start(LaunchKind::Reference);
        const auto stubbed = stubbedLaunch.finish();
        const auto reference = referenceLaunch.finish();
        if (!stubbed || !reference)
            return false;
        timed.launchSeconds.push_back(stubbed->cpuSeconds);
        timed.referenceSeconds.push_back(reference->cpuSeconds);
        timed.ratios.push_back(stubbed->cpuSeconds / reference->cpuSeconds);
        std::printf("timed launch %d: %.3f s of CPU, its reference %.3f s, %.3f times\n", launch + 1,
                    stubbed->cpuSeconds, reference->cpuSeconds, timed.ratios.back());
        std::fflush(stdout);
        timed.windows = stubbed->windowsBuilt;
        timed.longestFrameMilliseconds = std::max(timed.longestFrameMilliseconds, stubbed->longestFrameMilliseconds);
    }
    return true;
}

/// The instructions of counted launches with GL stubbed and of the references counted beside them.
struct CountedLaunches {
    std::vector<double> launchInstructions;
    std::vector<double> referenceInstructions;
    std::vector<double> ratios;
};

/// A launch that fails when counted is run again, up to this many times in all. Counted, it runs some forty times
/// slower, and on a busy machine (a load of 60 on 15 cores) its first download outlasted the game's five seconds.
constexpr int kCountedTries = 3;

/// Runs `measure` until it succeeds or has been tried kCountedTries times.
template <typename Measure>
auto tryCounted(const Measure& measure) -> decltype(measure()) {
    for (int tried = 1;; ++tried) {
        if (auto figures = measure(); figures)
            return figures;
        if (tried == kCountedTries) {
            logError("A counted launch failed %d times", kCountedTries);
            return std::nullopt;
        }
        std::printf("a counted launch failed, and runs again (%d of %d)\n", tried + 1, kCountedTries);
    }
}

struct CountedPair {
    LaunchFigures launch;
    LaunchFigures reference;
};

std::optional<CountedPair> countPair(Installed& installed) {
    // Side by side only to save time: neither's count depends on what else the machine runs.
    RunningLaunch stubbedLaunch = installed.start(LaunchKind::StubGraphics, Measured::ByInstructions);
    RunningLaunch referenceLaunch = installed.start(LaunchKind::Reference, Measured::ByInstructions);
    const auto stubbed = stubbedLaunch.finish();
    const auto reference = referenceLaunch.finish();
    if (!stubbed || !reference)
        return std::nullopt;
    return CountedPair{*stubbed, *reference};
}

bool countLaunches(Installed& installed, CountedLaunches& counted) {
    // The counted references do again what a counted launch writes down.
    if (!tryCounted([&installed] { return installed.launch(LaunchKind::ListOpenings, Measured::ByInstructions); }))
        return false;
    for (int launch = 0; launch < kCountedPairs; ++launch) {
        const auto pair = tryCounted([&installed] { return countPair(installed); });
        if (!pair)
            return false;
        counted.launchInstructions.push_back(pair->launch.instructions);
        counted.referenceInstructions.push_back(pair->reference.instructions);
        counted.ratios.push_back(pair->launch.instructions / pair->reference.instructions);
        std::printf("counted launch %d: %.0f instructions, its reference %.0f, %.4f times\n", launch + 1,
                    pair->launch.instructions, pair->reference.instructions, counted.ratios.back());
    }
    std::fflush(stdout);
    return true;
}

/// The worst of the drawn launches, each of which is printed.
struct DrawnLaunches {
    double longestFrameMilliseconds = 0;
    double longestFrameWallMilliseconds = 0;
    double mostMegabytesAboveEmpty = 0;
};

bool drawLaunches(Installed& installed, DrawnLaunches& drawn) {
    double emptyMegabytes = std::numeric_limits<double>::max();
    for (int window = 0; window < kEmptyWindows; ++window) {
        const auto empty = installed.launch(LaunchKind::EmptyWindow);
        if (!empty)
            return false;
        emptyMegabytes = std::min(emptyMegabytes, empty->peakMegabytes);
    }
    for (int launch = 1; launch <= kDrawnLaunches; ++launch) {
        const auto figures = installed.launch(LaunchKind::RealGraphics);
        if (!figures)
            return false;
        const double aboveEmpty = figures->peakMegabytes - emptyMegabytes;
        std::printf("drawn launch %2d: longest frame %5.1f ms of CPU (%5.1f ms on the wall), peak %5.1f MB above an "
                    "empty window\n",
                    launch, figures->longestFrameMilliseconds, figures->longestFrameWallMilliseconds, aboveEmpty);
        drawn.longestFrameMilliseconds = std::max(drawn.longestFrameMilliseconds, figures->longestFrameMilliseconds);
        drawn.longestFrameWallMilliseconds =
            std::max(drawn.longestFrameWallMilliseconds, figures->longestFrameWallMilliseconds);
        drawn.mostMegabytesAboveEmpty = std::max(drawn.mostMegabytesAboveEmpty, aboveEmpty);
    }
    std::fflush(stdout);
    return true;
}

/// From a cold start to the lobby, signing in with the session that the first launch stored. The sandbox runs in
/// this process and each launch in one of its own, so that none of the figures holds the servers' share. The
/// launch's CPU time is told against the reference's, which the machine's speed moves alike; its frames and its
/// peak in every one of ten launches that draw.
void launchToLobby(benchmark::State& state) {
    Installed installed;
    if (!installed.isReady())
        return state.SkipWithError("the first launches failed");

    TimedLaunches timed;
    DrawnLaunches drawn;
    CountedLaunches counted;
    for ([[maybe_unused]] auto iteration : state) {
        if (!countLaunches(installed, counted) || !timeLaunches(installed, timed) || !drawLaunches(installed, drawn))
            return state.SkipWithError("a launch failed");
    }
    const double instructions = medianOf(counted.launchInstructions);
    const double referenceInstructions = medianOf(counted.referenceInstructions);
    const double instructionRatio = medianOf(counted.ratios);
    std::printf("to the lobby without GL: %.0f instructions, its reference %.0f, %.4f times (medians of %d; limit "
                "%.2f)\n",
                instructions, referenceInstructions, instructionRatio, kCountedPairs,
                kMostInstructionsTimesTheReference);
    state.counters["instructions"] = instructions;
    state.counters["reference_instructions"] = referenceInstructions;
    constexpr double kMicrosecondsPerSecond = 1e6;
    const double launchSeconds = medianOf(timed.launchSeconds);
    const double referenceSeconds = medianOf(timed.referenceSeconds);
    const double bestLaunch = *std::ranges::min_element(timed.launchSeconds);
    const double bestReference = *std::ranges::min_element(timed.referenceSeconds);
    const double ratio = middleMeanOf(timed.ratios, kMiddlePairs);
    std::printf(
        "to the lobby without GL: %.3f s of CPU, its reference %.3f s (medians of %d), %.3f times in the middle "
        "%zu pairs (limit %.2f)\n",
        launchSeconds, referenceSeconds, kTimedLaunches, ratio, kMiddlePairs, kMostTimesTheReference);
    state.counters["median_ratio"] = medianOf(timed.ratios);
    state.counters["best_cpu_s"] = bestLaunch;
    state.counters["best_reference_cpu_s"] = bestReference;
    state.counters["cpu_s"] = launchSeconds;
    state.counters["reference_cpu_s"] = referenceSeconds;
    state.counters["windows"] = timed.windows;
    state.counters["us_a_window"] = launchSeconds * kMicrosecondsPerSecond / std::max(timed.windows, 1.0);
    state.counters["reference_us_an_object"] = referenceSeconds * kMicrosecondsPerSecond / std::max(timed.windows, 1.0);
    state.counters["stubbed_frame_ms"] = timed.longestFrameMilliseconds;
    state.counters["frame_wall_ms"] = drawn.longestFrameWallMilliseconds;
    reportAtMost(state, {{"instructions to the lobby without GL, times the reference's, the median of five pairs",
                          instructionRatio, kMostInstructionsTimesTheReference},
                         {"CPU to the lobby without GL, times the reference's, the middle nine of fifteen pairs", ratio,
                          kMostTimesTheReference},
                         {"longest frame on the way in ten launches, CPU ms", drawn.longestFrameMilliseconds,
                          kLongestFrameMilliseconds},
                         {"highest peak of ten launches, MB above an empty GL window", drawn.mostMegabytesAboveEmpty,
                          kMostMegabytes}});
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
