#include "game/login/model/MessageLedger.h"

#include "base/Log.h"
#include "protocol/messages/Session.h"

#include <iterator>
#include <utility>

namespace qf {
namespace {

bool isHeartbeat(MsgId id) {
    return id == MsgPing::ID || id == MsgPong::ID;
}

/// The number of the first request after the login.
constexpr int32_t kFirstNumber = 1;
/// The server reports this when none of the requests since the login has reached it.
constexpr int32_t kNoneReached = kFirstNumber - 1;

} // namespace

void MessageLedger::noteReceived(MsgId id, std::string_view digest) {
    if (isHeartbeat(id))
        return;
    m_lastRecvMsgMd5 = digest;
    m_lastRecvMsgId = id;
    ++m_recvMsgCount;
}

void MessageLedger::noteSent(MsgId id, ByteView frame) {
    if (isHeartbeat(id) || id == MsgClientLoginToG::ID || id == MsgClientReConnect::ID)
        return;
    ++m_sendMsgCount;
    if (m_sendCache.size() >= kCacheSize)
        m_sendCache.erase(m_sendCache.begin());

    VykMsgDecoder decoder;
    decoder.append(frame);
    if (auto decoded = decoder.decodeMsg())
        m_sendCache.emplace(m_sendMsgCount, std::move(*decoded));
    else
        logError("Error, decode send message failed");
}

void MessageLedger::fill(MsgClientReConnect& request) {
    m_sentBeforeReconnect = m_sendMsgCount;
    request.lastDigest = m_lastRecvMsgMd5;
    request.lastMsgId = m_lastRecvMsgId;
    request.receivedCount = m_recvMsgCount;
}

std::optional<MessageLedger::SendCache::const_iterator>
MessageLedger::findFirstMissed(const MsgSyncLastRecvMsg& lastReached) const {
    // Then all of them are missed, as long as the first is still kept.
    if (lastReached.lastIndex == kNoneReached && (m_sendCache.empty() || m_sendCache.begin()->first == kFirstNumber))
        return m_sendCache.begin();
    const auto entry = m_sendCache.find(lastReached.lastIndex);
    if (entry == m_sendCache.end()) {
        logError("Error, can not find the message in the send cache list");
        return std::nullopt;
    }
    const auto& message = entry->second.message;
    const std::string& digest = entry->second.digest;
    if (message->getMsgId() != lastReached.lastMsgId) {
        logError("Error, client message id is difference from server (index=%d, client=%d, server=%d)",
                 lastReached.lastIndex, message->getMsgId(), lastReached.lastMsgId);
        return std::nullopt;
    }
    if (digest != lastReached.lastDigest) {
        logError("Error, client md5 is difference from server (index=%d, client=%s, server=%s)", lastReached.lastIndex,
                 digest.c_str(), lastReached.lastDigest.c_str());
        return std::nullopt;
    }
    return std::next(entry);
}

std::vector<const IMsg*> MessageLedger::findMissed(const MsgSyncLastRecvMsg& lastReached) {
    // A report that comes again, as the answer to an earlier attempt that the server sends after the next one, tells
    // of requests that have been sent again already: once more, the server would carry them out twice.
    if (!m_sentBeforeReconnect)
        return {};
    const int32_t sentBefore = *std::exchange(m_sentBeforeReconnect, std::nullopt);
    const std::optional<SendCache::const_iterator> first = findFirstMissed(lastReached);
    if (!first)
        return {};
    std::vector<const IMsg*> missed;
    // One sent since would arrive twice.
    for (auto later = *first; later != m_sendCache.end() && later->first <= sentBefore; ++later)
        missed.push_back(later->second.message.get());
    if (!missed.empty() && sentBefore < m_sendMsgCount)
        renumberAsReached(lastReached.lastIndex, sentBefore);
    return missed;
}

void MessageLedger::renumberAsReached(int32_t lastReached, int32_t sentBefore) {
    // Those sent since the reconnect come first, and the missed ones follow them; the numbers of both stay apart.
    const int32_t missedCount = sentBefore - lastReached;
    const int32_t sentSinceCount = m_sendMsgCount - sentBefore;
    std::vector<decltype(m_sendCache)::node_type> moved;
    while (!m_sendCache.empty() && std::prev(m_sendCache.end())->first > lastReached)
        moved.push_back(m_sendCache.extract(std::prev(m_sendCache.end())));
    for (auto& node : moved) {
        node.key() += node.key() > sentBefore ? -missedCount : sentSinceCount;
        m_sendCache.insert(std::move(node));
    }
}

} // namespace qf
