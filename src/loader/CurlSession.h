#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace qf {

/// One worker's use of libcurl: one handle for all its transfers, so that connections are reused.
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

    void* m_easy;
    /// Only so that a transfer that hears nothing can be broken off at once.
    void* m_multi;
};

} // namespace qf
