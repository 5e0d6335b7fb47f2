#include "benchmarks/launch/LaunchProbe.h"

#include "base/Log.h"
#include "benchmarks/support/ThreadTime.h"
#include "gui/core/UiSystem.h"
#include "hosts/desktop/DesktopApp.h"
#include "hosts/desktop/driver/WindowPath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GlWindow.h"
#include "platform/gl/Gl.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace qf {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr char kProbeFlag[] = "--launch-probe";
constexpr PixelSize kScreen{1138, 640};
/// Frames are paced as on a phone, so that the network and the other threads run as they would there.
constexpr std::chrono::duration<double> kFrameInterval{1.0 / 60};
constexpr std::chrono::seconds kPatience{60};
/// What an empty window draws before it counts as shown.
constexpr int kEmptyFrames = 10;
constexpr double kKilobytesPerMegabyte = 1024;
/// The line of /proc/self/status that holds the peak resident size, in kB.
constexpr char kPeakField[] = "VmHWM:";

/// The most memory that this program has held since it began. Unlike the peak that getrusage tells, it leaves out
/// what the process that started it held, which the kernel hands on across exec.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(kPeakField))
            return std::strtod(line.c_str() + std::strlen(kPeakField), nullptr) / kKilobytesPerMegabyte;
    }
    return 0;
}

/// The process's figures so far: every thread's time, living or ended, and the most memory it has held.
LaunchFigures figuresSoFar(double longestFrameMilliseconds) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    constexpr double kMicrosecondsPerSecond = 1e6;
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / kMicrosecondsPerSecond;
    };
    return {.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime),
            .peakMegabytes = peakMegabytes(),
            .longestFrameMilliseconds = longestFrameMilliseconds};
}

std::optional<LaunchFigures> showEmptyWindow() {
    const auto window = GlWindow::open({.size = kScreen, .headless = true});
    if (!window)
        return std::nullopt;
    for (int frame = 0; frame < kEmptyFrames; ++frame) {
        gl.Clear(GL_COLOR_BUFFER_BIT);
        window->present();
    }
    return figuresSoFar(0);
}

bool isLobbyShown() {
    return findWindowByPath("PanelLobby") && !UiSystem::getInstance()->isScreenChanging();
}

/// As the game runs on a phone: on the real clock, each frame drawn in full and shown, and images decoded behind it.
std::optional<LaunchFigures> launchGame(LaunchKind kind, const std::string& deploymentFile,
                                        const std::string& dataFolder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    DesktopApp app({.size = kScreen,
                    .assetsFolder = QF_CONTENT_DIR,
                    .dataFolder = dataFolder,
                    .deploymentFile = deploymentFile,
                    .stubGraphics = kind == LaunchKind::StubGraphics});
    if (!app.launch())
        return std::nullopt;
    Engine& engine = *Engine::getInstance();
    const auto deadline = SteadyClock::now() + kPatience;
    double longest = 0;
    double longestWall = 0;
    while (!isLobbyShown()) {
        const auto start = SteadyClock::now();
        if (start > deadline) {
            logError("The lobby did not show within %lld s", static_cast<long long>(kPatience.count()));
            return std::nullopt;
        }
        const double cpuStart = threadMilliseconds();
        engine.runFrame();
        if (kind == LaunchKind::RealGraphics)
            app.window().present();
        longest = std::max(longest, threadMilliseconds() - cpuStart);
        longestWall = std::max(longestWall, Milliseconds(SteadyClock::now() - start).count());
        std::this_thread::sleep_until(start + kFrameInterval);
    }
    LaunchFigures figures = figuresSoFar(longest);
    figures.longestFrameWallMilliseconds = longestWall;
    return figures;
}

} // namespace

std::optional<LaunchFigures> measureLaunch(LaunchKind kind, const std::string& deploymentFile,
                                           const std::string& dataFolder) {
    const std::string resultFile = dataFolder + ".figures";
    std::string kindArgument = std::to_string(static_cast<int>(kind));
    std::vector<const char*> arguments{
        "/proc/self/exe",   kProbeFlag, kindArgument.c_str(), deploymentFile.c_str(), dataFolder.c_str(),
        resultFile.c_str(), nullptr};
    pid_t child = 0;
    if (const int error =
            posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments.data()), environ)) {
        logError("Cannot start a launch: %s", std::strerror(error));
        return std::nullopt;
    }
    int status = 0;
    waitpid(child, &status, 0);
    LaunchFigures figures;
    std::ifstream result(resultFile);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS ||
        !(result >> figures.cpuSeconds >> figures.peakMegabytes >> figures.longestFrameMilliseconds >>
          figures.longestFrameWallMilliseconds)) {
        logError("A launch failed, with status %d", status);
        return std::nullopt;
    }
    return figures;
}

std::optional<int> runLaunchProbe(int argc, char** argv) {
    constexpr int kArguments = 6;
    if (argc != kArguments || std::string_view(argv[1]) != kProbeFlag)
        return std::nullopt;
    const auto kind = static_cast<LaunchKind>(std::atoi(argv[2]));
    const auto figures = kind == LaunchKind::EmptyWindow ? showEmptyWindow() : launchGame(kind, argv[3], argv[4]);
    if (!figures)
        return EXIT_FAILURE;
    std::ofstream(argv[5]) << figures->cpuSeconds << ' ' << figures->peakMegabytes << ' '
                           << figures->longestFrameMilliseconds << ' ' << figures->longestFrameWallMilliseconds << '\n';
    return EXIT_SUCCESS;
}

} // namespace qf
