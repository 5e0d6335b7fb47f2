#pragma once

#include "loader/FileLoaderEvent.h"

#include <array>

namespace qf {

class FileCache;
class FileLoader;
class LoadingQueue;
class Package;

/// Fetches remote files into the external file directory, once. Main thread only.
class FileLoaderMgr {
public:
    using LOADER_PRIORITY = qf::LOADER_PRIORITY;
    static constexpr const char* DOWNLOAD_FILE_CACHE = "DownloadFileCache.xml";

    static FileLoaderMgr* getInstance();

    bool initialize();
    /// Breaks off every transfer, and waits for the workers and for the cache's index to be written.
    void terminate();
    void reset() {}

    /// A cached file is answered before this returns. A name that would leave the directory fails.
    bool loadFile(const std::string& localName, const std::string& remoteName, const FileHandler& onLoaded = {},
                  const FileHandler& onProgress = {}, LOADER_PRIORITY priority = LOADER_PRIORITY::Low);
    /// The completion handlers hear of it before this returns. False when there was nothing to cancel.
    bool removeLoadingByRemoteFile(const std::string& remoteName);
    bool isBusy() const;

    bool isFileDownloaded(const std::string& localName);
    /// Downloaded, and with the digest that the remote package gives now. An outdated file is forgotten.
    bool isFileUptoDate(const std::string& localName);
    /// The file itself stays.
    void removeFileFromCache(const std::string& localName);

    // Null unless initialised.
    FileLoader* getWorkingLoader(LOADER_PRIORITY priority) const;
    LoadingQueue* getLoadingQueue(LOADER_PRIORITY priority) const;

    /// The caller keeps it alive, or sets none.
    void setRemotePackage(const Package* package);
    /// Off for the length of a battle, so that the index is written once afterwards.
    void setWriteCacheWhenCacheChanged(bool isOn);

private:
    FileLoaderMgr();
    ~FileLoaderMgr();

    std::unique_ptr<FileCache> m_cache;
    std::array<std::unique_ptr<FileLoader>, 2> m_loaders;
    std::array<std::unique_ptr<LoadingQueue>, 2> m_queues;
    const Package* m_remotePackage = nullptr;
};

} // namespace qf
