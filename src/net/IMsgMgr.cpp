/*
 * Carries messages between the modules and the server connection. Outgoing messages become frames,
 * which are written at once or kept while requests are held; incoming bytes pass through the
 * decoder into a queue, from which dispatchMessageQueue serves the subscribers. Threads meet at
 * that queue, which a mutex guards, and at the atomic connection state and last error;
 * subscriptions and held frames have no lock and belong to the main thread. A failed or lost
 * connection arrives as a queued message too, and the manager answers it by disconnecting.
 */
#include "net/IMsgMgr.h"

#include "base/Log.h"
#include "net/local/LoaderMessages.h"
#include "net/local/LocalMessages.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace qf {
namespace {

auto heldBy(DispatcherId receiver) {
    return [receiver](const auto& subscription) { return subscription.callback.getReceiverId() == receiver; };
}

/// What only this process may say: the host's and the loaders' messages, and what has become of the connection.
bool isLocal(MsgId id) {
    return id == MsgConnectionState::ID || std::ranges::count(localMessages(), id, &MessageType::id) > 0;
}

} // namespace

bool IMsgMgr::initialize() {
    m_sendBuffer.clear();
    m_isHolding = false;
    m_held.clear();
    // Without this, a second initialize would have its own subscription refused as a duplicate and
    // return false.
    unsubscribeAll();
    return subscribe(&IMsgMgr::onConnectionState);
}

void IMsgMgr::terminate() {
    reset();
    // The reset spares what the loaders have posted, so the rest of the queue is emptied here.
    while (takeQueuedMessage()) {
    }
}

bool IMsgMgr::reset() {
    // Comes first because it returns after the receive thread has ended, so that thread can queue
    // nothing behind the clean-up below.
    disconnect();
    {
        // A loader that never hears how a transfer ended would keep everybody who asks for that address waiting.
        const std::scoped_lock lock(m_queueMutex);
        std::erase_if(m_queue, [](const MESSAGE_INFO_tag& entry) {
            const MsgId id = entry.message->getMsgId();
            return id != MsgLocFileLoader::ID && id != MsgLocHttpLoader::ID;
        });
    }
    // This also drops kDisconnectRequested, which disconnect leaves set.
    m_connectionState = 0;
    m_lastError = 0;
    m_isHolding = false;
    m_held.clear();
    return true;
}

// Subscriptions

bool IMsgMgr::subscribeMessage(MsgId id, const Callback<const IMsg&>& callback, bool (*accepts)(const IMsg&)) {
    if (!callback)
        return false;
    auto& subscribers = m_subscriptions[id];
    if (std::ranges::any_of(subscribers, heldBy(callback.getReceiverId()))) {
        logError("duplicate subscribe message %d", id);
        return false;
    }
    subscribers.push_back({callback, accepts});
    return true;
}

bool IMsgMgr::unsubscribeMessage(const IEventDispatcher* handler) {
    if (!handler)
        return false;
    for (auto& [id, subscribers] : m_subscriptions)
        std::erase_if(subscribers, heldBy(handler->getDispatcherId()));
    // True for a handler that had no subscription as well, unlike the overload for a single id.
    return true;
}

bool IMsgMgr::unsubscribeMessage(MsgId id, const IEventDispatcher* handler) {
    return handler && std::erase_if(m_subscriptions[id], heldBy(handler->getDispatcherId())) > 0;
}

// The connection

bool IMsgMgr::connectToServer(const std::string& host, uint16_t port) {
    leaveEarlierConnection();
    return doConnectToServer(host, port);
}

bool IMsgMgr::connectToServer(uint32_t address, uint16_t port) {
    leaveEarlierConnection();
    return doConnectToServer(address, port);
}

void IMsgMgr::leaveEarlierConnection() {
    disconnect();
    // A server that answers and hangs up leaves a loss in the queue, which would be taken for the new connection's.
    const std::scoped_lock lock(m_queueMutex);
    std::erase_if(m_queue, [](const auto& entry) { return entry.message->getMsgId() == MsgConnectionState::ID; });
}

bool IMsgMgr::disconnect() {
    setConnectionState(kDisconnectRequested, true);
    doDisconnect();
    // Both buffers are cleared after doDisconnect, because the decoder belongs to the receive
    // thread until that has ended.
    m_sendBuffer.clear();
    m_decoder.clear();
    // A connected state of 1 has become 5 above and becomes 4 here, which returns true. A second
    // call finds only 4 and returns false.
    return setConnectionState(kConnected | kConnecting, false);
}

bool IMsgMgr::setConnectionState(uint32_t bits, bool on) {
    // The atomic operations return the old bits, so the change is judged without a gap between
    // reading and writing. Switching on reports a change if at least one bit was missing,
    // switching off if at least one was set.
    return on ? (m_connectionState.fetch_or(bits) & bits) != bits : (m_connectionState.fetch_and(~bits) & bits) != 0;
}

std::string IMsgMgr::getLastErrorText() const {
    // Read once, since another thread may change the error between the test and its use.
    const int error = m_lastError;
    return error > 0 ? std::generic_category().message(error) : std::string();
}

void IMsgMgr::onConnectionState(const MsgConnectionState& message) {
    if (message.state == MsgConnectionState::STATE_CONNECT_FAILED ||
        message.state == MsgConnectionState::STATE_CONNECTION_LOST)
        disconnect();
}

// Sending

bool IMsgMgr::sendMessage(const IMsg& message) {
    // Encoded before the check for holding, so a message that cannot be written fails at once, and
    // a held one keeps the content it had at this call.
    std::optional<Bytes> frame = encodeFrame(message);
    if (!frame)
        return false;
    HeldFrame sent{.id = message.getMsgId(), .className = message.getRtti()->getClsName(), .frame = std::move(*frame)};
    if (m_isHolding) {
        logDebug("message held until the session is open again: %s", sent.className);
        // Sent as far as the listeners know: the asker's wait begins now, not when the frame goes out.
        invokeEvent(IMsgMgrEvent::SEND_MESSAGE, {.msgId = sent.id});
        sent.isAnnounced = true;
        m_held.push_back(std::move(sent));
        return true;
    }
    return writeFrame(sent);
}

bool IMsgMgr::sendAheadOfHeld(const IMsg& opening) {
    std::optional<Bytes> frame = encodeFrame(opening);
    return frame &&
           writeFrame(
               {.id = opening.getMsgId(), .className = opening.getRtti()->getClsName(), .frame = std::move(*frame)});
}

void IMsgMgr::releaseHeld() {
    m_isHolding = false;
    // The list is moved out before the loop, so a listener that starts holding again and sends
    // will append to a fresh list, not to the one being walked.
    for (const HeldFrame& held : std::exchange(m_held, {}))
        writeFrame(held);
}

bool IMsgMgr::writeFrame(const HeldFrame& frame) {
    invokeEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, {.msgId = frame.id, .source = MSG_SOURCE_LOCAL, .frame = frame.frame});

    // Appended behind whatever an earlier failed flush has left, so that a frame written in part
    // is continued before this one begins.
    m_sendBuffer.insert(m_sendBuffer.end(), frame.frame.begin(), frame.frame.end());
    if (!doFlushSentBuffer(m_sendBuffer)) {
        logError("send message %s failed, errorNo=%d", frame.className, getLastError());
        return false;
    }
    logDebug("message sent: %s", frame.className);
    // A held frame was announced when it was kept, and a second event would count it twice.
    if (!frame.isAnnounced)
        invokeEvent(IMsgMgrEvent::SEND_MESSAGE, {.msgId = frame.id});
    return true;
}

// Receiving

bool IMsgMgr::decodeMsg(ByteView bytes, MSG_SOURCE source) {
    m_decoder.append(bytes);
    // One piece of input may complete several messages or none.
    while (auto decoded = m_decoder.decodeMsg(VykMsgDecoder::Rejected::Yielded)) {
        auto whole = m_decoder.translateMsg(std::move(*decoded));
        if (!whole)
            continue;
        // A server may not speak in the name of the host, of a loader or of the socket.
        if (const MsgId id = whole->message->getMsgId(); source == MSG_SOURCE_NETWORK && isLocal(id)) {
            logError("the server has sent local message %d", id);
        } else {
            // The lock covers the push alone, so decoding does not keep the main thread waiting
            // for the queue.
            const std::scoped_lock lock(m_queueMutex);
            m_queue.push_back({std::move(whole->message), std::move(whole->digest), source, whole->rejected});
        }
    }
    return !m_decoder.isBroken();
}

void IMsgMgr::addDispatchMessage(std::unique_ptr<IMsg> message, std::string digest, MSG_SOURCE source) {
    // dispatchOneMessage dereferences the message unchecked, so a null one must not enter the
    // queue.
    if (!message)
        return;
    const std::scoped_lock lock(m_queueMutex);
    m_queue.push_back({std::move(message), std::move(digest), source});
}

void IMsgMgr::postConnectionState(MsgConnectionState::CONNECTION_STATE state) {
    addDispatchMessage(std::make_unique<MsgConnectionState>(state));
}

std::optional<IMsgMgr::MESSAGE_INFO_tag> IMsgMgr::takeQueuedMessage() {
    const std::scoped_lock lock(m_queueMutex);
    if (m_queue.empty())
        return std::nullopt;
    MESSAGE_INFO_tag entry = std::move(m_queue.front());
    m_queue.pop_front();
    return entry;
}

void IMsgMgr::dispatchMessageQueue() {
    // The lock is released before the handlers run. They may post messages themselves, and locking
    // the same std::mutex again on this thread would be undefined behaviour.
    while (const auto entry = takeQueuedMessage())
        dispatchOneMessage(*entry);
}

void IMsgMgr::dispatchOneMessage(const MESSAGE_INFO_tag& entry) {
    const IMsg& message = *entry.message;
    const MsgId id = message.getMsgId();
    // Raised ahead of both early returns, so listeners also hear of messages that were rejected or
    // have no subscriber.
    invokeEvent(IMsgMgrEvent::DISPATCH_MESSAGE, {.msgId = id,
                                                 .source = entry.source,
                                                 .digest = entry.digest,
                                                 .rejected = entry.rejected,
                                                 .completesAnswer = message.completesAnswer()});
    if (entry.rejected)
        return;

    const auto found = m_subscriptions.find(id);
    if (found == m_subscriptions.end())
        return;
    // A copy, since the handlers may subscribe and unsubscribe.
    for (const SUBSCRIBE_INFO_tag& subscription : std::vector(found->second)) {
        // The callback narrows the message to its own class, so one of another class under the
        // same id is logged and skipped for this subscriber, while the others are still served.
        if (!subscription.accepts || subscription.accepts(message))
            subscription.callback(message);
        else
            logError("a subscriber of message %d cannot take a %s", id, message.getRtti()->getClsName());
    }
}

} // namespace qf
