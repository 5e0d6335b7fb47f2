#pragma once

#include "base/IFileUtil.h"

#include <optional>
#include <shared_mutex>

namespace qf {

/// The application's files: those that were packaged with it, and those that it writes or downloads.
/// A relative path is looked for among the written ones first, so that a download replaces a packaged file.
class FileUtil_Engine final : public IFileUtil {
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
    std::unique_ptr<StreamReader> getFileDataFromZip(std::string_view archivePath, std::string_view entry) override;

private:
    /// What is mounted, copied as one, for a thread that may read while another mounts.
    struct Mounted {
        std::string writablePath;
        std::string packagePath;
        std::string packageArchive;
    };

    FileUtil_Engine() = default;
    Mounted mounted() const;
    static std::optional<std::string> findOnDisk(const Mounted& mounted, std::string_view path);

    std::string m_writablePath;
    std::string m_packagePath;
    std::string m_packageArchive;
    mutable std::shared_mutex m_mountGuard;
};

} // namespace qf
