#include "benchmarks/launch/LaunchProbe.h"

#include "base/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace qf {
namespace {

/// The program that runs one launch, built beside this one.
constexpr char kProbeProgram[] = "quillfen-launch-probe";

} // namespace

RunningLaunch::RunningLaunch(LaunchKind kind, const std::string& deploymentFile, const std::string& dataFolder) {
    // One file of figures for each kind, so that two launches that run side by side write apart.
    const std::string kindArgument = std::to_string(static_cast<int>(kind));
    m_resultFile = dataFolder + ".figures" + kindArgument;
    const std::string recordFile = dataFolder + ".launch";
    // By its full path, found beside this program, so that a profiler that follows the launch sees the probe.
    std::error_code unknown;
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path() / kProbeProgram).string();
    std::vector<const char*> arguments{program.c_str(),
                                       kindArgument.c_str(),
                                       deploymentFile.c_str(),
                                       dataFolder.c_str(),
                                       m_resultFile.c_str(),
                                       recordFile.c_str(),
                                       nullptr};
    std::filesystem::remove(m_resultFile, unknown);
    if (const int error =
            posix_spawn(&m_child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments.data()), environ)) {
        logError("Cannot start a launch: %s", std::strerror(error));
        m_child = 0;
    }
}

RunningLaunch::~RunningLaunch() {
    if (m_child)
        waitpid(m_child, nullptr, 0);
}

std::optional<LaunchFigures> RunningLaunch::finish() {
    if (!m_child)
        return std::nullopt;
    int status = 0;
    waitpid(std::exchange(m_child, 0), &status, 0);
    LaunchFigures figures;
    std::ifstream result(m_resultFile);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS ||
        !(result >> figures.cpuSeconds >> figures.peakMegabytes >> figures.longestFrameMilliseconds >>
          figures.longestFrameWallMilliseconds >> figures.windowsBuilt >> figures.worstOpeningMilliseconds >>
          figures.opened)) {
        logError("A launch failed, with status %d", status);
        return std::nullopt;
    }
    return figures;
}

std::optional<LaunchFigures> measureLaunch(LaunchKind kind, const std::string& deploymentFile,
                                           const std::string& dataFolder) {
    return RunningLaunch(kind, deploymentFile, dataFolder).finish();
}

} // namespace qf
