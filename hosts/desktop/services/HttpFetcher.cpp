/*
 * Downloads a URL with libcurl on a thread of its own and queues the outcome as a message. The
 * futures in m_transfers keep the threads tied to the fetcher, and the atomic m_isStopping is the
 * one thing the threads share with it.
 */
#include "hosts/desktop/services/HttpFetcher.h"

#include "net/IMsgMgr.h"
#include "net/local/LoaderMessages.h"

#include <curl/curl.h>

namespace qf {
namespace {

constexpr long kTimeoutSeconds = 30;
constexpr size_t kMaxBodyBytes = 16 * 1024 * 1024;

// Curl takes a return value other than count as a write error and ends the transfer, which is how
// a body over the limit fails. The unnamed size is always 1.
size_t appendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

// Curl ends the transfer when this returns anything but zero.
int abortIfSet(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *static_cast<const std::atomic<bool>*>(flag);
}

std::optional<std::string> get(const std::string& url, const std::string& caFile, const std::atomic<bool>& isStopping) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    if (!curl)
        return std::nullopt;

    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Makes a status of 400 or above a failure, so that an error page is not delivered as a body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for its timeouts, which does not go with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // Progress reports are off by default, and abortIfSet would then not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortIfSet);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &isStopping);
    if (!caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    return curl_easy_perform(curl) == CURLE_OK ? std::optional(std::move(body)) : std::nullopt;
}

} // namespace

HttpFetcher::~HttpFetcher() {
    // Must come before the clearing: the destructor of a std::async future blocks until its thread
    // has ended, and the flag is what shortens that wait.
    m_isStopping = true;
    m_transfers.clear();
}

void HttpFetcher::fetch(std::string url, std::string caFile) {
    // Only finished transfers are dropped, since destroying a running one's future would block the
    // caller.
    std::erase_if(m_transfers, [](const std::future<void>& transfer) {
        return transfer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    m_transfers.push_back(std::async(std::launch::async, [this, url = std::move(url), caFile = std::move(caFile)] {
        auto answer = std::make_unique<MsgLocAuthResponse>();
        answer->url = url;
        if (std::optional<std::string> body = get(url, caFile, m_isStopping)) {
            answer->result = MsgLocAuthResponse::Result::Succeeded;
            answer->body = std::move(*body);
        }
        if (!m_isStopping)
            IMsgMgr::getInstance()->addDispatchMessage(std::move(answer));
    }));
}

} // namespace qf
