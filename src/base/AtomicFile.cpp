#include "base/AtomicFile.h"

#include "base/FileChanges.h"
#include "base/FileLayer.h"
#include "base/StringBuilder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <utility>

namespace qf {
namespace {

/// Hands out the first temporary name that no writer holds. What a killed process left behind is thus overwritten
/// by the next attempt, instead of piling up.
class TemporaryNames {
public:
    static TemporaryNames& get() {
        static auto* names = new TemporaryNames; // Files are still written while statics are destroyed.
        return *names;
    }

    std::string claim(std::string_view path) {
        const std::lock_guard lock(m_mutex);
        for (int number = 0;; ++number) {
            if (const auto [name, isFree] = m_claimed.insert(formatText("#0.#1.tmp", path, number)); isFree)
                return *name;
        }
    }

    void release(const std::string& name) {
        const std::lock_guard lock(m_mutex);
        m_claimed.erase(name);
    }

private:
    std::mutex m_mutex;
    std::set<std::string> m_claimed;
};

} // namespace

AtomicFile::AtomicFile(std::string path)
    : m_path(std::move(path)),
      m_temporaryPath(TemporaryNames::get().claim(m_path)),
      m_descriptor(FileLayer::getInstance()->open(m_temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                                                  S_IRUSR | S_IWUSR)) {}

AtomicFile::~AtomicFile() {
    close();
    ::unlink(m_temporaryPath.c_str());
    TemporaryNames::get().release(m_temporaryPath);
}

bool AtomicFile::write(std::string_view bytes) {
    while (isOpen() && !bytes.empty()) {
        const ssize_t written = FileLayer::getInstance()->write(m_descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            close();
    }
    return isOpen();
}

bool AtomicFile::commit() {
    const bool isSynced = isOpen() && FileLayer::getInstance()->fsync(m_descriptor) == 0;
    if (!close() || !isSynced || FileLayer::getInstance()->rename(m_temporaryPath.c_str(), m_path.c_str()) != 0)
        return false;
    FileChanges::tellWritten(m_path);
    return true;
}

bool AtomicFile::close() {
    return isOpen() && FileLayer::getInstance()->close(std::exchange(m_descriptor, -1)) == 0;
}

bool writeFileAtomically(const std::string& path, std::string_view contents) {
    AtomicFile file(path);
    return file.write(contents) && file.commit();
}

namespace {

/// Reads a file to its end into the room that `makeRoom(size, kept)` gives, which keeps the first `kept` bytes read,
/// and tells how many it read, or nothing if it failed. A file of known size is read into room of that size, in
/// one call: no growth by doubling, whose copies touch fresh memory twice over, and no small reads. A file that
/// tells no size, as those of /proc, is read to its end in chunks.
template <class MakeRoom>
std::optional<size_t> readToEnd(const std::string& path, MakeRoom makeRoom) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status{};
    const bool isSized = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0;
    constexpr size_t kChunk = 64 * 1024;
    size_t room = isSized ? static_cast<size_t>(status.st_size) : kChunk;
    char* bytes = makeRoom(room, 0);
    size_t done = 0;
    bool hasFailed = false;
    while (!isSized || done < room) {
        if (done == room) {
            room = done + kChunk;
            bytes = makeRoom(room, done);
        }
        const ssize_t count = ::read(descriptor, bytes + done, room - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            hasFailed = count < 0;
            break;
        }
        done += static_cast<size_t>(count);
    }
    ::close(descriptor);
    if (hasFailed)
        return std::nullopt;
    return done;
}

} // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    std::string contents;
    const std::optional<size_t> size = readToEnd(path, [&contents](size_t room, size_t /*kept*/) {
        contents.resize(room);
        return contents.data();
    });
    if (!size)
        return std::nullopt;
    contents.resize(*size);
    return contents;
}

std::optional<FileBytes> readFileBytes(const std::string& path) {
    FileBytes contents;
    const std::optional<size_t> size =
        readToEnd(path, [&contents](size_t room, size_t kept) { return contents.makeRoom(room, kept); });
    if (!size)
        return std::nullopt;
    contents.shrink(*size);
    return contents;
}

} // namespace qf
