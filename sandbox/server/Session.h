#pragma once

#include "net/Descriptor.h"
#include "net/Frame.h"
#include "sandbox/server/Chaos.h"
#include "sandbox/server/Outbox.h"

namespace qf {

/// One client's connection to the sandbox server. An answer must not keep it beyond its call.
class Session {
public:
    enum class Listener { Login, Game };

    Session(Descriptor socket, Listener listener, uint16_t clientPort)
        : m_socket(std::move(socket)), m_listener(listener), m_clientPort(clientPort) {}

    Listener getListener() const { return m_listener; }
    bool isOpen() const { return m_socket && !m_closing; }

    /// A large message goes in parts, as a real server sends it.
    void send(const IMsg& message);
    /// While the server refuses (Chaos.h), an answer with a result goes out with a failing one.
    template <class Msg>
        requires(!std::is_same_v<Msg, IMsg>)
    void send(const Msg& message) {
        if (!m_isRefusing)
            return send(static_cast<const IMsg&>(message));
        Msg refused = message;
        if constexpr (requires(ResultRefuser refuser) { refused.fields(refuser); }) {
            ResultRefuser refuser;
            refused.fields(refuser);
        }
        send(static_cast<const IMsg&>(refused));
    }
    /// Whether the answer now being made goes out refused (Chaos.h). An answer that carries a request out asks it
    /// first, so that a refused request leaves its state as it was, as a real server's refusal does.
    bool isRefusing() const { return m_isRefusing; }
    /// A whole frame of the message `id`, such as one sent before and missed.
    void sendFrame(MsgId id, ByteView frame);
    /// For whatever no message can say: half a frame, garbage. The client's count of messages is not told.
    void sendBytes(ByteView bytes);

    /// From now on the answers that the client counts are lost on the way, as on a connection that has stalled
    /// one way: pongs still pass, so only an overdue answer tells the client. A reconnect sends them again.
    void loseAnswers() { m_isLosingAnswers = true; }
    /// Sends at last what was lost.
    void findAnswers();

    /// Hangs up once everything has been sent.
    void close();
    /// Hangs up at once, so that the client sees a connection reset.
    void reset();

private:
    friend class MessageServer;

    /// Returns whether anything arrived.
    bool receive();
    void flush();
    /// A large frame goes in parts.
    void writeFrame(ByteView frame);

    Descriptor m_socket;
    Listener m_listener;
    uint16_t m_clientPort;
    FrameCutter m_requests;
    Bytes m_unsent;
    uint64_t m_bytesSent = 0;
    uint64_t m_bytesReceived = 0;
    bool m_clientHungUp = false;
    bool m_closing = false;
    bool m_isRefusing = false;
    /// Only of a connection to the game server.
    Outbox* m_outbox = nullptr;
    bool m_isLosingAnswers = false;
    std::vector<Bytes> m_lostAnswers;
    /// Requests after a lost one are lost too, until the client connects again.
    bool m_isLosingRequests = false;
    uint64_t m_number = 0;
};

} // namespace qf
