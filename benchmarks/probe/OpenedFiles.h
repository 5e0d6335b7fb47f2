#pragma once

#include <map>
#include <string>
#include <vector>

namespace qf {

/// One opening of a file or folder by this process, as the system told of it.
struct Opening {
    std::string path;
    bool isFolder = false;
    /// Whether anything was read from the file through a read call, not only through a mapping.
    bool wasRead = false;
};

/// Hears, from the system, every file and folder that this process opens within the folders given and their
/// subfolders, from its construction on. It asks nothing of the code that opens them.
class OpenedFiles {
public:
    explicit OpenedFiles(const std::vector<std::string>& folders);
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;
    ~OpenedFiles();

    /// Takes in what the system has told so far. Called often, as each frame, lest its queue of events overflow.
    void hear();
    /// Each opening so far, in order, repeats kept, of files that are still there. Empty, with the reason logged,
    /// when the system lost some.
    std::vector<Opening> take();

private:
    void watch(const std::string& folder);

    std::vector<Opening> m_openings;
    /// The last opening of each path, which a read that follows belongs to.
    std::map<std::string, size_t> m_lastOpening;
    bool m_lostSome = false;

    int m_descriptor = -1;
    /// The folder of each watch, by its number.
    std::map<int, std::string> m_folders;
};

/// Writes the openings, one a line, after a first line with `objects`: what the reference that reads them builds.
bool writeOpenings(const std::string& file, double objects, const std::vector<Opening>& openings);
/// Reads what writeOpenings wrote. False when the file is missing or damaged.
bool readOpenings(const std::string& file, double& objects, std::vector<Opening>& openings);

} // namespace qf
