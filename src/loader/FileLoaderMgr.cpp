#include "loader/FileLoaderMgr.h"

#include "base/Log.h"
#include "loader/FileCache.h"
#include "loader/FileLoader.h"
#include "loader/LoadingQueue.h"
#include "loader/Package.h"

#include <algorithm>
#include <utility>

namespace qf {

FileLoaderMgr::FileLoaderMgr() = default;
FileLoaderMgr::~FileLoaderMgr() = default;

FileLoaderMgr* FileLoaderMgr::getInstance() {
    static auto* instance = new FileLoaderMgr;
    return instance;
}

bool FileLoaderMgr::initialize() {
    terminate();
    m_cache = std::make_unique<FileCache>();
    m_cache->initialize(DOWNLOAD_FILE_CACHE);
    for (int32_t id = 0; auto& loader : m_loaders) {
        loader = std::make_unique<FileLoader>(id++, *m_cache);
        loader->initialize();
        loader->setRemotePackage(m_remotePackage);
    }
    m_queues = {std::make_unique<LoadingQueue>(LOADER_PRIORITY::Low),
                std::make_unique<LoadingQueue>(LOADER_PRIORITY::High)};
    return true;
}

void FileLoaderMgr::terminate() {
    if (!m_cache)
        return;
    m_queues = {};
    for (auto& loader : m_loaders)
        std::exchange(loader, nullptr)->terminate();
    // What changed since the last save is dropped: the next start finds it out again.
    m_cache = nullptr;
}

bool FileLoaderMgr::loadFile(const std::string& localName, const std::string& remoteName, const FileHandler& onLoaded,
                             const FileHandler& onProgress, LOADER_PRIORITY priority) {
    FileLoader* loader = getWorkingLoader(priority);
    return QF_ASSERT(loader) && loader->loadFile(localName, remoteName, onLoaded, onProgress);
}

bool FileLoaderMgr::removeLoadingByRemoteFile(const std::string& remoteName) {
    return FileLoader::removeLoadingByRemoteFile(remoteName);
}

bool FileLoaderMgr::isBusy() const {
    return std::ranges::any_of(m_loaders, [](const auto& loader) { return loader && loader->isRunning(); });
}

bool FileLoaderMgr::isFileDownloaded(const std::string& localName) {
    return m_cache && m_cache->getCheckedRecord(localName);
}

bool FileLoaderMgr::isFileUptoDate(const std::string& localName) {
    if (!isFileDownloaded(localName))
        return false;
    const Package::FILE_INFO_tag* listed = m_remotePackage ? m_remotePackage->getFileInfo(localName) : nullptr;
    if (!listed || listed->md5 == m_cache->getFileCacheRecord(localName)->md5)
        return true;
    removeFileFromCache(localName);
    return false;
}

void FileLoaderMgr::removeFileFromCache(const std::string& localName) {
    if (m_cache)
        m_cache->removeFileCacheRecord(localName);
}

FileLoader* FileLoaderMgr::getWorkingLoader(LOADER_PRIORITY priority) const {
    const auto& [first, second] = m_loaders;
    if (!first || priority != LOADER_PRIORITY::High || !first->isRunning())
        return first.get();
    return !second->isRunning() || second->getNumOfTask() < first->getNumOfTask() ? second.get() : first.get();
}

LoadingQueue* FileLoaderMgr::getLoadingQueue(LOADER_PRIORITY priority) const {
    return (priority == LOADER_PRIORITY::High ? m_queues.back() : m_queues.front()).get();
}

void FileLoaderMgr::setRemotePackage(const Package* package) {
    m_remotePackage = package;
    for (const auto& loader : m_loaders) {
        if (loader)
            loader->setRemotePackage(package);
    }
}

void FileLoaderMgr::setWriteCacheWhenCacheChanged(bool isOn) {
    if (m_cache)
        m_cache->setWriteCacheFileWhenCacheChange(isOn);
}

} // namespace qf
