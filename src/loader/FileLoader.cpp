#include "loader/FileLoader.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "loader/FileCache.h"
#include "net/IMsgMgr.h"
#include "platform/system/ISystemUtil.h"

#include <curl/curl.h>

namespace qf {

using Handlers = EventHandlers<FileLoaderEvent>;

namespace {

constexpr int32_t kNotAsListed = FileLoaderEvent::kNotAsListed;
static_assert(kNotAsListed == CURLE_BAD_CONTENT_ENCODING);
constexpr size_t kMd5Digits = 32;

/// A package list's MD5 text in lower case, or nothing when it is not one that a file can be checked against.
std::string md5Of(const std::string& listed) {
    const bool isDigest =
        listed.size() == kMd5Digits && listed.find_first_not_of("0123456789abcdefABCDEF") == listed.npos;
    return isDigest ? StringUtil::tolower(listed) : std::string();
}

} // namespace

void FileLoader::terminate() {
    stop();
    unsubscribeAll();
    const std::scoped_lock lock(m_fileInfoMutex);
    std::erase_if(m_fileInfoMap, [this](const auto& entry) { return entry.second.loader == this; });
}

// Requests

bool FileLoader::loadFile(const std::string& localName, const std::string& remoteName, const FileHandler& onLoaded,
                          const FileHandler& onProgress) {
    if (!isSafeLocalName(localName)) {
        logError("refused to download to \"%s\"", localName.c_str());
        Handlers(onLoaded).dispatch(FileLoaderEvent::FILE_LOADER_FAILED, *this,
                                    {.localName = localName, .remoteName = remoteName, .code = CURLE_WRITE_ERROR});
        return false;
    }
    if (loadFileFromCache(localName, onLoaded))
        return true;

    const Target target = targetOf(localName, remoteName);
    const TransferId id = ++m_lastTransferId;
    {
        const std::scoped_lock lock(m_fileInfoMutex);
        const auto [entry, isNew] = m_fileInfoMap.try_emplace(remoteName, FILE_INFO_tag{id, this, target});
        entry->second.onLoaded.add(onLoaded);
        entry->second.onProgress.add(onProgress);
        if (!isNew)
            return true;
    }
    return startDownloading({.url = remoteName, .id = id});
}

/// A caller that waits for nothing is answered by the record alone; the file's presence is looked at only when
/// someone is to be told where it is.
bool FileLoader::loadFileFromCache(const std::string& localName, const FileHandler& onLoaded) {
    if (!m_cache.getFileCacheRecord(localName))
        return false;
    if (!onLoaded)
        return true;
    const FileCacheRecord* record = m_cache.getCheckedRecord(localName);
    if (!record)
        return false;
    Handlers(onLoaded).invoke(FileLoaderEvent::FILE_LOADER_SUCCESS, *this,
                              {.localName = record->localName,
                               .fullPath = record->fullPath,
                               .remoteName = record->remoteName,
                               .received = record->size,
                               .total = record->size,
                               .code = record->code});
    return true;
}

bool FileLoader::removeLoadingByRemoteFile(const std::string& remoteName) {
    std::unique_lock lock(m_fileInfoMutex);
    const auto entry = m_fileInfoMap.extract(remoteName);
    lock.unlock();
    if (!entry)
        return false;

    const FILE_INFO_tag& file = entry.mapped();
    if (!file.loader->removeLoadingUrl(entry.key()))
        file.loader->abortTransfer(file.transferId);
    file.onLoaded.invoke(FileLoaderEvent::FILE_LOADER_CANCELED, *file.loader,
                         {.localName = file.target.localName, .remoteName = entry.key(), .total = 0});
    return true;
}

// The worker's steps

std::optional<FileLoader::Target> FileLoader::findTarget(const Info& info) {
    const std::scoped_lock lock(m_fileInfoMutex);
    const auto entry = m_fileInfoMap.find(info.url);
    if (entry == m_fileInfoMap.end() || entry->second.transferId != info.id)
        return std::nullopt;
    return entry->second.target;
}

bool FileLoader::beginDownloading(const Info& info) {
    const std::optional<Target> target = findTarget(info);
    if (!target)
        return false;
    m_target = *target;
    ISystemUtil::getInstance()->makeDir(StringUtil::getFileDir(m_target.fullPath));
    post(LoadPhase::Started, info);
    return true;
}

size_t FileLoader::downloading(const Info&, std::string_view bytes) {
    if (bytes.empty())
        return 0;
    m_fileSize += static_cast<int64_t>(bytes.size());
    if (isLargerThanListed())
        return 0; // Stops a server that sends more than the file before it fills the storage.
    if (!m_file) {
        m_file.emplace(m_target.fullPath);
        m_fileDigest.emplace(Digest::Algorithm::Md5);
    }
    if (!m_file->write(bytes))
        return 0;
    if (!m_target.md5.empty())
        m_fileDigest->update(asBytes(bytes));
    return bytes.size();
}

bool FileLoader::isLargerThanListed() const {
    return m_target.size >= 0 && m_fileSize > m_target.size;
}

bool FileLoader::isAsListed() {
    if (m_target.size >= 0 && m_fileSize != m_target.size)
        return false;
    return m_target.md5.empty() || toHexString(m_fileDigest->final()) == m_target.md5;
}

void FileLoader::postDownloading(Info& info) {
    if (isLargerThanListed()) {
        info.result = kNotAsListed;
    } else if (info.result == CURLE_OK) {
        if (isAborted())
            info.result = CURLE_ABORTED_BY_CALLBACK;
        else if (!m_file)
            info.result = CURLE_GOT_NOTHING;
        else if (!isAsListed())
            info.result = kNotAsListed;
        else if (!m_file->commit())
            info.result = CURLE_WRITE_ERROR;
    }
    m_file.reset();
    m_fileSize = 0;
}

void FileLoader::endDownloading(const Info& info) {
    post(info.result == CURLE_OK ? LoadPhase::Succeeded : LoadPhase::Failed, info);
}

void FileLoader::post(LoadPhase phase, const Info& info) const {
    auto message = std::make_unique<MsgLocFileLoader>();
    message->loaderId = m_id;
    message->localName = m_target.localName;
    message->fullPath = m_target.fullPath;
    message->url = info.url;
    message->phase = phase;
    message->receivedBytes = info.received;
    message->totalBytes = info.total;
    message->errorCode = info.result;
    message->transferId = info.id;
    IMsgMgr::getInstance()->addDispatchMessage(std::move(message));
}

// What the worker reports

/// An outcome takes the entry out of the map.
std::optional<FileLoader::FILE_INFO_tag> FileLoader::findEntry(const MsgLocFileLoader& message) {
    const std::scoped_lock lock(m_fileInfoMutex);
    const auto entry = m_fileInfoMap.find(message.url);
    if (entry == m_fileInfoMap.end() || entry->second.transferId != message.transferId)
        return std::nullopt;
    return isOutcome(message.phase) ? m_fileInfoMap.extract(entry).mapped() : entry->second;
}

void FileLoader::onDownloadingMsg(const MsgLocFileLoader& message) {
    const std::optional<FILE_INFO_tag> file = message.loaderId == m_id ? findEntry(message) : std::nullopt;
    if (!file)
        return;
    const FileLoaderEvent event{.localName = message.localName,
                                .fullPath = message.fullPath,
                                .remoteName = message.url,
                                .received = message.receivedBytes,
                                .total = message.totalBytes,
                                .code = message.errorCode};
    switch (message.phase) {
    case LoadPhase::Started: return file->onProgress.dispatch(FileLoaderEvent::FILE_LOADER_START, *this, event);
    case LoadPhase::Progress: return file->onProgress.dispatch(FileLoaderEvent::FILE_LOADER_PROGRESS, *this, event);
    case LoadPhase::Failed: return file->onLoaded.dispatch(FileLoaderEvent::FILE_LOADER_FAILED, *this, event);
    case LoadPhase::Succeeded:
        addToCache(event);
        return file->onLoaded.dispatch(FileLoaderEvent::FILE_LOADER_SUCCESS, *this, event);
    }
}

const Package::FILE_INFO_tag* FileLoader::findListing(const std::string& localName,
                                                      const std::string& remoteName) const {
    const bool isFromPackage = m_remotePackage && m_remotePackage->isRemoteFileInPackage(remoteName);
    return isFromPackage ? m_remotePackage->getFileInfo(localName) : nullptr;
}

FileLoader::Target FileLoader::targetOf(const std::string& localName, const std::string& remoteName) const {
    Target target{localName, ISystemUtil::getInstance()->getExternalFileDir() + localName};
    if (const Package::FILE_INFO_tag* listed = findListing(localName, remoteName)) {
        target.md5 = md5Of(listed->md5);
        target.size = listed->size;
    }
    return target;
}

void FileLoader::addToCache(const FileLoaderEvent& file) {
    const Package::FILE_INFO_tag* listed = findListing(file.localName, file.remoteName);
    m_cache.addFileCacheRecord({.localName = file.localName,
                                .remoteName = file.remoteName,
                                .fullPath = file.fullPath,
                                .md5 = listed ? listed->md5 : "",
                                .size = file.total,
                                .code = file.code,
                                .isChecked = true});
}

} // namespace qf
