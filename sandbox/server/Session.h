#pragma once

#include "net/Descriptor.h"
#include "net/Frame.h"
#include "sandbox/server/Chaos.h"
#include "sandbox/server/Outbox.h"

#include <functional>
#include <optional>
#include <vector>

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
    /// While the server weighs a refusal (MessageServer::respondNow), an answer with a result is kept back with a
    /// failing one beside it.
    template <class Msg>
        requires(!std::is_same_v<Msg, IMsg>)
    void send(const Msg& message) {
        if constexpr (requires(Msg refused, ResultRefuser refuser) { refused.fields(refuser); }) {
            if (m_withheld) {
                Msg refused = message;
                ResultRefuser refuser;
                refused.fields(refuser);
                if (refuser.hasResult()) {
                    forgetOutcome(refused);
                    return withhold(message, refused);
                }
            }
        }
        send(static_cast<const IMsg&>(message));
    }
    /// An answer that goes out in the parts of other messages, which `sendParts` sends. A refusal goes out whole.
    template <class Msg>
    void sendInParts(const Msg& whole, const std::function<void()>& sendParts) {
        const size_t first = m_withheld ? m_withheld->size() : 0;
        sendParts();
        if (!m_withheld || m_withheld->size() == first)
            return;
        Msg refused = whole;
        ResultRefuser refuser;
        refused.fields(refuser);
        if (const std::optional<Bytes> frame = encodeFrame(refused); frame && refuser.hasResult())
            (*m_withheld)[first].refused = Withheld::Refusal{Msg::ID, *frame};
    }
    /// The answer to the request, where it has no result to fail, such as a fight's script: what the request says
    /// after it (the fight's end, a notice) is said beside it, and its result is no refusal of the request. So a
    /// request whose answer this comes ahead of any with a result cannot be refused, and is carried out.
    void sendAnswer(const IMsg& message);
    /// A whole frame of the message `id`, such as one sent before and missed.
    void sendFrame(MsgId id, ByteView frame);
    /// For whatever no message can say: half a frame, garbage. The client's count of messages is not told.
    void sendBytes(ByteView bytes);

    /// From now on the answers that the client counts are lost on the way, as on a connection that has stalled
    /// one way: pongs still pass, so only an overdue answer tells the client. A reconnect sends them again.
    void loseAnswers() { m_isLosingAnswers = true; }
    /// Sends at last what was lost.
    void findAnswers();

    /// Hangs up once everything has been sent; while the server weighs a refusal, once it has decided.
    void close();
    /// Hangs up at once, so that the client sees a connection reset.
    void reset();

private:
    friend class MessageServer;

    /// What an answer said while the server weighed its refusal.
    struct Withheld {
        MsgId id = 0;
        /// A whole frame of the message `id`, or else bytes as they stand.
        bool isFrame = true;
        Bytes bytes;
        struct Refusal {
            MsgId id = 0;
            Bytes frame;
        };
        /// Of an answer with a result, or the first part of one: the answer whole, with a failing result.
        std::optional<Refusal> refused;
        /// Sent as the request's answer, which has no result (sendAnswer).
        bool isAnswer = false;
    };

    /// From now on, what answers say is withheld, until `refuseWithheld` or `releaseWithheld`.
    void withholdAnswers() { m_withheld.emplace(); }
    /// The first message withheld that has a result or was sent as the answer; null for none.
    static const Withheld* findWithheldAnswer(const std::vector<Withheld>& said);
    /// Whether the request's answer was withheld, and has a result: only such an answer can be refused.
    bool hasWithheldResult() const;
    /// Of all that was withheld, sends only the request's answer, with a failing result.
    void refuseWithheld();
    /// Sends all that was withheld, as it was said.
    void releaseWithheld();
    /// Hangs up if an answer asked to while its words were withheld.
    void endWithholding();
    void withhold(const IMsg& message, const IMsg& refused);

    /// Returns whether anything arrived.
    bool receive();
    void flush();
    /// A large frame goes in parts.
    void writeFrame(ByteView frame);
    void writeBytes(ByteView bytes);

    Descriptor m_socket;
    Listener m_listener;
    uint16_t m_clientPort;
    FrameCutter m_requests;
    Bytes m_unsent;
    uint64_t m_bytesSent = 0;
    uint64_t m_bytesReceived = 0;
    bool m_clientHungUp = false;
    bool m_closing = false;
    std::optional<std::vector<Withheld>> m_withheld;
    bool m_isClosingAfterWithheld = false;
    /// Only of a connection to the game server.
    Outbox* m_outbox = nullptr;
    bool m_isLosingAnswers = false;
    std::vector<Bytes> m_lostAnswers;
    /// Requests after a lost one are lost too, until the client connects again.
    bool m_isLosingRequests = false;
    /// Once the client has logged in or reconnected on it. Until then the client counts from what it had before, and
    /// what the server says of its own accord would be sent again as missed.
    bool m_hasEntered = false;
    uint64_t m_number = 0;
};

} // namespace qf
