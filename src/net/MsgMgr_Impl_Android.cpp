#include "net/MsgMgr_Impl_Android.h"

#include "base/Log.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <cerrno>

namespace qf {
namespace {

constexpr size_t kReceiveBlockSize = 1024;
constexpr int kToleratedResets = 9;
/// A send holds the main thread. A server that takes nothing for this long counts as gone.
constexpr int kSendPatienceMs = 10'000;
constexpr int kSendError = -1;

int pollThroughSignals(std::span<pollfd> watched, int timeoutMs) {
    int ready = 0;
    do
        ready = poll(watched.data(), watched.size(), timeoutMs);
    while (ready < 0 && errno == EINTR);
    return ready;
}

bool becomesWritable(int socket) {
    pollfd watched[] = {{socket, POLLOUT}};
    return pollThroughSignals(watched, kSendPatienceMs) > 0;
}

uint16_t localPortOf(int socket) {
    static_assert(offsetof(sockaddr_in, sin_port) == offsetof(sockaddr_in6, sin6_port));
    sockaddr_in6 address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin6_port);
}

} // namespace

IMsgMgr* IMsgMgr::getInstance() {
    static auto* const instance = new MsgMgr_Impl_Android;
    return instance;
}

IMsgMgr::Traffic MsgMgr_Impl_Android::getTraffic() const {
    return {m_threadRunning, m_localPort, m_serverPort, m_bytesSent, m_bytesReceived};
}

// Connecting

bool MsgMgr_Impl_Android::doConnectToServer(const std::string& host, uint16_t port) {
    if (host.find_first_not_of("0123456789.") == std::string::npos) {
        in_addr literal{};
        inet_pton(AF_INET, host.c_str(), &literal);
        return doConnectToServer(literal.s_addr, port);
    }

    const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM, .ai_protocol = IPPROTO_TCP};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
        logError("resolve %s failed: %s", host.c_str(), gai_strerror(error));
        return abandon();
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> first(found, freeaddrinfo);
    if (!open(first->ai_family, port))
        return abandon();
    beginConnecting(first->ai_addr, first->ai_addrlen);
    return startThread();
}

bool MsgMgr_Impl_Android::doConnectToServer(uint32_t address, uint16_t port) {
    if (!open(AF_INET, port))
        return abandon();
    // An empty or malformed literal gives the address 0, which the system would take to mean this machine.
    if (address != INADDR_ANY) {
        const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {address}};
        beginConnecting(reinterpret_cast<const sockaddr*>(&server), sizeof server);
    }
    return startThread();
}

bool MsgMgr_Impl_Android::open(int family, uint16_t port) {
    m_socket = Descriptor(socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP));
    m_wakeUp = Descriptor(eventfd(0, EFD_CLOEXEC));
    if (!m_socket || !m_wakeUp) {
        logError("create socket failed, socket: %d", m_socket.get());
        return false;
    }
    m_connectBegun = false;
    m_serverPort = port;
    m_bytesSent = 0;
    m_bytesReceived = 0;
    return true;
}

void MsgMgr_Impl_Android::beginConnecting(const sockaddr* address, socklen_t length) {
    m_connectBegun = connect(m_socket.get(), address, length) == 0 || errno == EINPROGRESS;
    m_localPort = localPortOf(m_socket.get());
}

bool MsgMgr_Impl_Android::startThread() {
    setConnectionState(kDisconnectRequested, false);
    setConnectionState(kConnecting, true);
    m_threadRunning = true;
    if (pthread_t thread; pthread_create(&thread, nullptr, netThread, this) == 0) {
        m_thread = thread;
        return true;
    }
    m_threadRunning = false;
    setConnectionState(kConnecting, false);
    logError("create network thread failed");
    // The login hears every outcome as a state message, this one too: without it, it would wait for good.
    return abandon();
}

bool MsgMgr_Impl_Android::abandon() {
    m_socket = {};
    m_wakeUp = {};
    postConnectionState(MsgConnectionState::STATE_CONNECT_FAILED);
    return false;
}

void MsgMgr_Impl_Android::doDisconnect() {
    if (!m_thread)
        return;
    logDebug("disconnect from server");
    eventfd_write(m_wakeUp.get(), 1);
    logDebug("waiting for thread end");
    pthread_join(*m_thread, nullptr);
    m_thread.reset();
    m_socket = {};
    m_wakeUp = {};
}

// Sending

bool MsgMgr_Impl_Android::doFlushSentBuffer(Bytes& buffer) {
    size_t written = 0;
    while (m_socket && written < buffer.size()) {
        // A server that has gone fails the send, and does not end the game with a signal.
        const ssize_t count = send(m_socket.get(), buffer.data() + written, buffer.size() - written, MSG_NOSIGNAL);
        if (count > 0) {
            written += static_cast<size_t>(count);
        } else if (errno != EAGAIN || !becomesWritable(m_socket.get())) {
            // The receive thread sees the end of the stream, and reports the loss.
            shutdown(m_socket.get(), SHUT_RDWR);
            break;
        }
    }
    m_bytesSent += written;
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(written));
    if (!buffer.empty())
        setLastError(kSendError);
    return buffer.empty();
}

// The receive thread

void* MsgMgr_Impl_Android::netThread(void* manager) {
    auto& self = *static_cast<MsgMgr_Impl_Android*>(manager);
    self.serveConnection();
    self.m_threadRunning = false;
    return nullptr;
}

void MsgMgr_Impl_Android::serveConnection() {
    postConnectionState(MsgConnectionState::STATE_CONNECTING);
    if (!m_connectBegun || !waitFor(POLLOUT) || !hasConnected()) {
        // An attempt that this side gave up says nothing more: its failure would be taken for the next one's.
        if (!checkConnectionState(kDisconnectRequested)) {
            logError("connect to server  failed");
            postConnectionState(MsgConnectionState::STATE_CONNECT_FAILED);
        }
        return;
    }

    setConnectionState(kConnected, true);
    logDebug("connect to server ");
    postConnectionState(MsgConnectionState::STATE_CONNECTED);
    // Last, so that whoever sees the attempt over finds its outcome in the queue.
    setConnectionState(kConnecting, false);

    receiveUntilLost();
    if (checkConnectionState(kDisconnectRequested))
        logDebug("null socket detected");
    else
        postConnectionState(MsgConnectionState::STATE_CONNECTION_LOST);
}

/// False if this side has ended the connection.
bool MsgMgr_Impl_Android::waitFor(short events) const {
    constexpr int kForever = -1;
    pollfd watched[] = {{m_wakeUp.get(), POLLIN}, {m_socket.get(), events}};
    return pollThroughSignals(watched, kForever) > 0 && watched[0].revents == 0;
}

bool MsgMgr_Impl_Android::hasConnected() const {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (getpeername(m_socket.get(), reinterpret_cast<sockaddr*>(&peer), &length) == 0)
        return true;
    // The server may have accepted and hung up already; what it said before is still there to be read.
    int error = 0;
    length = sizeof error;
    getsockopt(m_socket.get(), SOL_SOCKET, SO_ERROR, &error, &length);
    return error == ECONNRESET || error == EPIPE;
}

void MsgMgr_Impl_Android::receiveUntilLost() {
    int resets = 0;
    uint8_t block[kReceiveBlockSize];
    while (waitFor(POLLIN)) {
        const ssize_t count = recv(m_socket.get(), block, sizeof block, 0);
        if (count == 0) {
            logDebug("connection close by peer");
            return;
        }
        if (count > 0) {
            if (!decodeMsg({block, static_cast<size_t>(count)}, MSG_SOURCE_NETWORK)) {
                logError("receive message failed: a frame is shorter than its header");
                return;
            }
            m_bytesReceived += static_cast<uint64_t>(count);
        } else if (const int error = errno; error != EAGAIN && error != EINTR) {
            setLastError(error);
            logError("receive message failed: recvLength=%d, errno=%d, errno string=%s", static_cast<int>(count), error,
                     getLastErrorText().c_str());
            if (error != ECONNRESET || ++resets > kToleratedResets)
                return;
        }
    }
}

} // namespace qf
