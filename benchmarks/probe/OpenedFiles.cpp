/*
 * Records which files and folders a process opens under given folders, and stores that list with
 * per-frame counts as text that can be read back. The constructor sets an inotify watch on each
 * folder and subfolder; hear drains the queued events and files them under a frame number, and
 * take drains once more and hands the list over. The events queue in the kernel between calls, so
 * hear has to run after each frame for an opening to land in the right one.
 */
#include "benchmarks/probe/OpenedFiles.h"

#include "base/Log.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace qf {
namespace {

// A file that is opened and then mapped raises IN_OPEN but no IN_ACCESS, which is how the two ways
// of loading are told apart.
constexpr uint32_t kHeard = IN_OPEN | IN_ACCESS;
/// Room for many events a read: each is a header and its name.
constexpr size_t kEventBytes = 64 * 1024;
constexpr char kFolderMark = 'd';
constexpr char kReadMark = 'r';
constexpr char kMappedMark = 'm';

} // namespace

OpenedFiles::OpenedFiles(const std::vector<std::string>& folders)
    : m_descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_descriptor < 0) {
        logError("Cannot hear the files opened");
        return;
    }
    for (const std::string& folder : folders) {
        watch(folder);
        std::error_code unreadable;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, unreadable)) {
            if (entry.is_directory())
                watch(entry.path().string());
        }
    }
    // Finding the subfolders opened each of them under the watch of the folder above: those openings are this
    // listing's, not the launch's, which must not be told to list them again.
    hear(0);
    // The two go together, since m_lastOpening holds indexes into m_openings.
    m_openings.clear();
    m_lastOpening.clear();
}

OpenedFiles::~OpenedFiles() {
    if (m_descriptor >= 0)
        close(m_descriptor);
}

// A watch covers one folder and not its subfolders, and its events carry only the watch's number,
// so m_folders keeps the path for each number.
void OpenedFiles::watch(const std::string& folder) {
    const int watch = inotify_add_watch(m_descriptor, folder.c_str(), kHeard);
    if (watch < 0)
        logError("Cannot hear the files opened in %s", folder.c_str());
    else
        m_folders[watch] = folder;
}

// The descriptor does not block, so read fails once the queue is empty and ends the loop. With no
// descriptor it fails at once and nothing is recorded.
void OpenedFiles::hear(size_t frame) {
    m_frame = frame;
    alignas(inotify_event) std::array<char, kEventBytes> buffer;
    for (ssize_t length; (length = read(m_descriptor, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(buffer.data() + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
            // Checked before the lookup, because an overflow event carries the watch number -1,
            // which no folder has.
            m_lostSome |= (event.mask & IN_Q_OVERFLOW) != 0;
            const auto folder = m_folders.find(event.wd);
            if (folder == m_folders.end())
                continue;
            // A watched folder's own events come without a name.
            const std::string path = event.len > 0 ? folder->second + '/' + event.name : folder->second;
            if (event.mask & IN_OPEN) {
                // A file opened twice has two entries, and a later read marks the newer one.
                m_lastOpening[path] = m_openings.size();
                m_openings.push_back({.path = path, .isFolder = (event.mask & IN_ISDIR) != 0, .frame = m_frame});
            } else if (const auto opened = m_lastOpening.find(path); opened != m_lastOpening.end()) {
                m_openings[opened->second].wasRead = true;
            }
        }
    }
}

std::vector<Opening> OpenedFiles::take() {
    // Events since the last call count towards the last frame heard, which keeps their number
    // within the frames recorded.
    hear(m_frame);
    if (m_lostSome) {
        logError("The system lost some of the files opened");
        // launchGame takes an empty list as a failed launch, so a partial record is never written.
        return {};
    }
    std::vector<Opening> openings = std::move(m_openings);
    // What was written and renamed or removed since is nothing that a later launch finds.
    std::erase_if(openings, [](const Opening& opening) {
        std::error_code gone;
        return !std::filesystem::exists(opening.path, gone);
    });
    return openings;
}

bool writeRecord(const std::string& file, const LaunchRecord& record) {
    std::ofstream out(file);
    for (const auto* counts : {&record.windowsByFrame, &record.waitsByFrame}) {
        for (const uint64_t count : *counts)
            out << count << ' ';
        out << '\n';
    }
    // The path comes last, as it may hold spaces: a file read in frame 12 gives "r 12 folder/my
    // file".
    for (const Opening& opening : record.openings)
        out << (opening.isFolder  ? kFolderMark
                : opening.wasRead ? kReadMark
                                  : kMappedMark)
            << ' ' << opening.frame << ' ' << opening.path << '\n';
    return static_cast<bool>(out);
}

std::optional<LaunchRecord> readRecord(const std::string& file) {
    std::ifstream in(file);
    LaunchRecord record;
    for (auto* counts : {&record.windowsByFrame, &record.waitsByFrame}) {
        std::string line;
        std::getline(in, line);
        // A stream for each line stops the window counts from running on into the wait counts.
        std::istringstream frames(line);
        for (uint64_t count = 0; frames >> count;)
            counts->push_back(count);
    }
    for (char mark = 0; in >> mark;) {
        Opening& opening = record.openings.emplace_back();
        in >> opening.frame;
        // Drops the single space before the path, which getline would otherwise keep.
        in.ignore();
        std::getline(in, opening.path);
        opening.isFolder = mark == kFolderMark;
        opening.wasRead = mark == kReadMark;
        // With 3 frames recorded, only frames 0 to 2 pass.
        if (!in || opening.path.empty() || opening.frame >= record.windowsByFrame.size())
            return std::nullopt;
    }
    if (record.windowsByFrame.empty() || record.waitsByFrame.size() != record.windowsByFrame.size() ||
        record.openings.empty())
        return std::nullopt;
    return record;
}

} // namespace qf
