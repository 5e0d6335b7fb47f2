#pragma once

#include "net/Descriptor.h"
#include "net/IMsgMgr.h"

#include <pthread.h>
#include <sys/socket.h>

namespace qf {

/// The message manager on POSIX sockets, with one receive thread a connection. The descriptors change only while
/// there is no such thread.
class MsgMgr_Impl_Android final : public IMsgMgr {
public:
    Traffic getTraffic() const override;

private:
    friend class IMsgMgr;
    MsgMgr_Impl_Android() = default;

    bool doConnectToServer(const std::string& host, uint16_t port) override;
    bool doConnectToServer(uint32_t address, uint16_t port) override;
    void doDisconnect() override;
    bool doFlushSentBuffer(Bytes& buffer) override;

    bool open(int family, uint16_t port);
    void beginConnecting(const sockaddr* address, socklen_t length);
    bool startThread();
    bool abandon();

    // On the receive thread
    static void* netThread(void* manager);
    void serveConnection();
    bool waitFor(short events) const;
    bool hasConnected() const;
    void receiveUntilLost();

    Descriptor m_socket;
    /// Becomes readable when the receive thread is to end.
    Descriptor m_wakeUp;
    std::optional<pthread_t> m_thread;
    bool m_connectBegun = false;

    uint16_t m_localPort = 0;
    uint16_t m_serverPort = 0;
    uint64_t m_bytesSent = 0;
    std::atomic<uint64_t> m_bytesReceived = 0;
    std::atomic<bool> m_threadRunning = false;
};

} // namespace qf
