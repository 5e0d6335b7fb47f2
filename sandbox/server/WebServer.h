#pragma once

#include "sandbox/server/Certificate.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

namespace qf {

struct WebRequest {
    std::string method;
    /// Decoded, and without the query.
    std::string path;
    /// Of the query and of a form body, decoded.
    std::map<std::string, std::string, std::less<>> parameters;
    std::string body;
    std::string userAgent;

    /// Empty when there is none.
    std::string parameter(std::string_view name) const;
};

struct WebResponse {
    static constexpr int kOk = 200;
    static constexpr int kFound = 302;
    static constexpr int kNotFound = 404;
    static constexpr int kUnavailable = 503;

    std::string body;
    int status = kOk;
    /// A page that a browser shows, rather than a file that the game reads.
    bool isPage = false;
    /// For a redirect.
    std::string location;
    /// Whether the size is told ahead.
    bool hasLength = true;
    /// The server hangs up after so many bytes of the body.
    std::optional<size_t> cutAfter;
    /// The server falls silent after so many bytes of the body, until `resume`.
    std::optional<size_t> stallAfter;
};

/// The sandbox's account, configuration and content hosts in one: real HTTPS on loopback, on a port chosen at start.
///
///     web.on("/public/getUserInfoById", [](const WebRequest& request) { return WebResponse{infoOf(request)}; });
///
/// A route is a path, or the beginning of one followed by "*"; the longest that fits is taken.
/// Answers run on the server's threads, under the mutex that it was given.
class WebServer {
public:
    using Answer = std::function<WebResponse(const WebRequest&)>;

    /// Listens at once, and logs an error for any request until it is taught an answer.
    explicit WebServer(std::recursive_mutex& mutex);
    ~WebServer();

    /// "127.0.0.1:port"
    std::string getHost() const;
    std::string getUrl(std::string_view path) const;
    /// For the client to trust.
    std::string getCertificatePem() const { return m_certificate.toPem(); }

    /// Teaches an answer. A second answer to the same route is an error.
    void on(const std::string& route, Answer answer);
    /// Overrides an answer from now on.
    void replace(const std::string& route, Answer answer);
    void replace(const std::string& route, WebResponse response);
    /// Overrides the answer to the next such request only. Several are used in the order given.
    void once(const std::string& route, Answer answer);
    void once(const std::string& route, WebResponse response);
    /// The next such request gets the answer that it would have got, but only so many bytes of it.
    void cutOnce(const std::string& route, size_t bytes);
    void stallOnce(const std::string& route, size_t bytes);
    /// Lets every stalled transfer go on.
    void resume();
    /// Presents a certificate that the client was not told to trust.
    void setImpostor(bool isImpostor) { m_isImpostor = isImpostor; }

    /// The latest requests that fit the route, oldest first.
    std::vector<WebRequest> received(std::string_view route = "*") const;
    void forgetRequests();

    /// Whether the client at that port waits for `resume`, having been sent just so many bytes.
    bool isStalled(uint16_t clientPort, size_t bytes) const;

private:
    WebResponse answer(const WebRequest& request);
    WebResponse answerAsUsual(const WebRequest& request);
    void serve(const httplib::Request& request, httplib::Response& response);
    void stall(uint16_t clientPort, size_t bytes);

    const Certificate m_certificate;
    const Certificate m_impostorCertificate;
    std::atomic<bool> m_isImpostor = false;

    std::recursive_mutex& m_mutex;
    std::map<std::string, Answer> m_routes;
    std::deque<std::pair<std::string, Answer>> m_onces;
    std::deque<WebRequest> m_requests;

    mutable std::mutex m_stallMutex;
    std::condition_variable m_stallsChanged;
    /// The bytes sent, by the client's port.
    std::map<uint16_t, size_t> m_stalls;
    bool m_isStopping = false;

    std::unique_ptr<httplib::SSLServer> m_server;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace qf
