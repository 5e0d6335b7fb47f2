#pragma once

#include "loader/FileLoaderEvent.h"

#include <list>
#include <optional>

namespace qf {

/// Downloads files one at a time, the newest request first. Its handlers always run in a later UI update.
class LoadingQueue final : public IEventDispatcher {
public:
    QF_RTTI(LoadingQueue, IEventDispatcher);

    explicit LoadingQueue(LOADER_PRIORITY priority) : m_priority(priority) {}
    ~LoadingQueue() override { stopLoadingPendingFiles(); }

    /// A file that is waiting already moves to the front.
    void loadFile(const std::string& localName, const std::string& remoteName, const FileHandler& onLoaded = {},
                  const FileHandler& onProgress = {});
    void removeLoadingByLocalFile(const std::string& localName);
    void stopLoadingPendingFiles();

private:
    struct LOADING_INFO_tag {
        std::string localName;
        std::string remoteName;
        EventHandlers<FileLoaderEvent> onLoaded;
        EventHandlers<FileLoaderEvent> onProgress;
    };

    void loadNext();
    void cancelCurrent();
    void onFileLoaded(const FileLoaderEvent& event);
    void onFileLoadingProgress(const FileLoaderEvent& event);
    void dispatchLoadedEvent(const LOADING_INFO_tag& file, const FileLoaderEvent& event) const;
    void dispatchProgressEvent(const LOADING_INFO_tag& file, const FileLoaderEvent& event) const;
    void dispatchCanceledEvent(const LOADING_INFO_tag& file) const;

    std::list<LOADING_INFO_tag> m_waiting;
    std::optional<LOADING_INFO_tag> m_current;
    const LOADER_PRIORITY m_priority;
    bool m_isStarting = false;
    /// Set while the queue cancels its own current file, which then decides itself whether the next one starts.
    bool m_isCancelling = false;
};

} // namespace qf
