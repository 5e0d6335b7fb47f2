#include "game/login/model/MessageLedger.h"

#include "base/Log.h"
#include "protocol/messages/Session.h"

namespace qf {
namespace {

bool isHeartbeat(MsgId id) {
    return id == MsgPing::ID || id == MsgPong::ID;
}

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

std::vector<const IMsg*> MessageLedger::findMissed(const MsgSyncLastRecvMsg& lastReached) const {
    auto entry = m_sendCache.find(lastReached.lastIndex);
    if (entry == m_sendCache.end()) {
        logError("Error, can not find the message in the send cache list");
        return {};
    }
    const auto& [message, digest] = entry->second;
    if (message->getMsgId() != lastReached.lastMsgId) {
        logError("Error, client message id is difference from server (index=%d, client=%d, server=%d)",
                 lastReached.lastIndex, message->getMsgId(), lastReached.lastMsgId);
        return {};
    }
    if (digest != lastReached.lastDigest) {
        logError("Error, client md5 is difference from server (index=%d, client=%s, server=%s)", lastReached.lastIndex,
                 digest.c_str(), lastReached.lastDigest.c_str());
        return {};
    }

    std::vector<const IMsg*> missed;
    // One sent since would arrive twice.
    while (++entry != m_sendCache.end() && entry->first <= m_sentBeforeReconnect)
        missed.push_back(entry->second.message.get());
    return missed;
}

} // namespace qf
