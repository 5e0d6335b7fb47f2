#pragma once

#include "loader/FileLoaderEvent.h"

namespace qf {

/// The first two names go to the batch's listeners, the others to the handler that a file was added with.
struct BatchLoaderEvent : Event<BatchLoaderEvent> {
    QF_EVENT(DOWNLOAD_PROGRESS);
    QF_EVENT(DOWNLOAD_COMPLETE);
    QF_EVENT(LOAD_FILE_SUCCESS);
    QF_EVENT(LOAD_FILE_FAILED);

    std::string localFile;
    float progress = 0;
    bool isAllFilesDownloadingSuccess = false;
    /// In DOWNLOAD_COMPLETE, that of the file that ended last.
    int32_t failedCode = 0;
};

/// Downloads a set of files together, and reports on the set as a whole.
class BatchLoader final : public IEventDispatcher {
public:
    QF_RTTI(BatchLoader, IEventDispatcher);
    using Handler = EventHandler<BatchLoaderEvent>;

    // These fail once the batch has been started, until it is reset.
    bool addFile(std::string localName, std::string remoteName, const Handler& onEnded = {});
    /// From the root of the content server.
    bool addFile(const std::string& localName, const Handler& onEnded = {});
    bool startDownload();

    /// Cancels the downloads and forgets the files.
    void reset();

    bool isDownloading() const { return m_state == State::Downloading; }
    /// The share of the files that had succeeded before the latest event.
    float getDownloadingPercent() const { return m_tally.fraction; }
    size_t getNumFiles() const { return m_files.size(); }
    size_t getNumDownloadedFiles() const { return m_tally.succeeded; }
    bool isAllFilesDownloadingSuccess() const { return m_tally.succeeded == m_files.size(); }

private:
    enum class State { Idle, Downloading, Complete };

    struct ADD_FILE_INFO_tag {
        std::string localName;
        std::string remoteName;
        Handler onEnded;
    };

    struct Tally {
        size_t succeeded = 0;
        size_t finished = 0;
        float fraction = 0;
        int32_t lastCode = 0;
    };

    void onLoadFileEvent(const FileLoaderEvent& event);
    void notifyDownloadProgress(const std::string& localName, float fraction);
    void notifyLoadingComplete(const std::string& localName, bool isSuccess, int32_t code) const;
    void notifyDownloadComplete();

    std::vector<ADD_FILE_INFO_tag> m_files;
    Tally m_tally;
    State m_state = State::Idle;
    /// Stands for the batch in its requests, so that events already queued for an earlier run find nobody.
    std::unique_ptr<IEventDispatcher> m_run;
};

} // namespace qf
