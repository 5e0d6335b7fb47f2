#pragma once

// Timeline steps that say how far they have come. They draw nothing.

#include "loader/FileLoaderEvent.h"
#include "loader/ResourcePackages.h"
#include "timeline/TimeLine.h"

namespace qf {

class IProgressATL : public TimeLine {
public:
    using TimeLine::TimeLine;

    /// From 0 to 1.
    virtual float getProgress() const = 0;
};

/// Lets some time pass.
class SimpleProgressATL final : public IProgressATL {
public:
    struct INFO_tag {
        float duration = 0;
    };

    static std::unique_ptr<SimpleProgressATL> createATL(const INFO_tag& info, std::string name);
    SimpleProgressATL(const INFO_tag& info, std::string name) : IProgressATL(std::move(name)), m_info(info) {}

    float getProgress() const override;

private:
    void onStart() override { m_elapsed = 0; }
    bool onInternalUpdate(float dt) override;

    const INFO_tag m_info;
    float m_elapsed = 0;
};

/// Downloads one resource. It ends on any outcome, and cancels the download when it is aborted.
class ProgressDownloadATL final : public IProgressATL {
public:
    struct INFO_tag {
        std::string localName;
        LOADER_PRIORITY priority = LOADER_PRIORITY::Low;
        /// Through the LoadingQueue of that priority.
        bool isQueued = false;
    };

    static std::unique_ptr<ProgressDownloadATL> createATL(INFO_tag info, std::string name);
    ProgressDownloadATL(INFO_tag info, std::string name) : IProgressATL(std::move(name)), m_info(std::move(info)) {}

    float getProgress() const override { return m_progress; }
    const std::string& getLocalName() const { return m_info.localName; }
    bool isSuccess() const { return m_isSuccess; }
    bool isRefused() const { return m_isRefused; }

private:
    void onBegin() override;
    bool onInternalUpdate(float) override { return m_isLoading; }
    void onInternalAbort() override;
    void onFileLoaded(const FileLoaderEvent& event);
    void onFileLoadingProgress(const FileLoaderEvent& event) { m_progress = event.getFraction(); }

    const INFO_tag m_info;
    std::string m_remoteName;
    float m_progress = 0;
    bool m_isLoading = false;
    bool m_isSuccess = false;
    bool m_isRefused = false;
};

/// Downloads a set of resources in ascending order, a few at a time.
class ProgressBatchDownload final : public IProgressATL {
public:
    struct INFO_tag {
        FileSet files;
        LOADER_PRIORITY priority = LOADER_PRIORITY::Low;
        bool isQueued = false;
        int32_t numSlots = 1;
    };

    /// Null when there are no files.
    static std::unique_ptr<ProgressBatchDownload> createATL(INFO_tag info, std::string name);
    ProgressBatchDownload(INFO_tag info, std::string name);

    float getProgress() const override;
    /// Those that failed or were cancelled so far. They count as finished.
    const FileSet& getFailedFiles() const { return m_failed; }

private:
    void onBegin() override;
    bool onInternalUpdate(float) override { return !m_pending.empty(); }
    void onPostUpdate(float dt) override;
    void onProgressDownloadATLSkipBeginOrEnd(const TimeLineEvent& event);

    const INFO_tag m_info;
    std::vector<Handle<ProgressDownloadATL>> m_slots;
    FileSet m_pending = m_info.files;
    FileSet m_failed;
};

} // namespace qf
