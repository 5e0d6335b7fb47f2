#include "benchmarks/launch/LaunchProbe.h"

#include "base/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace qf {
namespace {

/// The program that runs one launch, built beside this one.
constexpr char kProbeProgram[] = "quillfen-launch-probe";

/// The instruction counter, found on the path, and how it is told where to write. The probe has it write its count
/// once at the lobby, into the file named after this one with kLobbyCount after it; the count that it writes as the
/// process ends, of what ran after the lobby, is left aside.
constexpr char kCounter[] = "valgrind";
constexpr char kCounterTool[] = "--tool=callgrind";
constexpr char kCounterQuiet[] = "--quiet";
constexpr char kCounterOutput[] = "--callgrind-out-file=";
constexpr char kLobbyCount[] = ".1";
/// The line of the count file that holds the instructions of every thread.
constexpr char kTotalsField[] = "totals:";

/// The instructions in a count file, or none when it holds no total.
std::optional<double> readInstructions(const std::string& countFile) {
    std::ifstream counts(countFile);
    for (std::string line; std::getline(counts, line);) {
        if (line.starts_with(kTotalsField))
            return std::strtod(line.c_str() + std::strlen(kTotalsField), nullptr);
    }
    return std::nullopt;
}

} // namespace

RunningLaunch::RunningLaunch(LaunchKind kind, const std::string& deploymentFile, const std::string& dataFolder,
                             Measured measured) {
    // One file of figures for each kind and measure, so that two launches that run side by side write apart.
    const std::string kindArgument = std::to_string(static_cast<int>(kind));
    const bool isCounted = measured == Measured::ByInstructions;
    m_resultFile = dataFolder + ".figures" + kindArgument + (isCounted ? "c" : "");
    // A counted reference does again what a counted launch wrote down. From the record of a launch on the clock, the
    // reference's count came 3.6 % higher once, when that launch ran at a load of 70.
    const std::string recordFile = dataFolder + (isCounted ? ".counted-launch" : ".launch");
    // By its full path, found beside this program, so that a profiler that follows the launch sees the probe.
    std::error_code unknown;
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path() / kProbeProgram).string();
    std::vector<const char*> arguments;
    std::string countOutput;
    if (isCounted) {
        m_countFile = dataFolder + ".count" + kindArgument;
        countOutput = kCounterOutput + m_countFile;
        arguments = {kCounter, kCounterTool, kCounterQuiet, countOutput.c_str()};
        for (const std::string& file : {m_countFile, m_countFile + kLobbyCount})
            std::filesystem::remove(file, unknown);
    }
    arguments.insert(arguments.end(), {program.c_str(), kindArgument.c_str(), deploymentFile.c_str(),
                                       dataFolder.c_str(), m_resultFile.c_str(), recordFile.c_str(), nullptr});
    std::filesystem::remove(m_resultFile, unknown);
    if (const int error =
            posix_spawnp(&m_child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments.data()), environ)) {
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
    for (const auto field : kFigureFields)
        result >> figures.*field;
    // A counted launch that fails is tried again, by a caller that tells of the last failure.
    const auto tell = m_countFile.empty() ? logError : logInfo;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS || !result) {
        tell("A launch failed, with status %d", status);
        return std::nullopt;
    }
    if (!m_countFile.empty()) {
        const std::optional<double> instructions = readInstructions(m_countFile + kLobbyCount);
        if (!instructions) {
            tell("A counted launch wrote no count in %s%s", m_countFile.c_str(), kLobbyCount);
            return std::nullopt;
        }
        figures.instructions = *instructions;
    }
    return figures;
}

std::optional<LaunchFigures> measureLaunch(LaunchKind kind, const std::string& deploymentFile,
                                           const std::string& dataFolder, Measured measured) {
    return RunningLaunch(kind, deploymentFile, dataFolder, measured).finish();
}

} // namespace qf
