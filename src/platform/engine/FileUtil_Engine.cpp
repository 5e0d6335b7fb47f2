#include "platform/engine/FileUtil_Engine.h"

#include "base/Log.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>

namespace qf {
namespace {

namespace fs = std::filesystem;

constexpr char kArchiveFolder[] = "assets/";
/// An archive only claims the size of an entry; no file of the game comes near this.
constexpr size_t kMaxEntrySize = 256 * 1024 * 1024;

using Archive = std::unique_ptr<void, decltype(&unzClose)>;

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string asFolder(std::string_view path) {
    std::error_code ignored;
    return path.empty() ? std::string() : (fs::absolute(path, ignored) / "").string();
}

/// What a look for a file on disk came to.
enum class DiskRead { Read, Failed, Absent };

/// A file open for reading, closed when this goes.
class OpenFile {
public:
    explicit OpenFile(const std::string& path) : m_descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }

    /// The size of a regular file; none for a folder or anything else.
    std::optional<size_t> regularSize() const {
        struct stat status{};
        if (::fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        return static_cast<size_t>(status.st_size);
    }

    /// Fills the room to its end, as a file of that size does; false when the file turns out shorter.
    bool readAll(uint8_t* room, size_t size) const {
        for (size_t done = 0; done < size;) {
            const ssize_t count = ::read(m_descriptor, room + done, size - done);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return false;
            done += static_cast<size_t>(count);
        }
        return true;
    }

private:
    int m_descriptor;
};

/// Reads the file at a full path through `take(size)`, which gives room for the whole file. Opened straight away
/// rather than looked at first: one system call where a look and an open made two, and no moment between them in
/// which the file could change. None when the path is not there or is not a regular file, as for a folder; a file
/// that cannot be opened or read fails, since the next folder's file must not stand in for it.
template <class Take>
std::optional<DiskRead> readAt(const std::string& fullPath, Take& take) {
    const OpenFile file(fullPath);
    if (!file.isOpen()) {
        const int reason = errno;
        if (reason != ENOENT && reason != ENOTDIR && isFile(fullPath))
            return DiskRead::Failed;
        return std::nullopt;
    }
    const std::optional<size_t> size = file.regularSize();
    if (!size)
        return std::nullopt;
    return file.readAll(take(*size), *size) ? DiskRead::Read : DiskRead::Failed;
}

/// A folder to look in, and what is known of its files; an empty one is left out.
struct Place {
    const std::string& folder;
    const FolderIndex* index;

    bool mayHold(std::string_view path) const { return !folder.empty() && (!index || index->mayHold(path)); }
};

/// An absolute path as it stands, a relative one in each folder in turn, those that cannot hold it left out.
template <class Take>
DiskRead readFromDisk(std::initializer_list<Place> places, std::string_view path, Take take) {
    if (path.starts_with('/'))
        return readAt(std::string(path), take).value_or(DiskRead::Absent);
    std::string fullPath;
    size_t longest = 0;
    for (const Place& place : places)
        longest = std::max(longest, place.folder.size());
    // Room for the longest at once, rather than for the folder and then again for the path.
    fullPath.reserve(longest + path.size());
    for (const Place& place : places) {
        if (!place.mayHold(path))
            continue;
        fullPath.assign(place.folder).append(path);
        if (const auto read = readAt(fullPath, take))
            return *read;
    }
    return DiskRead::Absent;
}

/// The archive, positioned at the entry; null when either is missing.
Archive openAtEntry(const std::string& path, const std::string& entry) {
    constexpr int kCaseSensitive = 1;
    Archive archive(unzOpen64(path.c_str()), unzClose);
    if (archive && unzLocateFile(archive.get(), entry.c_str(), kCaseSensitive) != UNZ_OK)
        archive.reset();
    return archive;
}

} // namespace

FileUtil_Engine* FileUtil_Engine::getInstance() {
    // Never destroyed: worker threads may read until the process is gone.
    static auto* const instance = new FileUtil_Engine;
    return instance;
}

FileUtil_Engine::FileUtil_Engine() : m_mounted(std::make_shared<const Mounted>()) {
    FileChanges::setListener(this);
}

void FileUtil_Engine::mount(std::string_view package, std::string_view writableFolder) {
    const bool isArchive = isFile(std::string(package));
    std::string writablePath = asFolder(writableFolder);
    std::error_code error;
    if (!writablePath.empty())
        fs::create_directories(writablePath, error);
    if (error)
        logError("cannot create %s: %s", writablePath.c_str(), error.message().c_str());
    // Made before its index, which must not take a folder still to be made for one that holds nothing.
    auto index = writablePath.empty() ? nullptr : std::make_shared<FolderIndex>(writablePath);
    auto next = std::make_shared<const Mounted>(Mounted{.writablePath = std::move(writablePath),
                                                        .packagePath = isArchive ? "" : asFolder(package),
                                                        .packageArchive = isArchive ? std::string(package) : "",
                                                        .written = std::move(index)});
    m_writablePath = next->writablePath;
    {
        const std::unique_lock lock(m_mountGuard);
        m_mounted = std::move(next);
    }
    IFileUtil::setInstance(this);
}

FileUtil_Engine::MountedPtr FileUtil_Engine::mounted() const {
    const std::shared_lock lock(m_mountGuard);
    return m_mounted;
}

std::optional<std::string> FileUtil_Engine::findOnDisk(const Mounted& mounted, std::string_view path) {
    const std::string name(path);
    if (name.starts_with('/'))
        return isFile(name) ? std::optional(name) : std::nullopt;
    for (const Place place :
         {Place{mounted.writablePath, mounted.written.get()}, Place{mounted.packagePath, nullptr}}) {
        if (place.mayHold(name) && isFile(place.folder + name))
            return place.folder + name;
    }
    return std::nullopt;
}

void FileUtil_Engine::written(std::string_view path) {
    if (const MountedPtr now = mounted(); now->written)
        now->written->written(path);
}

void FileUtil_Engine::removed(std::string_view path) {
    if (const MountedPtr now = mounted(); now->written)
        now->written->removed(path);
}

bool FileUtil_Engine::isFileExist(std::string_view path) const {
    const MountedPtr now = mounted();
    return findOnDisk(*now, path) ||
           (!now->packageArchive.empty() && openAtEntry(now->packageArchive, kArchiveFolder + std::string(path)));
}

std::unique_ptr<StreamReader> FileUtil_Engine::readFileIntoStream(std::string_view path) {
    const MountedPtr now = mounted();
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
    const auto take = [&](size_t fileSize) {
        size = fileSize;
        bytes = std::make_unique_for_overwrite<uint8_t[]>(fileSize);
        return bytes.get();
    };
    switch (readFromDisk({{now->writablePath, now->written.get()}, {now->packagePath, nullptr}}, path, take)) {
    case DiskRead::Read: return std::make_unique<StreamReader>(std::move(bytes), size);
    case DiskRead::Failed: return nullptr;
    case DiskRead::Absent: break;
    }
    if (now->packageArchive.empty())
        return nullptr;
    return getFileDataFromZip(now->packageArchive, kArchiveFolder + std::string(path));
}

bool FileUtil_Engine::readFileIntoString(std::string& target, std::string_view path) {
    const MountedPtr now = mounted();
    std::string text;
    const auto take = [&text](size_t fileSize) {
        text.resize(fileSize);
        return reinterpret_cast<uint8_t*>(text.data());
    };
    switch (readFromDisk({{now->writablePath, now->written.get()}, {now->packagePath, nullptr}}, path, take)) {
    case DiskRead::Read: target = std::move(text); return true;
    case DiskRead::Failed: return false;
    case DiskRead::Absent: break;
    }
    const auto entry = now->packageArchive.empty()
                           ? nullptr
                           : getFileDataFromZip(now->packageArchive, kArchiveFolder + std::string(path));
    if (!entry)
        return false;
    target.assign(reinterpret_cast<const char*>(entry->getBuffer()), entry->getSize());
    return true;
}

std::unique_ptr<StreamReader> FileUtil_Engine::getFileDataFromZip(std::string_view archivePath,
                                                                  std::string_view entry) {
    const Archive archive =
        openAtEntry(findOnDisk(*mounted(), archivePath).value_or(std::string(archivePath)), std::string(entry));
    unz_file_info64 info{};
    if (!archive || unzGetCurrentFileInfo64(archive.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.uncompressed_size > kMaxEntrySize || unzOpenCurrentFile(archive.get()) != UNZ_OK)
        return nullptr;

    const auto size = static_cast<int>(info.uncompressed_size);
    auto bytes = std::make_unique_for_overwrite<uint8_t[]>(size);
    const bool complete = unzReadCurrentFile(archive.get(), bytes.get(), size) == size;
    const bool intact = unzCloseCurrentFile(archive.get()) == UNZ_OK;
    return complete && intact ? std::make_unique<StreamReader>(std::move(bytes), size) : nullptr;
}

} // namespace qf
