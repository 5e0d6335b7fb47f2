#include "loader/CurlSession.h"

#include <curl/curl.h>

namespace qf {
namespace {

constexpr long kConnectTimeoutSeconds = 5;
constexpr long kVerifyHostName = 2;
constexpr int kLongestWaitMs = 1000;
/// The key exchanges offered, most wanted first: X25519 costs a small part of the NIST curves' generic arithmetic,
/// which a system's own defaults may put first. The others stay, for a server that takes no X25519.
constexpr char kKeyExchangeGroups[] = "X25519:P-256:P-384:P-521";

size_t writeDataFunc(char* data, size_t size, size_t count, void* transfer) {
    return static_cast<const CurlSession::Transfer*>(transfer)->onData({data, size * count});
}

int progressFunc(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    static_cast<const CurlSession::Transfer*>(transfer)->onProgress(received, total);
    return 0;
}

CURL* createEasyHandle() {
    static const bool isReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return isReady ? curl_easy_init() : nullptr;
}

} // namespace

CurlSession::CurlSession() : m_easy(createEasyHandle()), m_multi(curl_multi_init()) {}

CurlSession::~CurlSession() {
    curl_easy_cleanup(m_easy);
    curl_multi_cleanup(m_multi);
}

bool CurlSession::configure(const Transfer& transfer) {
    bool isAccepted = true;
    const auto set = [&](CURLoption option, auto value) {
        isAccepted &= curl_easy_setopt(m_easy, option, value) == CURLE_OK;
    };
    if (!transfer.userAgent.empty())
        set(CURLOPT_USERAGENT, transfer.userAgent.c_str());
    set(CURLOPT_URL, transfer.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https,sftp,tftp");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, kVerifyHostName);
    set(CURLOPT_SSL_EC_CURVES, kKeyExchangeGroups);
    if (!transfer.caFile.empty()) {
        set(CURLOPT_CAINFO, transfer.caFile.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    set(CURLOPT_TIMEOUT, static_cast<long>(transfer.timeoutSeconds));
    set(CURLOPT_WRITEFUNCTION, writeDataFunc);
    set(CURLOPT_WRITEDATA, &transfer);
    set(CURLOPT_XFERINFOFUNCTION, progressFunc);
    set(CURLOPT_XFERINFODATA, &transfer);
    set(CURLOPT_NOPROGRESS, 0L);
    return isAccepted;
}

int32_t CurlSession::perform(const Transfer& transfer, const std::atomic<bool>& isAborted) {
    CURLcode result = CURLE_FAILED_INIT;
    if (configure(transfer) && curl_multi_add_handle(m_multi, m_easy) == CURLM_OK) {
        int running = 0;
        while (!isAborted && curl_multi_perform(m_multi, &running) == CURLM_OK && running > 0)
            curl_multi_poll(m_multi, nullptr, 0, kLongestWaitMs, nullptr);
        int left = 0;
        const CURLMsg* done = curl_multi_info_read(m_multi, &left);
        result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(m_multi, m_easy);
    }
    curl_easy_reset(m_easy);
    return result;
}

void CurlSession::wake() {
    curl_multi_wakeup(m_multi);
}

uint16_t CurlSession::getLocalPort() const {
    long port = 0;
    curl_easy_getinfo(m_easy, CURLINFO_LOCAL_PORT, &port);
    return port > 0 ? static_cast<uint16_t>(port) : 0;
}

} // namespace qf
