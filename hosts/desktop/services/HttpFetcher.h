#pragma once

#include <atomic>
#include <future>
#include <string>
#include <vector>

namespace qf {

/// Carries out the HTTP requests that the game leaves to its host, each on a thread of its own,
/// and queues a MsgLocAuthResponse for each.
class HttpFetcher {
public:
    /// Cuts the transfers short and waits for them.
    ~HttpFetcher();

    /// Certificates are verified against `caFile`, or the system's authorities when that is empty.
    void fetch(std::string url, std::string caFile);

private:
    std::atomic<bool> m_isStopping = false;
    std::vector<std::future<void>> m_transfers;
};

} // namespace qf
