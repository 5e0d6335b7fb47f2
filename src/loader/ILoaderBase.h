#pragma once

#include "loader/WorkerThread.h"
#include "net/IMsgHandler.h"
#include "platform/edition/Deployment.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace qf {

class CurlSession;

/// Runs requests one after another on a worker thread, which exists only while there are any. A subclass turns the six
/// steps of a request into local messages, and calls `stop` before it is destroyed.
class ILoaderBase : public IMsgHandler {
public:
    QF_RTTI(ILoaderBase, IMsgHandler);

    /// Tells apart two transfers of one address.
    using TransferId = uint64_t;

    struct CurlDownloadingRequest {
        std::string url;
        bool hasTimeout = false;
        /// With none, only time-outs are tried again.
        int32_t tryLimit = 0;
        TransferId id = 0;
    };

    /// How far a worker has got with its try, for a test that must wait for it.
    struct Traffic {
        /// 0 unless it is connected, and means to stay so.
        uint16_t localPort = 0;
        size_t bytesReceived = 0;
    };

    ILoaderBase();
    ~ILoaderBase() override;

    /// One for each loader that may still post a message.
    static std::vector<Traffic> getTraffic();

    /// False when no worker could be started; the request then waits for the next call.
    bool startDownloading(CurlDownloadingRequest request);
    /// Withdraws the first such request that the worker has not taken yet.
    bool removeLoadingUrl(std::string_view url);
    /// Breaks off the request in the worker's hands, if it is this one.
    void abortTransfer(TransferId id);
    /// Breaks off the work for good, and waits for the worker.
    void stop();

    size_t getNumOfTask() const;
    bool isRunning() const;

protected:
    struct CURL_DOWNLOADING_INFO_tag {
        /// As it was requested, never with an alternate host.
        std::string url;
        TransferId id = 0;
        int32_t total = -1;
        int32_t received = 0;
        /// libcurl's code for the try that has just ended.
        int32_t result = 0;
    };
    using Info = CURL_DOWNLOADING_INFO_tag;

    struct HostAnswer {
        int32_t code = 0;
        std::string url;
        std::string body;
    };

    // The steps, all on the worker's thread.

    /// Before the first try. False drops the request.
    virtual bool beginDownloading(const Info& info) = 0;
    virtual void preDownloading(const Info& info) = 0;
    /// Returns how many bytes it took; fewer than all fail the try.
    virtual size_t downloading(const Info& info, std::string_view bytes) = 0;
    virtual void progress(const Info& info) = 0;
    /// After every try, which it may still declare a failure.
    virtual void postDownloading(Info& info) = 0;
    /// After the last try.
    virtual void endDownloading(const Info& info) = 0;

    /// Asks the host to carry out the request.
    bool startDownloadingEx(const std::string& url);
    /// Has the worker run the host's answer through the steps. A loader takes either these or requests.
    bool addHostAnswer(HostAnswer answer);

    bool isAborted() const { return m_isAborted; }

private:
    /// A request, with what the worker must not read from Config.
    struct Task {
        CurlDownloadingRequest request;
        Deployment::Failover failover;
        std::string caFile;
    };

    /// With the mutex held.
    bool startLoadingThread(void (ILoaderBase::*work)());
    void loadingThreadFunc();
    void loadingSThreadFunc();
    std::optional<Task> takeTask(CurlSession& session);
    std::optional<HostAnswer> takeAnswer();
    void runTask(CurlSession& session, const Task& task);
    Info runTry(CurlSession& session, const Task& task, int tryIndex);
    void runAnswer(const HostAnswer& answer);
    void setTraffic(Traffic traffic);

    mutable std::mutex m_mutex;
    std::deque<Task> m_tasks;
    std::deque<HostAnswer> m_answers;
    bool m_isRunning = false;
    bool m_isStopped = false;
    /// The session and the id of the request in the worker's hands, if there is one.
    CurlSession* m_session = nullptr;
    TransferId m_currentId = 0;
    std::atomic<bool> m_isAborted = false;
    Traffic m_traffic;
    WorkerThread m_worker;
};

} // namespace qf
