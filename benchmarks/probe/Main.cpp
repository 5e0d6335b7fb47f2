// The launch that the benchmarks measure, as a program of its own: the game's code and the libraries that the game
// loads, and nothing of the benchmarks or of the sandbox, so that what it costs to start is what a player's start
// costs. Arguments: the kind of launch (a LaunchKind), the deployment file, the data folder, the file that the
// figures are written to, and the file of the launch's record (LaunchRecord) that ListOpenings writes and Reference
// reads.

#include "base/ILogUtil.h"
#include "base/Log.h"
#include "benchmarks/launch/LaunchProbe.h"
#include "benchmarks/probe/OpenedFiles.h"
#include "benchmarks/probe/ReferenceWork.h"
#include "benchmarks/support/ThreadTime.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PanelModal.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/VykScreen.h"
#include "gui/core/BuiltWindows.h"
#include "gui/core/UiSystem.h"
#include "hosts/desktop/DesktopApp.h"
#include "hosts/desktop/driver/LaunchErrors.h"
#include "hosts/desktop/driver/WindowPath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GlWindow.h"
#include "platform/gl/Gl.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace qf {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr PixelSize kScreen{1138, 640};
/// Frames are paced as on a phone, so that the network and the other threads run as they would there.
constexpr std::chrono::duration<double> kFrameInterval{1.0 / 60};
constexpr std::chrono::seconds kPatience{60};
/// Under the instruction counter, the launch's CPU time is some forty times what it is on its own.
constexpr int kCountedPatienceTimes = 10;
/// What an empty window draws before it counts as shown.
constexpr int kEmptyFrames = 10;
constexpr double kKilobytesPerMegabyte = 1024;
/// How many of the heaviest boxes and screens are opened, and how many frames each is given to show and to go.
constexpr size_t kHeaviestOpened = 10;
constexpr int kFramesToOpen = 120;
/// After it shows, for the frames in which its first pictures arrive.
constexpr int kFramesShown = 3;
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

/// How many times this process's threads, living or ended, have waited and been woken again.
uint64_t waitsSoFar() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<uint64_t>(usage.ru_nvcsw);
}

/// Under the instruction counter, has it write down what every thread has run so far, for the bench to read; its
/// count of the rest, written as the process ends, is left aside. On its own, it does nothing.
void countToHere() {
    CALLGRIND_DUMP_STATS_AT("lobby");
}

/// The process's figures so far: every thread's time, living or ended, and the most memory it has held.
LaunchFigures figuresSoFar(double longestFrameMilliseconds) {
    return {.cpuSeconds = processSeconds(),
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

/// Current, with the change of screens that brought it over.
bool isLobbyShown() {
    return findWindowByPath("PanelLobby") && !UiSystem::getInstance()->isScreenChanging();
}

int countWindows(const IWindow& window) {
    int count = 1;
    for (const IWindow* child : window.getChildren())
        count += countWindows(*child);
    return count;
}

/// A box or screen that loading built, and how to open and close it.
struct Openable {
    std::string name;
    int windows = 0;
    std::function<void()> open;
    std::function<bool()> isShown;
    std::function<void()> close;
};

std::vector<Openable> listOpenables() {
    std::vector<Openable> openables;
    for (const auto& entry : MsgboxMgr::getInstance()->getTemplates()) {
        auto* box = dynamic_cast<PanelModal*>(entry->getBox());
        if (!box)
            continue;
        openables.push_back({.name = std::string(entry->getName()),
                             .windows = countWindows(*box),
                             .open = [box] { box->showModal(); },
                             .isShown = [box] { return box->isShowing(); },
                             .close = [box] { box->closeModal(); }});
    }
    ScreenMgr& screens = *ScreenMgr::getInstance();
    for (const ScreenId id : screens.getScreenIds()) {
        VykScreen* screen = screens.getScreenById(id);
        if (isStartupScreen(id) || id == ScreenId::Lobby || !screen)
            continue;
        openables.push_back({.name = screen->getRtti()->getClsName(),
                             .windows = countWindows(*screen),
                             .open = [id] { ScreenMgr::getInstance()->pushScreen(id, false); },
                             .isShown =
                                 [screen] {
                                     return UiSystem::getInstance()->getCurrentScreen() == screen &&
                                            !UiSystem::getInstance()->isScreenChanging();
                                 },
                             .close = [] { ScreenMgr::getInstance()->popToScreen(ScreenId::Lobby); }});
    }
    std::ranges::sort(openables, std::greater{}, &Openable::windows);
    openables.resize(std::min(openables.size(), kHeaviestOpened));
    return openables;
}

/// Runs frames until `done` or `limit` of them, and gives the main thread's CPU time in the longest.
double runFramesUntil(Engine& engine, const std::function<bool()>& done, int limit, double longest = 0) {
    for (int frame = 0; frame < limit && !done(); ++frame) {
        const auto start = SteadyClock::now();
        const double cpuStart = threadMilliseconds();
        engine.runFrame();
        longest = std::max(longest, threadMilliseconds() - cpuStart);
        std::this_thread::sleep_until(start + kFrameInterval);
    }
    return longest;
}

/// Opens each of the heaviest boxes and screens for the first time, and gives the CPU time of the longest frame of
/// the costliest opening: the call that opens it falls in its first frame.
double openHeaviest(Engine& engine, double& opened) {
    double worst = 0;
    for (const Openable& openable : listOpenables()) {
        const double cpuStart = threadMilliseconds();
        openable.open();
        const double call = threadMilliseconds() - cpuStart;
        double longest = runFramesUntil(engine, openable.isShown, kFramesToOpen, call);
        if (!openable.isShown()) {
            logError("%s did not show when opened", openable.name.c_str());
            continue;
        }
        longest = runFramesUntil(engine, [] { return false; }, kFramesShown, longest);
        logInfo("Opening %s of %d windows: %.1f ms", openable.name.c_str(), openable.windows, longest);
        worst = std::max(worst, longest);
        ++opened;
        openable.close();
        const auto isGone = [&openable] { return !openable.isShown() && !UiSystem::getInstance()->isScreenChanging(); };
        runFramesUntil(engine, isGone, kFramesToOpen);
    }
    return worst;
}

/// As the game runs on a phone: on the real clock, each frame drawn in full and shown, and images decoded behind it.
std::optional<LaunchFigures> launchGame(LaunchKind kind, const std::string& deploymentFile,
                                        const std::string& dataFolder, const std::string& recordFile) {
    std::optional<OpenedFiles> opened;
    if (kind == LaunchKind::ListOpenings)
        opened.emplace(std::vector<std::string>{QF_CONTENT_DIR, dataFolder});
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    DesktopApp app({.size = kScreen,
                    .assetsFolder = QF_CONTENT_DIR,
                    .dataFolder = dataFolder,
                    .deploymentFile = deploymentFile,
                    .stubGraphics = kind != LaunchKind::RealGraphics,
                    .keepDecodedPictures = true,
                    .keepParsedFiles = true});
    if (!app.launch())
        return std::nullopt;
    Engine& engine = *Engine::getInstance();
    const auto deadline = SteadyClock::now() + kPatience * (RUNNING_ON_VALGRIND ? kCountedPatienceTimes : 1);
    double longest = 0;
    double longestWall = 0;
    LaunchRecord record;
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
        if (opened) {
            opened->hear(record.windowsByFrame.size());
            record.windowsByFrame.push_back(countBuiltWindows());
            record.waitsByFrame.push_back(waitsSoFar());
        }
        std::this_thread::sleep_until(start + kFrameInterval);
    }
    countToHere();
    LaunchFigures figures = figuresSoFar(longest);
    figures.longestFrameWallMilliseconds = longestWall;
    figures.windowsBuilt = static_cast<double>(countBuiltWindows());
    if (kind == LaunchKind::OpenHeaviest)
        figures.worstOpeningMilliseconds = openHeaviest(engine, figures.opened);
    if (opened) {
        record.openings = opened->take();
        if (record.openings.empty() || record.windowsByFrame.empty() || !writeRecord(recordFile, record))
            return std::nullopt;
    }
    return figures;
}

/// The plain work of a launch, from the record that a ListOpenings launch wrote down.
std::optional<LaunchFigures> runReference(const std::string& recordFile) {
    std::optional<LaunchRecord> record = readRecord(recordFile);
    if (!record) {
        logError("No launch to do again in %s", recordFile.c_str());
        return std::nullopt;
    }
    const auto windows = static_cast<double>(record->windowsByFrame.back());
    ReferenceWork work(std::move(*record), kFrameInterval);
    if (!work.run())
        return std::nullopt;
    countToHere();
    LaunchFigures figures = figuresSoFar(0);
    figures.windowsBuilt = windows;
    return figures;
}

/// Shows only errors, besides those that every launch logs by design. After one, the figures may be those of work
/// that was never done.
struct ErrorSink : ILogSink {
    void write(LogLevel level, const char* line) override {
        if (level == LogLevel::Error && !isLaunchError(line)) {
            std::fprintf(stderr, "error: %s\n", line);
            sawError = true;
        }
    }

    bool sawError = false;
};

int runProbe(int argc, char** argv) {
    constexpr int kArguments = 6;
    if (argc != kArguments) {
        std::fprintf(stderr, "usage: %s KIND DEPLOYMENT DATA FIGURES RECORD\n", argv[0]);
        return EXIT_FAILURE;
    }
    const auto kind = static_cast<LaunchKind>(std::atoi(argv[1]));
    const std::string recordFile = argv[5];
    // The timed launch and its reference run on ordinary pages alike. The huge pages that the heap's room asks for are
    // there or not as the machine's other work leaves its memory, and when they ran short the reference went without
    // them and the launch did not: the reference's faults rose from 6,300 to 21,400 while the launch's stayed at
    // 5,700, and the ratio fell from 0.98 to 0.67.
    if (kind == LaunchKind::StubGraphics || kind == LaunchKind::Reference)
        prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    const auto figures = kind == LaunchKind::EmptyWindow ? showEmptyWindow()
                         : kind == LaunchKind::Reference ? runReference(recordFile)
                                                         : launchGame(kind, argv[2], argv[3], recordFile);
    if (!figures)
        return EXIT_FAILURE;
    std::ofstream result(argv[4]);
    for (const auto field : kFigureFields)
        result << (*figures).*field << ' ';
    result << '\n';
    return EXIT_SUCCESS;
}

} // namespace
} // namespace qf

int main(int argc, char** argv) {
    qf::ErrorSink errors;
    qf::ILogUtil::getInstance()->setSink(&errors);
    const int code = qf::runProbe(argc, argv);
    qf::ILogUtil::getInstance()->setSink(nullptr);
    return errors.sawError ? EXIT_FAILURE : code;
}
