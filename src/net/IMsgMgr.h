#pragma once

#include "net/IMsgHandler.h"
#include "net/TransportMessages.h"
#include "net/VykMsgDecoder.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace qf {

/// The one message manager: it sends to the server, queues what arrives on any thread, and hands that to its
/// subscribers once a frame. Main thread only, except `addDispatchMessage`.
class IMsgMgr : public IMsgHandler {
public:
    QF_RTTI(IMsgMgr, IMsgHandler);

    enum MSG_SOURCE { MSG_SOURCE_NONE, MSG_SOURCE_NETWORK, MSG_SOURCE_LOCAL };

    /// The bits of the connection state.
    static constexpr uint32_t kConnected = 1;
    static constexpr uint32_t kConnecting = 2;
    static constexpr uint32_t kDisconnectRequested = 4;

    /// How far the present connection has got, for a test that must wait for it.
    struct Traffic {
        /// Whether the receive thread may still queue anything.
        bool live = false;
        uint16_t localPort = 0;
        uint16_t serverPort = 0;
        uint64_t bytesSent = 0;
        /// Bytes count once the messages that they complete are in the queue.
        uint64_t bytesReceived = 0;
    };

    /// Never destroyed. The first call must come from the main thread.
    static IMsgMgr* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Disconnects and discards the queue, but for what the loaders have posted. Subscriptions stay.
    bool reset() override;

    // Subscriptions. Handlers use IMsgHandler::subscribe, which is typed.

    /// A receiver may hold one subscription to an id. `accepts`, if given, guards a callback that needs a class.
    bool subscribeMessage(MsgId id, const Callback<const IMsg&>& callback, bool (*accepts)(const IMsg&) = nullptr);
    bool unsubscribeMessage(const IEventDispatcher* handler);
    bool unsubscribeMessage(MsgId id, const IEventDispatcher* handler);

    // The connection

    /// Ends any earlier connection. Returns whether the attempt is under way; either way its outcome arrives as a
    /// MsgConnectionState. `host` is a name or a dotted IPv4 address.
    bool connectToServer(const std::string& host, uint16_t port);
    /// `address` is in network byte order.
    bool connectToServer(uint32_t address, uint16_t port);
    /// Posts no state. Returns whether there was a connection or an attempt.
    bool disconnect();

    bool checkConnectionState(uint32_t bits) const { return (m_connectionState & bits) == bits; }
    bool isConnected() const { return checkConnectionState(kConnected); }
    bool isConnecting() const { return checkConnectionState(kConnecting); }
    int getLastError() const { return m_lastError; }
    std::string getLastErrorText() const;
    virtual Traffic getTraffic() const = 0;

    // Messages

    /// Returns whether the whole frame was written to the socket, or, while requests are held, whether it was kept.
    bool sendMessage(const IMsg& message);
    /// From now on, what is sent is kept in order rather than written: a connection that is opened again must begin
    /// with the message that reopens the session, or the server would count what came ahead of it as sent before.
    /// The listeners hear of a kept frame as it is kept, and not again when it is written. A disconnect keeps what is
    /// held; `reset` drops it.
    void holdRequests() { m_isHolding = true; }
    bool isHoldingRequests() const { return m_isHolding; }
    /// Writes `opening` ahead of what is held, which stays held. Returns whether `opening` was written.
    bool sendAheadOfHeld(const IMsg& opening);
    /// Writes what was held, in the order it was sent, and holds no more.
    void releaseHeld();

    /// From any thread.
    void addDispatchMessage(std::unique_ptr<IMsg> message, std::string digest = {},
                            MSG_SOURCE source = MSG_SOURCE_LOCAL);
    /// From any thread.
    void postConnectionState(MsgConnectionState::CONNECTION_STATE state);

    /// Dispatches until the queue is empty, so also what the handlers post.
    void dispatchMessageQueue();

protected:
    IMsgMgr() = default;

    /// Returns whether the state changed.
    bool setConnectionState(uint32_t bits, bool on);
    void setLastError(int error) { m_lastError = error; }

    /// For the receive thread: queues the messages that the bytes complete. False if the stream has lost its framing.
    bool decodeMsg(ByteView bytes, MSG_SOURCE source);

    virtual bool doConnectToServer(const std::string& host, uint16_t port) = 0;
    virtual bool doConnectToServer(uint32_t address, uint16_t port) = 0;
    /// Returns once the receive thread has ended.
    virtual void doDisconnect() = 0;
    /// Writes the buffer, and leaves in it what could not be written.
    virtual bool doFlushSentBuffer(Bytes& buffer) = 0;

private:
    struct SUBSCRIBE_INFO_tag {
        Callback<const IMsg&> callback;
        bool (*accepts)(const IMsg&);
    };

    struct MESSAGE_INFO_tag {
        std::unique_ptr<IMsg> message;
        std::string digest;
        MSG_SOURCE source;
        /// Announced, for the count of what has come in, but given to no subscriber.
        bool rejected = false;
    };

    struct HeldFrame {
        MsgId id = 0;
        const char* className = nullptr;
        Bytes frame;
        /// SEND_MESSAGE has been raised for it already.
        bool isAnnounced = false;
    };

    bool writeFrame(const HeldFrame& frame);
    void onConnectionState(const MsgConnectionState& message);
    void leaveEarlierConnection();
    std::optional<MESSAGE_INFO_tag> takeQueuedMessage();
    void dispatchOneMessage(const MESSAGE_INFO_tag& entry);

    std::unordered_map<MsgId, std::vector<SUBSCRIBE_INFO_tag>> m_subscriptions;
    Bytes m_sendBuffer;
    bool m_isHolding = false;
    std::vector<HeldFrame> m_held;
    /// The receive thread's, while there is one.
    VykMsgDecoder m_decoder;
    std::atomic<uint32_t> m_connectionState = 0;
    std::atomic<int> m_lastError = 0;

    std::mutex m_queueMutex;
    std::deque<MESSAGE_INFO_tag> m_queue;
};

/// Delivered at once, so its views are valid during the call.
struct IMsgMgrEvent : Event<IMsgMgrEvent> {
    /// Before the frame is written, whether or not that will succeed.
    QF_EVENT(PRE_SEND_MESSAGE);
    /// At the sending call: after the frame is written, or as it is kept while requests are held.
    QF_EVENT(SEND_MESSAGE);
    /// Before the message's subscribers are called.
    QF_EVENT(DISPATCH_MESSAGE);

    MsgId msgId = 0;
    IMsgMgr::MSG_SOURCE source = IMsgMgr::MSG_SOURCE_NONE;
    /// Of a dispatched message that came in a frame.
    std::string_view digest;
    /// Of a message that is about to be sent.
    ByteView frame;
    /// A dispatched frame whose body was refused: no subscriber hears it, yet the server counts it as sent.
    bool rejected = false;
    /// A dispatched message that no more parts of its answer follow (IMsg::completesAnswer).
    bool completesAnswer = true;
};

} // namespace qf
