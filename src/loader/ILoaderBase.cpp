#include "loader/ILoaderBase.h"

#include "base/Log.h"
#include "base/UrlBuilder.h"
#include "loader/CurlSession.h"
#include "loader/RetryRules.h"
#include "net/local/LoaderMessages.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

#include <algorithm>
#include <limits>

namespace qf {
namespace {

constexpr char kServerListMark[] = "server_config";
constexpr char kServerListUserAgent[] = "CustomUserAgent/1.0 (Linux)";
constexpr auto kHostSuccess = static_cast<int32_t>(MsgLocAuthResponse::Result::Succeeded);

/// Main thread only.
std::vector<const ILoaderBase*>& liveLoaders() {
    static auto* loaders = new std::vector<const ILoaderBase*>;
    return *loaders;
}

int32_t toCount(int64_t bytes) {
    return static_cast<int32_t>(std::min<int64_t>(bytes, std::numeric_limits<int32_t>::max()));
}

template <class Item>
Item popFront(std::deque<Item>& items) {
    Item first = std::move(items.front());
    items.pop_front();
    return first;
}

} // namespace

ILoaderBase::ILoaderBase() {
    liveLoaders().push_back(this);
}

ILoaderBase::~ILoaderBase() {
    std::erase(liveLoaders(), this);
}

std::vector<ILoaderBase::Traffic> ILoaderBase::getTraffic() {
    std::vector<Traffic> traffic;
    for (const ILoaderBase* loader : liveLoaders()) {
        const std::scoped_lock lock(loader->m_mutex);
        if (loader->m_isRunning)
            traffic.push_back(loader->m_isAborted ? Traffic{} : loader->m_traffic);
    }
    return traffic;
}

// The owner's side

bool ILoaderBase::startDownloading(CurlDownloadingRequest request) {
    const Deployment& deployment = Config::getInstance()->getDeployment();
    const std::scoped_lock lock(m_mutex);
    m_tasks.push_back({std::move(request), deployment.failover, deployment.caFile});
    if (startLoadingThread(&ILoaderBase::loadingThreadFunc))
        return true;
    logError("create loading thread failed");
    return false;
}

bool ILoaderBase::startDownloadingEx(const std::string& url) {
    MsgLocAuthRequest request;
    request.url = url;
    return ISystemUtil::getInstance()->sendLocalMessage(request);
}

bool ILoaderBase::addHostAnswer(HostAnswer answer) {
    const std::scoped_lock lock(m_mutex);
    m_answers.push_back(std::move(answer));
    if (startLoadingThread(&ILoaderBase::loadingSThreadFunc))
        return true;
    logError("create loading Sthread failed");
    return false;
}

bool ILoaderBase::startLoadingThread(void (ILoaderBase::*work)()) {
    // A worker that has cleared the flag never takes the mutex again, so it can be waited for here.
    if (!m_isRunning)
        m_isRunning = m_worker.start([this, work] { (this->*work)(); });
    return m_isRunning;
}

bool ILoaderBase::removeLoadingUrl(std::string_view url) {
    const std::scoped_lock lock(m_mutex);
    const auto found = std::ranges::find_if(m_tasks, [&](const Task& task) { return task.request.url == url; });
    if (found == m_tasks.end())
        return false;
    m_tasks.erase(found);
    return true;
}

void ILoaderBase::abortTransfer(TransferId id) {
    const std::scoped_lock lock(m_mutex);
    if (m_session && m_currentId == id) {
        m_isAborted = true;
        m_session->wake();
    }
}

void ILoaderBase::stop() {
    {
        const std::scoped_lock lock(m_mutex);
        m_isStopped = true;
        m_isAborted = true;
        if (m_session)
            m_session->wake();
    }
    m_worker.join();
}

size_t ILoaderBase::getNumOfTask() const {
    const std::scoped_lock lock(m_mutex);
    return m_tasks.size();
}

bool ILoaderBase::isRunning() const {
    const std::scoped_lock lock(m_mutex);
    return m_isRunning;
}

// The worker of direct transfers

void ILoaderBase::loadingThreadFunc() {
    CurlSession session;
    if (!session)
        logDebug("curl easy init failed");
    while (const std::optional<Task> task = takeTask(session))
        runTask(session, *task);
}

std::optional<ILoaderBase::Task> ILoaderBase::takeTask(CurlSession& session) {
    const std::scoped_lock lock(m_mutex);
    m_isRunning = session && !m_isStopped && !m_tasks.empty();
    m_session = m_isRunning ? &session : nullptr;
    if (!m_isRunning)
        return std::nullopt;
    m_isAborted = false;
    m_currentId = m_tasks.front().request.id;
    return popFront(m_tasks);
}

void ILoaderBase::runTask(CurlSession& session, const Task& task) {
    Info info{.url = task.request.url, .id = task.request.id};
    if (!beginDownloading(info))
        return;
    int triesMade = 0;
    do
        info = runTry(session, task, triesMade++);
    while (!m_isAborted && RetryRules::isTriedAgain(triesMade, task.request.tryLimit, info.result));
    endDownloading(info);
}

ILoaderBase::Info ILoaderBase::runTry(CurlSession& session, const Task& task, int tryIndex) {
    const CurlDownloadingRequest& request = task.request;
    Info info{.url = request.url, .id = request.id};
    preDownloading(info);

    CurlSession::Transfer transfer{.url = RetryRules::urlOfTry(request.url, tryIndex, task.failover),
                                   .caFile = task.caFile,
                                   .timeoutSeconds = request.hasTimeout ? RetryRules::timeoutSecondsOf(tryIndex) : 0,
                                   .stallSeconds = RetryRules::kStallSeconds};
    if (transfer.url.find(kServerListMark) != std::string::npos) {
        transfer.userAgent = kServerListUserAgent;
        logDebug("get user agent=%s", kServerListUserAgent);
    }
    transfer.onData = [&](std::string_view bytes) { return m_isAborted ? 0 : downloading(info, bytes); };
    transfer.onProgress = [&](int64_t received, int64_t total) {
        info.received = toCount(received);
        if (total > 0)
            info.total = toCount(total);
        progress(info);
        setTraffic({session.getLocalPort(), static_cast<size_t>(received)});
    };

    info.result = session.perform(transfer, m_isAborted);
    setTraffic({});
    postDownloading(info);

    const bool hasFailed = info.result != 0;
    const auto log = hasFailed && !m_isAborted ? logError : logDebug;
    log("curl downloading %s, index:%d max:%d timeout:%d result=%d url=%s", hasFailed ? "failed" : "success",
        tryIndex + 1, request.tryLimit, transfer.timeoutSeconds, info.result, redactUrl(transfer.url).c_str());
    return info;
}

void ILoaderBase::setTraffic(Traffic traffic) {
    const std::scoped_lock lock(m_mutex);
    m_traffic = traffic;
}

// The worker of the host's answers

// Started by an answer, it runs while answers are listed, so one that comes in behind another still reaches its waiter,
// and it ends when none is left rather than look for the next one without a pause.
void ILoaderBase::loadingSThreadFunc() {
    while (const std::optional<HostAnswer> answer = takeAnswer())
        runAnswer(*answer);
}

std::optional<ILoaderBase::HostAnswer> ILoaderBase::takeAnswer() {
    const std::scoped_lock lock(m_mutex);
    m_isRunning = !m_isStopped && !m_answers.empty();
    if (!m_isRunning)
        return std::nullopt;
    return popFront(m_answers);
}

void ILoaderBase::runAnswer(const HostAnswer& answer) {
    Info info{.url = answer.url, .result = answer.code == kHostSuccess ? 0 : answer.code};
    if (!beginDownloading(info))
        return;
    preDownloading(info);
    if (info.result == 0) {
        downloading(info, answer.body);
        logDebug("curl downloading success url=%s", redactUrl(info.url).c_str());
        info.received = info.total = 1;
        progress(info);
        postDownloading(info);
    } else {
        logError("curl downloading failed, result=%d, url=%s", info.result, redactUrl(info.url).c_str());
    }
    endDownloading(info);
}

} // namespace qf
