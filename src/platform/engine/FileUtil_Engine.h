#pragma once

#include "base/FileChanges.h"
#include "base/IFileUtil.h"
#include "platform/engine/FolderIndex.h"

#include <memory>
#include <optional>
#include <shared_mutex>

namespace qf {

/// The application's files: those that were packaged with it, and those that it writes or downloads.
/// A relative path is looked for among the written ones first, so that a download replaces a packaged file. Which
/// files the writable folder holds is known from its listing and from what the game tells of its own writes there
/// (FileChanges), so that a file that is not there, as most are not, costs no system call; a file that is found is
/// read where it now is, and one that the game writes, renames or removes is seen so at the next read.
class FileUtil_Engine final : public IFileUtil, private FileChanges {
public:
    QF_RTTI(FileUtil_Engine, IFileUtil);

    static FileUtil_Engine* getInstance();

    /// Makes this the IFileUtil in use. `package` is a folder, or a zip archive with a folder "assets".
    /// The writable folder, if any, is created. Threads that read files meanwhile see the old mount or the new one.
    void mount(std::string_view package, std::string_view writableFolder);

    /// Absolute, and ending in a slash; empty when there is none. For the thread that mounts.
    const std::string& getWritablePath() const { return m_writablePath; }
    bool isFileExist(std::string_view path) const;

    std::unique_ptr<StreamReader> readFileIntoStream(std::string_view path) override;
    bool readFileIntoString(std::string& target, std::string_view path) override;
    std::unique_ptr<StreamReader> getFileDataFromZip(std::string_view archivePath, std::string_view entry) override;

private:
    /// What is mounted, never changed once made: a mount makes a new one, and a thread that reads meanwhile keeps
    /// the one that it took.
    struct Mounted {
        std::string writablePath;
        std::string packagePath;
        std::string packageArchive;
        /// Of the writable folder; null when there is none.
        std::shared_ptr<FolderIndex> written;
    };
    using MountedPtr = std::shared_ptr<const Mounted>;

    FileUtil_Engine();
    MountedPtr mounted() const;
    static std::optional<std::string> findOnDisk(const Mounted& mounted, std::string_view path);
    void written(std::string_view path) override;
    void removed(std::string_view path) override;

    std::string m_writablePath;
    MountedPtr m_mounted;
    mutable std::shared_mutex m_mountGuard;
};

} // namespace qf
