#include "platform/engine/FileUtil_Engine.h"

#include "base/Log.h"

#include <minizip/unzip.h>

#include <filesystem>
#include <fstream>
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

std::unique_ptr<StreamReader> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamsize size = file.tellg();
    if (size < 0)
        return nullptr;
    auto bytes = std::make_unique_for_overwrite<uint8_t[]>(size);
    if (!file.seekg(0).read(reinterpret_cast<char*>(bytes.get()), size))
        return nullptr;
    return std::make_unique<StreamReader>(std::move(bytes), size);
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

void FileUtil_Engine::mount(std::string_view package, std::string_view writableFolder) {
    const bool isArchive = isFile(std::string(package));
    {
        const std::unique_lock lock(m_mountGuard);
        m_packageArchive = isArchive ? package : "";
        m_packagePath = isArchive ? "" : asFolder(package);
        m_writablePath = asFolder(writableFolder);
    }

    std::error_code error;
    if (!m_writablePath.empty())
        fs::create_directories(m_writablePath, error);
    if (error)
        logError("cannot create %s: %s", m_writablePath.c_str(), error.message().c_str());
    IFileUtil::setInstance(this);
}

FileUtil_Engine::Mounted FileUtil_Engine::mounted() const {
    const std::shared_lock lock(m_mountGuard);
    return {m_writablePath, m_packagePath, m_packageArchive};
}

std::optional<std::string> FileUtil_Engine::findOnDisk(const Mounted& mounted, std::string_view path) {
    const std::string name(path);
    if (name.starts_with('/'))
        return isFile(name) ? std::optional(name) : std::nullopt;
    for (const std::string* folder : {&mounted.writablePath, &mounted.packagePath}) {
        if (!folder->empty() && isFile(*folder + name))
            return *folder + name;
    }
    return std::nullopt;
}

bool FileUtil_Engine::isFileExist(std::string_view path) const {
    const Mounted now = mounted();
    return findOnDisk(now, path) ||
           (!now.packageArchive.empty() && openAtEntry(now.packageArchive, kArchiveFolder + std::string(path)));
}

std::unique_ptr<StreamReader> FileUtil_Engine::readFileIntoStream(std::string_view path) {
    const Mounted now = mounted();
    if (const auto fullPath = findOnDisk(now, path))
        return readFile(*fullPath);
    if (now.packageArchive.empty())
        return nullptr;
    return getFileDataFromZip(now.packageArchive, kArchiveFolder + std::string(path));
}

std::unique_ptr<StreamReader> FileUtil_Engine::getFileDataFromZip(std::string_view archivePath,
                                                                  std::string_view entry) {
    const Archive archive =
        openAtEntry(findOnDisk(mounted(), archivePath).value_or(std::string(archivePath)), std::string(entry));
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
