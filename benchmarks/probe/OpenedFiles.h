#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qf {

/// One opening of a file or folder by this process, as the system told of it.
struct Opening {
    std::string path;
    bool isFolder = false;
    /// Whether anything was read from the file through a read call, not only through a mapping.
    bool wasRead = false;
    /// The launch's frame in which it was heard of, counted from 0.
    size_t frame = 0;
};

/// What a launch did on its way to the lobby, frame by frame, for the reference to do again at the same pace.
struct LaunchRecord {
    /// How many windows the launch had built by the end of each of its frames.
    std::vector<uint64_t> windowsByFrame;
    /// How many times, by the end of each of its frames, the launch's threads had waited and been woken again.
    std::vector<uint64_t> waitsByFrame;
    std::vector<Opening> openings;
};

/// Hears, from the system, every file and folder that this process opens within the folders given and their
/// subfolders, from its construction on. It asks nothing of the code that opens them.
class OpenedFiles {
public:
    explicit OpenedFiles(const std::vector<std::string>& folders);
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;
    ~OpenedFiles();

    /// Takes in what the system has told so far, as of `frame`. Called at the end of each frame, lest its queue of
    /// events overflow.
    void hear(size_t frame);
    /// Each opening so far, in order, repeats kept, of files that are still there. Empty, with the reason logged,
    /// when the system lost some.
    std::vector<Opening> take();

private:
    void watch(const std::string& folder);

    std::vector<Opening> m_openings;
    /// The last opening of each path, which a read that follows belongs to.
    std::map<std::string, size_t> m_lastOpening;
    bool m_lostSome = false;
    size_t m_frame = 0;

    int m_descriptor = -1;
    /// The folder of each watch, by its number.
    std::map<int, std::string> m_folders;
};

/// Writes the record: a line with the windows built by the end of each frame, one with the waits, then the openings,
/// one a line.
bool writeRecord(const std::string& file, const LaunchRecord& record);
/// Reads what writeRecord wrote. None when the file is missing or damaged.
std::optional<LaunchRecord> readRecord(const std::string& file);

} // namespace qf
