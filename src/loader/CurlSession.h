#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace qf {

/// One worker's use of libcurl: one handle for all its transfers, so that connections are reused. The certificates
/// that a transfer trusts are read once for the whole process, when a first connection needs them, and shared by
/// every session.
class CurlSession {
public:
    struct Transfer {
        std::string url;
        /// Empty for none.
        std::string userAgent;
        /// Empty for the system's certificates.
        std::string caFile;
        /// For the whole transfer; 0 for none.
        int timeoutSeconds = 0;
        /// How long it may go without a byte, as a connection that has died unannounced does; 0 for ever.
        int stallSeconds = 0;
        /// Returns how many bytes it took; fewer than all break the transfer off.
        std::function<size_t(std::string_view bytes)> onData;
        /// The total is 0 while it is not known.
        std::function<void(int64_t received, int64_t total)> onProgress;
    };

    CurlSession();
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    explicit operator bool() const { return m_easy && m_multi; }

    /// Returns libcurl's result code. It gives up as soon as it finds `isAborted` set.
    int32_t perform(const Transfer& transfer, const std::atomic<bool>& isAborted);
    /// Has `perform` look at its flag now. From any thread.
    void wake();
    /// Of the transfer under way, for its callbacks; 0 until it is connected.
    uint16_t getLocalPort() const;

private:
    bool configure(const Transfer& transfer);
    /// Drops the open connections and the TLS sessions kept for resuming, which were checked against other
    /// certificates than `caFile`.
    void trustOnly(const std::string& caFile);

    void* m_easy;
    /// Only so that a transfer that hears nothing can be broken off at once.
    void* m_multi;
    /// Held to replace the multi handle, which `wake` reaches from other threads.
    std::mutex m_multiMutex;
    /// What the connections and sessions that the handles keep were checked against; none before the first transfer.
    std::optional<std::string> m_trustedFile;
};

} // namespace qf
