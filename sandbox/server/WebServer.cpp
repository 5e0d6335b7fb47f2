/*
 * Runs an HTTPS server on loopback whose replies are looked up in a table of routes when each
 * request comes in. A request passes from the library's handler to `serve`, which has `answer`
 * record it and choose a reply under the caller's mutex, and then sends that reply with the mutex
 * released, cut or stalled where the reply says so. Answers meant for one request are tried before
 * the lasting ones. Stalled transfers wait under a mutex of their own until `resume` or the
 * destructor wakes them. The constructor returns once the server is running or the bind has
 * failed, so the port is settled by then.
 */
#include "sandbox/server/WebServer.h"

#include "base/Log.h"

#include <httplib.h>

namespace qf {
namespace {

constexpr char kAddress[] = "127.0.0.1";
constexpr char kContentType[] = "application/octet-stream";
constexpr char kPageType[] = "text/html; charset=utf-8";
constexpr size_t kKeptRequests = 4096;
/// More than a client has workers, so that stalled transfers hold nobody else up.
constexpr size_t kThreads = 8;

bool fits(std::string_view route, std::string_view path) {
    return route.ends_with('*') ? path.starts_with(route.substr(0, route.size() - 1)) : path == route;
}

WebServer::Answer always(WebResponse response) {
    return [response = std::move(response)](const WebRequest&) { return response; };
}

} // namespace

std::string WebRequest::parameter(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? std::string() : found->second;
}

WebServer::WebServer(std::recursive_mutex& mutex)
    : m_certificate("Quillfen sandbox"),
      m_impostorCertificate("Impostor"),
      m_mutex(mutex),
      m_server(std::make_unique<httplib::SSLServer>(m_certificate.getX509(), m_certificate.getKey())) {
    // Runs within each handshake, so `setImpostor` takes effect from the next connection on. The
    // last argument lets the chosen pair override the one that the connection inherits from the
    // context; with 0 OpenSSL would refuse to replace it.
    const auto chooseCertificate = [](SSL* connection, void* self) {
        const auto& server = *static_cast<const WebServer*>(self);
        const Certificate& chosen = server.m_isImpostor ? server.m_impostorCertificate : server.m_certificate;
        return SSL_use_cert_and_key(connection, chosen.getX509(), chosen.getKey(), nullptr, 1);
    };
    SSL_CTX_set_cert_cb(m_server->ssl_context(), chooseCertificate, this);
    // Each connection gets a handshake of its own and one request, so nothing depends on what came before it.
    SSL_CTX_set_num_tickets(m_server->ssl_context(), 0);
    m_server->set_keep_alive_max_count(1);
    m_server->set_tcp_nodelay(true);
    m_server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // Not the library's SO_REUSEPORT, with which two sandboxes could be given one port.
    m_server->set_socket_options([](socket_t) {});

    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        serve(request, response);
    };
    // The pattern takes every path and leaves the choice to `answer`, so a route taught after the
    // start works at once.
    m_server->Get(".*", handler).Post(".*", handler);

    // A failed bind gives a negative port and starts no thread, which is why the destructor asks
    // whether there is one to join.
    m_port = m_server->bind_to_any_port(kAddress);
    if (m_port < 0) {
        logError("sandbox: cannot listen on %s", kAddress);
        return;
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Until then, stopping it would do nothing.
    while (!m_server->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    {
        // The flag must be set before `resume`. A transfer that reached its stall only after the
        // waiters were woken would otherwise wait for ever, and the join below would wait with it.
        const std::scoped_lock lock(m_stallMutex);
        m_isStopping = true;
    }
    resume();
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

std::string WebServer::getHost() const {
    return std::string(kAddress) + ':' + std::to_string(m_port);
}

std::string WebServer::getUrl(std::string_view path) const {
    return "https://" + getHost() + std::string(path);
}

// Answers

void WebServer::on(const std::string& route, Answer answer) {
    // The mutex is recursive because `replace` locks it again, and because an answer, which runs
    // under it, may itself teach another.
    const std::scoped_lock lock(m_mutex);
    if (m_routes.contains(route))
        logError("sandbox: %s has an answer already", route.c_str());
    else
        replace(route, std::move(answer));
}

void WebServer::replace(const std::string& route, Answer answer) {
    const std::scoped_lock lock(m_mutex);
    m_routes[route] = std::move(answer);
}

void WebServer::replace(const std::string& route, WebResponse response) {
    replace(route, always(std::move(response)));
}

void WebServer::once(const std::string& route, Answer answer) {
    const std::scoped_lock lock(m_mutex);
    m_onces.push_back({route, std::move(answer)});
}

void WebServer::once(const std::string& route, WebResponse response) {
    once(route, always(std::move(response)));
}

void WebServer::cutOnce(const std::string& route, size_t bytes) {
    // The usual answer is looked up when the request comes, so a later `replace` still counts. It
    // passes over the answers meant for one request, so none of those is used up here.
    once(route, [this, bytes](const WebRequest& request) {
        WebResponse response = answerAsUsual(request);
        response.cutAfter = bytes;
        return response;
    });
}

void WebServer::stallOnce(const std::string& route, size_t bytes) {
    once(route, [this, bytes](const WebRequest& request) {
        WebResponse response = answerAsUsual(request);
        response.stallAfter = bytes;
        return response;
    });
}

WebResponse WebServer::answer(const WebRequest& request) {
    const std::scoped_lock lock(m_mutex);
    // Recorded before it is answered, so that an answer which calls `received` finds its own
    // request there.
    m_requests.push_back(request);
    if (m_requests.size() > kKeptRequests)
        m_requests.pop_front();

    const auto next = std::ranges::find_if(m_onces, [&](const auto& once) { return fits(once.first, request.path); });
    if (next == m_onces.end())
        return answerAsUsual(request);
    // Taken out of the queue before it runs: an answer that calls `once` changes the deque, which
    // would leave `next` invalid.
    const Answer respond = std::move(next->second);
    m_onces.erase(next);
    return respond(request);
}

WebResponse WebServer::answerAsUsual(const WebRequest& request) {
    if (const auto exact = m_routes.find(request.path); exact != m_routes.end())
        return exact->second(request);
    for (size_t length = request.path.size() + 1; length-- > 0;) {
        if (const auto route = m_routes.find(request.path.substr(0, length) + '*'); route != m_routes.end())
            return route->second(request);
    }
    logError("sandbox: no answer to %s %s", request.method.c_str(), request.path.c_str());
    return {.status = WebResponse::kNotFound};
}

std::vector<WebRequest> WebServer::received(std::string_view route) const {
    const std::scoped_lock lock(m_mutex);
    std::vector<WebRequest> found;
    std::ranges::copy_if(m_requests, std::back_inserter(found),
                         [&](const WebRequest& request) { return fits(route, request.path); });
    return found;
}

void WebServer::forgetRequests() {
    const std::scoped_lock lock(m_mutex);
    m_requests.clear();
}

// Sending

void WebServer::serve(const httplib::Request& request, httplib::Response& response) {
    const WebResponse reply = answer({.method = request.method,
                                      .path = request.path,
                                      .parameters = {request.params.begin(), request.params.end()},
                                      .body = request.body,
                                      .userAgent = request.get_header_value("User-Agent")});
    response.status = reply.status;
    if (!reply.location.empty())
        response.set_header("Location", reply.location);

    const auto clientPort = static_cast<uint16_t>(request.remote_port);
    // With no body there is nothing for a provider to send. The stall then holds the handler
    // itself, and so the whole response with its headers.
    if (reply.body.empty()) {
        if (reply.stallAfter)
            stall(clientPort, 0);
        return;
    }

    // The library calls this after `serve` has returned, so it keeps its own copy of the reply.
    const auto send = [this, reply, clientPort](httplib::DataSink& sink) {
        const std::string_view body =
            std::string_view(reply.body).substr(0, reply.cutAfter.value_or(reply.body.size()));
        // Of 1000 bytes with a stall after 300, 300 go out before the wait and 700 after it. If
        // the reply is also cut after 200, the pause comes at 200, and that is the number to ask
        // `isStalled` for.
        const size_t pause = std::min(reply.stallAfter.value_or(body.size()), body.size());
        const auto write = [&](std::string_view bytes) {
            return bytes.empty() || sink.write(bytes.data(), bytes.size());
        };
        if (!write(body.substr(0, pause)))
            return false;
        if (reply.stallAfter)
            stall(clientPort, pause);
        // False makes the library drop the connection, so a cut reply ends that way even when all
        // its bytes were written.
        return write(body.substr(pause)) && !reply.cutAfter;
    };
    const char* const type = reply.isPage ? kPageType : kContentType;
    if (reply.hasLength) {
        // The length told is the whole body's even when the reply is cut, so the client can see
        // that bytes are missing.
        response.set_content_provider(reply.body.size(), type,
                                      [send](size_t, size_t, httplib::DataSink& sink) { return send(sink); });
    } else {
        response.set_chunked_content_provider(type, [send](size_t, httplib::DataSink& sink) {
            const bool isSent = send(sink);
            // `done` writes the closing chunk. A cut reply goes without it, and so reaches the
            // client as unfinished.
            if (isSent)
                sink.done();
            return isSent;
        });
    }
}

void WebServer::stall(uint16_t clientPort, size_t bytes) {
    std::unique_lock lock(m_stallMutex);
    m_stalls[clientPort] = bytes;
    // Removing the port's entry is the signal to go on. The wait lets go of the mutex meanwhile,
    // so `resume` and `isStalled` can take it.
    m_stallsChanged.wait(lock, [&] { return m_isStopping || !m_stalls.contains(clientPort); });
}

void WebServer::resume() {
    const std::scoped_lock lock(m_stallMutex);
    m_stalls.clear();
    m_stallsChanged.notify_all();
}

bool WebServer::isStalled(uint16_t clientPort, size_t bytes) const {
    const std::scoped_lock lock(m_stallMutex);
    const auto found = m_stalls.find(clientPort);
    return found != m_stalls.end() && found->second == bytes;
}

} // namespace qf
