#include "loader/LoadingQueue.h"

#include "loader/FileLoaderMgr.h"

#include <utility>

namespace qf {

void LoadingQueue::loadFile(const std::string& localName, const std::string& remoteName, const FileHandler& onLoaded,
                            const FileHandler& onProgress) {
    if (const auto file = std::ranges::find(m_waiting, localName, &LOADING_INFO_tag::localName);
        file != m_waiting.end())
        m_waiting.splice(m_waiting.begin(), m_waiting, file);
    else
        m_waiting.push_front({localName, remoteName});
    m_waiting.front().onLoaded.add(onLoaded);
    m_waiting.front().onProgress.add(onProgress);
    loadNext();
}

void LoadingQueue::loadNext() {
    // A cached file ends inside loadFile; the loop goes on from there, so a long run of them does not nest.
    if (std::exchange(m_isStarting, true))
        return;
    while (!m_current && !m_waiting.empty()) {
        const LOADING_INFO_tag file = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_current = file;
        FileLoaderMgr::getInstance()->loadFile(file.localName, file.remoteName, {this, &LoadingQueue::onFileLoaded},
                                               {this, &LoadingQueue::onFileLoadingProgress}, m_priority);
    }
    m_isStarting = false;
}

void LoadingQueue::removeLoadingByLocalFile(const std::string& localName) {
    const auto waiting = std::ranges::find(m_waiting, localName, &LOADING_INFO_tag::localName);
    if (m_current && m_current->localName == localName) {
        cancelCurrent();
    } else if (waiting != m_waiting.end()) {
        dispatchCanceledEvent(*waiting);
        m_waiting.erase(waiting);
    }
    loadNext();
}

void LoadingQueue::stopLoadingPendingFiles() {
    cancelCurrent();
    for (const LOADING_INFO_tag& file : std::exchange(m_waiting, {}))
        dispatchCanceledEvent(file);
}

void LoadingQueue::cancelCurrent() {
    if (!m_current)
        return;
    const bool wasCancelling = std::exchange(m_isCancelling, true);
    FileLoaderMgr::getInstance()->removeLoadingByRemoteFile(std::string(m_current->remoteName));
    m_isCancelling = wasCancelling;
}

void LoadingQueue::onFileLoaded(const FileLoaderEvent& event) {
    if (const auto file = std::exchange(m_current, std::nullopt))
        dispatchLoadedEvent(*file, event);
    // A file cancelled by another caller of the downloads must not leave the waiting files stranded.
    if (!event.is(FileLoaderEvent::FILE_LOADER_CANCELED) || !m_isCancelling)
        loadNext();
}

void LoadingQueue::onFileLoadingProgress(const FileLoaderEvent& event) {
    // The progress of a file that has just been cancelled may still be on its way.
    if (m_current && m_current->remoteName == event.remoteName)
        dispatchProgressEvent(*m_current, event);
}

void LoadingQueue::dispatchLoadedEvent(const LOADING_INFO_tag& file, const FileLoaderEvent& event) const {
    for (const auto& name : {FileLoaderEvent::FILE_LOADER_SUCCESS, FileLoaderEvent::FILE_LOADER_FAILED,
                             FileLoaderEvent::FILE_LOADER_CANCELED}) {
        if (event.is(name))
            file.onLoaded.dispatch(name, *this, event);
    }
}

void LoadingQueue::dispatchProgressEvent(const LOADING_INFO_tag& file, const FileLoaderEvent& event) const {
    const bool isStart = event.is(FileLoaderEvent::FILE_LOADER_START);
    file.onProgress.dispatch(isStart ? FileLoaderEvent::FILE_LOADER_START : FileLoaderEvent::FILE_LOADER_PROGRESS,
                             *this, event);
}

void LoadingQueue::dispatchCanceledEvent(const LOADING_INFO_tag& file) const {
    file.onLoaded.dispatch(FileLoaderEvent::FILE_LOADER_CANCELED, *this,
                           {.localName = file.localName, .remoteName = file.remoteName, .total = 0});
}

} // namespace qf
