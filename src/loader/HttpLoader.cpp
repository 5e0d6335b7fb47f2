#include "loader/HttpLoader.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "net/IMsgMgr.h"

#include <utility>

namespace qf {
namespace {

std::string escapeSpaces(std::string_view url) {
    std::string escaped(url);
    StringUtil::replaceString(escaped, " ", "%20");
    return escaped;
}

} // namespace

void IHttpLoader::terminate() {
    stop();
    unsubscribeAll();
}

void IHttpLoader::removeHandler(const std::string& url, const HttpHandler& handler) {
    const auto load = m_loads.find(url);
    if (load == m_loads.end())
        return;
    load->second.removeFirst(handler);
    if (load->second.isEmpty())
        m_loads.erase(load);
}

bool IHttpLoader::beginDownloading(const Info& info) {
    post(LoadPhase::Started, info);
    return true;
}

size_t IHttpLoader::downloading(const Info&, std::string_view bytes) {
    m_body += bytes;
    return bytes.size();
}

void IHttpLoader::endDownloading(const Info& info) {
    if (isAborted())
        return;
    if (info.result != 0)
        logError("HttpLoader loading failed %d", info.result);
    post(info.result == 0 ? LoadPhase::Succeeded : LoadPhase::Failed, info, std::exchange(m_body, {}));
}

void IHttpLoader::post(LoadPhase phase, const Info& info, std::string body) const {
    auto message = std::make_unique<MsgLocHttpLoader>();
    message->loaderId = m_id;
    message->url = info.url;
    message->response = std::move(body);
    message->phase = phase;
    message->receivedBytes = info.received;
    message->totalBytes = info.total;
    message->errorCode = info.result;
    IMsgMgr::getInstance()->addDispatchMessage(std::move(message));
}

void IHttpLoader::onDownloadingMsg(const MsgLocHttpLoader& message) {
    if (message.loaderId != m_id || !isOutcome(message.phase))
        return;
    if (const auto load = m_loads.extract(message.url)) {
        load.mapped().dispatch(message.phase == LoadPhase::Succeeded ? HttpLoaderEvent::HTTP_LOADER_SUCCESS
                                                                     : HttpLoaderEvent::HTTP_LOADER_FAILED,
                               *this,
                               {.url = message.url,
                                .body = message.response,
                                .received = message.receivedBytes,
                                .total = message.totalBytes,
                                .code = message.errorCode});
    }
}

// HttpLoader

bool HttpLoader::loadHttp(std::string_view url, const HttpHandler& handler, bool hasTimeout, int32_t tryLimit) {
    std::string escaped = escapeSpaces(url);
    addHandler(escaped, handler);
    return startDownloading({.url = std::move(escaped), .hasTimeout = hasTimeout, .tryLimit = tryLimit});
}

bool HttpLoader::unloadHttp(std::string_view url, const HttpHandler& handler) {
    removeHandler(escapeSpaces(url), handler);
    return true;
}

// AsyncHttpLoader

bool AsyncHttpLoader::initialize() {
    return IHttpLoader::initialize() && subscribe(&AsyncHttpLoader::onPickAuthAccountResult);
}

bool AsyncHttpLoader::loadHttp(const std::string& url, const HttpHandler& handler) {
    addHandler(url, handler);
    return startDownloadingEx(url);
}

bool AsyncHttpLoader::unloadHttp(const std::string& url, const HttpHandler& handler) {
    removeHandler(url, handler);
    return true;
}

void AsyncHttpLoader::onPickAuthAccountResult(const MsgLocAuthResponse& answer) {
    addHostAnswer({static_cast<int32_t>(answer.result), answer.url, answer.body});
}

} // namespace qf
