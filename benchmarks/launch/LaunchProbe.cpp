#include "benchmarks/launch/LaunchProbe.h"

#include "base/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace qf {
namespace {

/// The program that runs one launch, built beside this one.
constexpr char kProbeProgram[] = "quillfen-launch-probe";

} // namespace

std::optional<LaunchFigures> measureLaunch(LaunchKind kind, const std::string& deploymentFile,
                                           const std::string& dataFolder) {
    const std::string resultFile = dataFolder + ".figures";
    const std::string recordFile = dataFolder + ".launch";
    std::string kindArgument = std::to_string(static_cast<int>(kind));
    // By its full path, found beside this program, so that a profiler that follows the launch sees the probe.
    std::error_code unknown;
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path() / kProbeProgram).string();
    std::vector<const char*> arguments{program.c_str(),
                                       kindArgument.c_str(),
                                       deploymentFile.c_str(),
                                       dataFolder.c_str(),
                                       resultFile.c_str(),
                                       recordFile.c_str(),
                                       nullptr};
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
          figures.longestFrameWallMilliseconds >> figures.windowsBuilt >> figures.worstOpeningMilliseconds >>
          figures.opened)) {
        logError("A launch failed, with status %d", status);
        return std::nullopt;
    }
    return figures;
}

} // namespace qf
