/*
 * Requests a set of files from FileLoaderMgr and counts their results until all have ended. Files
 * are added while the batch is idle, startDownload requests them, and onLoadFileEvent feeds the
 * shared tally from their events. A file's result goes to the handlers it was added with, progress
 * and the end to the batch's own listeners. A complete batch takes files again only after reset.
 */
#include "loader/BatchLoader.h"

#include "base/Log.h"
#include "loader/FileLoaderMgr.h"
#include "platform/edition/Config.h"

#include <utility>

namespace qf {

bool BatchLoader::addFile(std::string localName, std::string remoteName, const Handler& onEnded) {
    if (m_state != State::Idle)
        return false;
    m_files.push_back({std::move(localName), std::move(remoteName), onEnded});
    return true;
}

bool BatchLoader::addFile(const std::string& localName, const Handler& onEnded) {
    return addFile(localName, Config::getInstance()->endpoints().getCdn() + localName, onEnded);
}

bool BatchLoader::startDownload() {
    if (m_state != State::Idle)
        return false;
    m_state = State::Downloading;
    m_run = std::make_unique<IEventDispatcher>();
    // One handler is passed for both parameters, so onLoadFileEvent tells progress from results by
    // the event's name.
    const FileHandler handler(m_run.get(), [this](const FileLoaderEvent& event) { onLoadFileEvent(event); });
    for (const ADD_FILE_INFO_tag& file : m_files)
        FileLoaderMgr::getInstance()->loadFile(file.localName, file.remoteName, handler, handler,
                                               LOADER_PRIORITY::High);
    // Without files no event would come to end the batch, so it completes here, as a success: 0 of
    // 0.
    if (m_files.empty())
        notifyDownloadComplete();
    return true;
}

void BatchLoader::reset() {
    // Goes first, so that any event caused by the cancellations below finds no receiver and cannot
    // count in the cleared tally.
    m_run.reset();
    m_tally = {};
    m_state = State::Idle;
    for (const ADD_FILE_INFO_tag& file : std::exchange(m_files, {}))
        FileLoaderMgr::getInstance()->removeLoadingByRemoteFile(file.remoteName);
}

void BatchLoader::onLoadFileEvent(const FileLoaderEvent& event) {
    if (event.is(FileLoaderEvent::FILE_LOADER_START) || event.is(FileLoaderEvent::FILE_LOADER_CANCELED))
        return;
    // Taken before this event is counted: when the last of four files succeeds after three others,
    // it is 3 / 4, not 1.
    m_tally.fraction = static_cast<float>(m_tally.succeeded) / static_cast<float>(m_files.size());
    if (event.is(FileLoaderEvent::FILE_LOADER_PROGRESS))
        return notifyDownloadProgress(event.localName, m_tally.fraction);

    ++m_tally.finished;
    if (event.isSuccess())
        ++m_tally.succeeded;
    m_tally.lastCode = event.code;
    logDebug("last loading result %d", event.code);
    notifyLoadingComplete(event.localName, event.isSuccess(), event.code);
    // Failures count as finished too: with three files and one failure, finished reaches 3 while
    // succeeded stays at 2, and the batch completes with its success flag false.
    if (m_tally.finished == m_files.size())
        notifyDownloadComplete();
}

void BatchLoader::notifyDownloadProgress(const std::string& localName, float fraction) {
    dispatchEvent(BatchLoaderEvent::DOWNLOAD_PROGRESS, {.localFile = localName, .progress = fraction});
}

void BatchLoader::notifyLoadingComplete(const std::string& localName, bool isSuccess, int32_t code) const {
    EventHandlers<BatchLoaderEvent> handlers;
    for (const ADD_FILE_INFO_tag& file : m_files) {
        if (file.localName == localName)
            handlers.add(file.onEnded);
    }
    handlers.dispatch(isSuccess ? BatchLoaderEvent::LOAD_FILE_SUCCESS : BatchLoaderEvent::LOAD_FILE_FAILED, *this,
                      {.localFile = localName, .failedCode = code});
}

void BatchLoader::notifyDownloadComplete() {
    m_state = State::Complete;
    logDebug("last loading complete %d", m_tally.lastCode);
    dispatchEvent(BatchLoaderEvent::DOWNLOAD_COMPLETE, {.progress = 1,
                                                        .isAllFilesDownloadingSuccess = isAllFilesDownloadingSuccess(),
                                                        .failedCode = m_tally.lastCode});
}

} // namespace qf
