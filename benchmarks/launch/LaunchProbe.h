#pragma once

#include <sys/types.h>

#include <array>
#include <optional>
#include <string>

namespace qf {

/// What one launch is made of. Each runs in a process of its own, so that its memory and its CPU time are its own.
enum class LaunchKind {
    /// An off-screen window that shows nothing: what any game pays before it draws.
    EmptyWindow,
    /// The game with its GL calls stubbed out.
    StubGraphics,
    /// The game, drawing off screen.
    RealGraphics,
    /// The game with GL stubbed, which once in the lobby opens the heaviest boxes and screens one after another.
    OpenHeaviest,
    /// The game with GL stubbed, which writes down, frame by frame, the files and folders that it opened on the way
    /// to the lobby and how many windows it had built, for the reference.
    ListOpenings,
    /// No game: the plain work of the launch that ListOpenings wrote down (ReferenceWork).
    Reference,
};

struct LaunchFigures {
    /// User and system time of all of its threads, from the start of the process to the lobby.
    double cpuSeconds = 0;
    double peakMegabytes = 0;
    /// The main thread's CPU time in its longest frame.
    double longestFrameMilliseconds = 0;
    double longestFrameWallMilliseconds = 0;
    /// Made on the way to the lobby.
    double windowsBuilt = 0;
    /// Of OpenHeaviest: the main thread's CPU time in the longest frame of the costliest first opening.
    double worstOpeningMilliseconds = 0;
    /// Of OpenHeaviest: how many boxes and screens it opened.
    double opened = 0;
    /// Of a counted launch: the instructions that its threads ran from the start of the process to the lobby.
    double instructions = 0;
};

/// The figures that the probe writes, in the order in which the bench reads them.
constexpr std::array kFigureFields{&LaunchFigures::cpuSeconds,
                                   &LaunchFigures::peakMegabytes,
                                   &LaunchFigures::longestFrameMilliseconds,
                                   &LaunchFigures::longestFrameWallMilliseconds,
                                   &LaunchFigures::windowsBuilt,
                                   &LaunchFigures::worstOpeningMilliseconds,
                                   &LaunchFigures::opened};

/// How a launch is measured: on the machine's own clocks, or under an instruction counter, which runs it some fifty
/// times slower and counts the same instructions whatever else the machine is doing.
enum class Measured { OnTheClock, ByInstructions };

/// A launch in a process of its own, from its start until `finish` has waited for it.
class RunningLaunch {
public:
    /// Starts quillfen-launch-probe, the program built beside this one, to launch the game against the servers of the
    /// deployment file, keeping its data in `dataFolder`, until the lobby shows. What ListOpenings writes down is kept
    /// beside the data folder, for the references that follow and are measured alike. A launch of each kind may run
    /// beside one of another.
    RunningLaunch(LaunchKind kind, const std::string& deploymentFile, const std::string& dataFolder,
                  Measured measured = Measured::OnTheClock);
    RunningLaunch(const RunningLaunch&) = delete;
    RunningLaunch& operator=(const RunningLaunch&) = delete;
    /// Waits for a launch that was not finished.
    ~RunningLaunch();

    /// Waits for the launch to end. Null, with the reason logged, if it did not reach the lobby: as an error, but for
    /// a counted launch, which may be tried again.
    std::optional<LaunchFigures> finish();

private:
    std::string m_resultFile;
    /// Of a launch measured ByInstructions: what the counter wrote at the lobby.
    std::string m_countFile;
    /// 0 once waited for, or when it could not start.
    pid_t m_child = 0;
};

/// Runs one launch to its end.
std::optional<LaunchFigures> measureLaunch(LaunchKind kind, const std::string& deploymentFile,
                                           const std::string& dataFolder, Measured measured = Measured::OnTheClock);

} // namespace qf
