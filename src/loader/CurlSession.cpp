#include "loader/CurlSession.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>
#include <sys/stat.h>

#include <map>
#include <tuple>
#include <utility>

namespace qf {
namespace {

constexpr long kConnectTimeoutSeconds = 5;
constexpr long kVerifyHostName = 2;
/// A transfer slower than this, in bytes a second, for its stall time has stalled.
constexpr long kLeastBytesPerSecond = 1;
constexpr int kLongestWaitMs = 1000;
/// The key exchanges offered, most wanted first: X25519 costs a small part of the NIST curves' generic arithmetic,
/// which a system's own defaults may put first. The others stay, for a server that takes no X25519.
constexpr char kKeyExchangeGroups[] = "X25519:P-256:P-384:P-521";
/// As libcurl checks a chain by itself: the trusted certificates before those the server sends, and an intermediate
/// certificate that is trusted ends the chain.
constexpr unsigned long kChainFlags = X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN;

/// The certificates trusted by the transfers that name one CA file, or the system's, each read when a first
/// connection needs them and kept for the next, since reading a list costs more than a handshake. A file that has been
/// replaced since is read anew.
class TrustedCertificates {
public:
    static TrustedCertificates& getInstance() {
        static auto* instance = new TrustedCertificates; // Connections may still be made while statics are destroyed.
        return *instance;
    }

    /// A reference of the caller's own; null when the list cannot be read, which is tried again the next time.
    X509_STORE* take(const std::string& caFile, CURL* easy) {
        const char* file = caFile.c_str();
        const char* folder = nullptr;
        // The system's list is where libcurl itself would look for it.
        if (caFile.empty() && (curl_easy_getinfo(easy, CURLINFO_CAINFO, &file) != CURLE_OK ||
                               curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder) != CURLE_OK))
            return nullptr;
        const Version version = versionOf(file);
        const std::scoped_lock lock(m_mutex);
        Store& kept = m_stores[caFile];
        if (!kept.store || kept.version != version) {
            X509_STORE_free(std::exchange(kept.store, read(file, folder)));
            kept.version = version;
        }
        return kept.store && X509_STORE_up_ref(kept.store) ? kept.store : nullptr;
    }

private:
    /// Tells a file from the one that replaces it: where it is, its size and when it was written.
    using Version = std::tuple<dev_t, ino_t, off_t, int64_t, int64_t>;
    struct Store {
        X509_STORE* store = nullptr;
        Version version;
    };

    TrustedCertificates() = default;

    static Version versionOf(const char* file) {
        struct stat status{};
        if (!file || stat(file, &status) != 0)
            return {};
        return {status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    }

    static X509_STORE* read(const char* file, const char* folder) {
        X509_STORE* store = X509_STORE_new();
        if (store && (!file || X509_STORE_load_file(store, file)) && (!folder || X509_STORE_load_path(store, folder)) &&
            X509_STORE_set_flags(store, kChainFlags))
            return store;
        X509_STORE_free(store);
        ERR_clear_error(); // Nothing of it is left for the next failure that libcurl reports.
        return nullptr;
    }

    std::mutex m_mutex;
    std::map<std::string, Store> m_stores;
};

/// Gives each new TLS connection the certificates that its transfer trusts, in place of the empty store that libcurl
/// leaves it, having been named no CA file of its own.
CURLcode trustCertificates(CURL* easy, void* context, void* transfer) {
    const std::string& caFile = static_cast<const CurlSession::Transfer*>(transfer)->caFile;
    X509_STORE* store = TrustedCertificates::getInstance().take(caFile, easy);
    if (!store)
        return CURLE_SSL_CACERT_BADFILE;
    SSL_CTX_set_cert_store(static_cast<SSL_CTX*>(context), store);
    return CURLE_OK;
}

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

void CurlSession::trustOnly(const std::string& caFile) {
    if (m_trustedFile == caFile)
        return;
    if (m_trustedFile) {
        // libcurl tells connections and sessions apart by the CA file named, and none is named to it.
        curl_easy_cleanup(m_easy);
        m_easy = curl_easy_init();
        const std::scoped_lock lock(m_multiMutex);
        curl_multi_cleanup(m_multi);
        m_multi = curl_multi_init();
    }
    m_trustedFile = caFile;
}

bool CurlSession::configure(const Transfer& transfer) {
    trustOnly(transfer.caFile);
    if (!*this)
        return false;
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
    // The certificates come from the shared store alone: libcurl reads no file of its own, nor keeps its copy.
    set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    set(CURLOPT_CA_CACHE_TIMEOUT, 0L);
    set(CURLOPT_SSL_CTX_FUNCTION, trustCertificates);
    set(CURLOPT_SSL_CTX_DATA, &transfer);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    set(CURLOPT_TIMEOUT, static_cast<long>(transfer.timeoutSeconds));
    if (transfer.stallSeconds > 0) {
        set(CURLOPT_LOW_SPEED_LIMIT, kLeastBytesPerSecond);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(transfer.stallSeconds));
    }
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
    if (m_easy)
        curl_easy_reset(m_easy);
    return result;
}

void CurlSession::wake() {
    const std::scoped_lock lock(m_multiMutex);
    curl_multi_wakeup(m_multi);
}

uint16_t CurlSession::getLocalPort() const {
    long port = 0;
    curl_easy_getinfo(m_easy, CURLINFO_LOCAL_PORT, &port);
    return port > 0 ? static_cast<uint16_t>(port) : 0;
}

} // namespace qf
