#pragma once

#include "net/VykMsgDecoder.h"

#include <map>
#include <optional>

namespace qf {

struct MsgClientReConnect;
struct MsgSyncLastRecvMsg;

/// Counts what passes between the client and the game server, and keeps the latest requests, so that after a
/// reconnect each side can send again what the other has missed.
class MessageLedger {
public:
    static constexpr size_t kCacheSize = 51;

    void noteReceived(MsgId id, std::string_view digest);
    void noteSent(MsgId id, ByteView frame);

    /// Says how far the client has got. What is sent after it goes on the new connection, and so reaches the server.
    void fill(MsgClientReConnect& request);
    /// The requests after the last one that reached the server, oldest first, up to the reconnect, to be sent again;
    /// all of them when none has. If that one is not known, or was another, this is logged and there are none. The
    /// server counts them after those sent since the reconnect, and the cache is numbered again in that order, so that
    /// a later report finds what it names. Each reconnect is answered once: another report before the next one finds
    /// none.
    std::vector<const IMsg*> findMissed(const MsgSyncLastRecvMsg& lastReached);

private:
    /// By their numbers, which begin at 1.
    using SendCache = std::map<int32_t, DecodedMsg>;

    /// Where the missed requests begin; none if the report names a request that is not the one kept.
    std::optional<SendCache::const_iterator> findFirstMissed(const MsgSyncLastRecvMsg& lastReached) const;
    void renumberAsReached(int32_t lastReached, int32_t sentBefore);

    std::string m_lastRecvMsgMd5;
    MsgId m_lastRecvMsgId = 0;
    int32_t m_recvMsgCount = 0;
    int32_t m_sendMsgCount = 0;
    /// The last request that went before the latest reconnect, while its report is awaited.
    std::optional<int32_t> m_sentBeforeReconnect;
    SendCache m_sendCache;
};

} // namespace qf
