#pragma once

#include "base/AtomicFile.h"
#include "base/Digest.h"
#include "loader/FileLoaderEvent.h"
#include "loader/ILoaderBase.h"
#include "loader/Package.h"
#include "net/local/LoaderMessages.h"

namespace qf {

class FileCache;

/// Writes remote files to the external file directory. A file appears under its name only once it is whole.
class FileLoader final : public ILoaderBase {
public:
    FileLoader(int32_t id, FileCache& cache) : m_id(id), m_cache(cache) {}
    ~FileLoader() override { stop(); }

    bool initialize() override { return subscribe(&FileLoader::onDownloadingMsg); }
    void terminate() override;
    bool reset() override { return true; }

    void setRemotePackage(const Package* package) { m_remotePackage = package; }

    /// Joins the download of that remote file if any loader has one.
    bool loadFile(const std::string& localName, const std::string& remoteName, const FileHandler& onLoaded,
                  const FileHandler& onProgress);
    /// Cancels the download, whichever loader has it.
    static bool removeLoadingByRemoteFile(const std::string& remoteName);

private:
    struct Target {
        std::string localName;
        std::string fullPath;
        /// What the package list promises of the file: its MD5 in lower case, empty for none, and its size, -1 for
        /// none. A download that differs is not kept.
        std::string md5;
        int32_t size = -1;
    };

    struct FILE_INFO_tag {
        TransferId transferId;
        FileLoader* loader;
        Target target;
        EventHandlers<FileLoaderEvent> onLoaded;
        EventHandlers<FileLoaderEvent> onProgress;
    };

    bool beginDownloading(const Info& info) override;
    void preDownloading(const Info&) override {}
    size_t downloading(const Info& info, std::string_view bytes) override;
    void progress(const Info& info) override { post(LoadPhase::Progress, info); }
    void postDownloading(Info& info) override;
    void endDownloading(const Info& info) override;
    void post(LoadPhase phase, const Info& info) const;

    bool loadFileFromCache(const std::string& localName, const FileHandler& onLoaded);
    void onDownloadingMsg(const MsgLocFileLoader& message);
    void addToCache(const FileLoaderEvent& file);
    /// The package list's entry for a file that comes from the package's server.
    const Package::FILE_INFO_tag* findListing(const std::string& localName, const std::string& remoteName) const;
    Target targetOf(const std::string& localName, const std::string& remoteName) const;
    bool isLargerThanListed() const;
    bool isAsListed();
    /// Nothing once that transfer has been cancelled, although its file may have been asked for again.
    static std::optional<Target> findTarget(const Info& info);
    static std::optional<FILE_INFO_tag> findEntry(const MsgLocFileLoader& message);

    /// The downloads of all loaders by remote name, from the request until the handlers are told.
    static inline std::map<std::string, FILE_INFO_tag> m_fileInfoMap;
    static inline std::mutex m_fileInfoMutex;
    static inline TransferId m_lastTransferId = 0;

    const int32_t m_id;
    FileCache& m_cache;
    const Package* m_remotePackage = nullptr;

    // The worker's: where the request in its hands goes, and the file of this try once any data has come.
    Target m_target;
    std::optional<AtomicFile> m_file;
    std::optional<Digest> m_fileDigest;
    int64_t m_fileSize = 0;
};

} // namespace qf
