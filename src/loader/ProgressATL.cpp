#include "loader/ProgressATL.h"

#include "loader/FileLoaderMgr.h"
#include "loader/LoadingQueue.h"

namespace qf {

// SimpleProgressATL

std::unique_ptr<SimpleProgressATL> SimpleProgressATL::createATL(const INFO_tag& info, std::string name) {
    return std::make_unique<SimpleProgressATL>(info, std::move(name));
}

float SimpleProgressATL::getProgress() const {
    return m_info.duration == 0 ? 0 : std::clamp(m_elapsed / m_info.duration, 0.0f, 1.0f);
}

bool SimpleProgressATL::onInternalUpdate(float dt) {
    m_elapsed += dt;
    return m_elapsed < m_info.duration;
}

// ProgressDownloadATL

std::unique_ptr<ProgressDownloadATL> ProgressDownloadATL::createATL(INFO_tag info, std::string name) {
    return std::make_unique<ProgressDownloadATL>(std::move(info), std::move(name));
}

void ProgressDownloadATL::onBegin() {
    m_isLoading = true;
    m_isSuccess = false;
    m_isRefused = false;
    m_remoteName = ResourcePackages::getInstance()->getRemoteUrlForLocalFile(m_info.localName);

    FileLoaderMgr& files = *FileLoaderMgr::getInstance();
    const FileHandler onLoaded(this, &ProgressDownloadATL::onFileLoaded);
    const FileHandler onProgress(this, &ProgressDownloadATL::onFileLoadingProgress);
    if (LoadingQueue* queue = m_info.isQueued ? files.getLoadingQueue(m_info.priority) : nullptr)
        queue->loadFile(m_info.localName, m_remoteName, onLoaded, onProgress);
    else if (!files.loadFile(m_info.localName, m_remoteName, onLoaded, onProgress, m_info.priority))
        m_isLoading = false;
}

void ProgressDownloadATL::onInternalAbort() {
    FileLoaderMgr& files = *FileLoaderMgr::getInstance();
    if (LoadingQueue* queue = m_info.isQueued ? files.getLoadingQueue(m_info.priority) : nullptr)
        queue->removeLoadingByLocalFile(m_info.localName);
    else
        files.removeLoadingByRemoteFile(m_remoteName);
}

void ProgressDownloadATL::onFileLoaded(const FileLoaderEvent& event) {
    m_isLoading = false;
    m_isSuccess = event.isSuccess();
    m_isRefused = event.isRefused();
}

// ProgressBatchDownload

std::unique_ptr<ProgressBatchDownload> ProgressBatchDownload::createATL(INFO_tag info, std::string name) {
    return info.files.empty() ? nullptr : std::make_unique<ProgressBatchDownload>(std::move(info), std::move(name));
}

ProgressBatchDownload::ProgressBatchDownload(INFO_tag info, std::string name)
    : IProgressATL(std::move(name)), m_info(std::move(info)), m_slots(std::max(m_info.numSlots, 0)) {}

float ProgressBatchDownload::getProgress() const {
    if (m_info.files.empty())
        return 1;
    auto done = static_cast<float>(m_info.files.size() - m_pending.size());
    for (const auto& download : m_slots) {
        if (download)
            done -= 1 - download->getProgress();
    }
    return done / static_cast<float>(m_info.files.size());
}

void ProgressBatchDownload::onBegin() {
    m_pending = m_info.files;
    m_failed.clear();
}

void ProgressBatchDownload::onPostUpdate(float) {
    for (auto& slot : m_slots) {
        if (slot || m_pending.empty())
            continue;
        auto download = ProgressDownloadATL::createATL(
            {m_pending.extract(m_pending.begin()).value(), m_info.priority, m_info.isQueued}, "DownloadATL");
        for (const auto& name : {TimeLineEvent::TIME_LINE_SKIP_BEGIN, TimeLineEvent::TIME_LINE_END})
            download->registerEvent(name, this, &ProgressBatchDownload::onProgressDownloadATLSkipBeginOrEnd);
        slot = download.get();
        addSubTimeLine(std::move(download));
    }
}

void ProgressBatchDownload::onProgressDownloadATLSkipBeginOrEnd(const TimeLineEvent& event) {
    const auto slot = std::ranges::find(m_slots, event.getSenderId(), &Handle<ProgressDownloadATL>::getId);
    if (slot == m_slots.end())
        return;
    if (!(*slot)->isSuccess())
        m_failed.insert((*slot)->getLocalName());
    slot->reset();
}

} // namespace qf
