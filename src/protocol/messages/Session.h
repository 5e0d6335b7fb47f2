#pragma once

// Signing in to the login server and the game server, reconnecting, and keeping the connection alive.

#include "protocol/Message.h"

namespace qf {

MessageTypes sessionMessages();

struct MsgClientLoginToL : Message<MsgClientLoginToL, 1000> {
    int64_t accountId = 0;
    std::string accessToken;
    std::string unused;

    void fields(auto& io) { io(accountId, accessToken, unused); }
};

struct MsgGameServerLoginResp : Message<MsgGameServerLoginResp, 1001> {
    enum class Result : int32_t {
        Ok = 0,
        UserServerUnreachable,
        GameServerUnreachable,
        GameServerFull,
        DatabaseUnreachable,
        DuplicateLogin,
        VerifyFailed,
        VerifyTimedOut,
    };

    Result result = Result::Ok;
    int64_t unused = 0;
    int32_t serverTime = 0;
    int32_t timeZone = 0; ///< The server clock's zone offset, negated.

    void fields(auto& io) { io(result, wire::required, unused, serverTime, timeZone); }
};

/// The login server's answer: which game server to go to, and the ticket for it.
struct MsgLoginServerValidate : Message<MsgLoginServerValidate, 1002> {
    std::string address;
    int32_t port = 0;
    std::string sessionKey;
    int64_t identity = 0;
    int64_t unused = 0;

    void fields(auto& io) { io(address, port, sessionKey, identity, unused); }
};

struct MsgClientLoginToG : Message<MsgClientLoginToG, 1003> {
    int32_t gameId = 0;
    int64_t identity = 0;
    std::string sessionKey;
    std::string unused;
    std::string accountKind; ///< The login handler always says "guest".
    uint8_t devicePlatform = 0;
    int32_t clientVersion = 0; ///< major * 10,000 + minor * 100 + patch

    void fields(auto& io) { io(gameId, identity, sessionKey, unused, accountKind, devicePlatform, clientVersion); }
};

struct MsgPing : Message<MsgPing, 1004> {
    int32_t clientTimeMs = 0; ///< The low 32 bits of the wall clock.

    void fields(auto& io) { io(clientTimeMs); }
};

struct MsgPong : Message<MsgPong, 1005> {
    int32_t clientTimeMs = 0; ///< Echoed from the ping.
    int64_t serverTime = 0;

    /// A pong cut short would set every countdown's clock to the epoch, and announce a new day twice.
    void fields(auto& io) { io(clientTimeMs, serverTime, wire::required); }
};

struct MsgUserLoginOtherPlace : Message<MsgUserLoginOtherPlace, 1006> {};

struct MsgServerVersion : Message<MsgServerVersion, 1008> {
    int32_t unused1 = 0;
    uint16_t unused2 = 0;
    std::array<uint8_t, 6> unused3{};

    void fields(auto& io) { io(unused1, unused2, unused3); }
};

struct MsgNotifyFirstLogin : Message<MsgNotifyFirstLogin, 1009> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgUpdatePlayerInfo : Message<MsgUpdatePlayerInfo, 1010> {
    int64_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgNotifyPlayerLevelup : Message<MsgNotifyPlayerLevelup, 1011> {
    int32_t level = 0;
    std::array<int64_t, 3> unused{};

    void fields(auto& io) { io(level, unused); }
};

struct MsgAccountFreeze : Message<MsgAccountFreeze, 1014> {};

/// Tells the game server how far the client got before the connection broke. Pings and pongs do not count.
struct MsgClientReConnect : Message<MsgClientReConnect, 1015> {
    int64_t identity = 0;
    std::string sessionKey;
    std::string lastDigest;
    MsgId lastMsgId = 0;
    int32_t receivedCount = 0;

    void fields(auto& io) { io(identity, sessionKey, lastDigest, lastMsgId, receivedCount); }
};

struct MsgClientLoginToGNoCheck : Message<MsgClientLoginToGNoCheck, 1016> {
    int32_t gameId = 0;
    int64_t identity = 0;
    std::string sessionKey;
    std::string unused;
    uint8_t devicePlatform = 0;
    int32_t clientVersion = 0;

    void fields(auto& io) { io(gameId, identity, sessionKey, unused, devicePlatform, clientVersion); }
};

/// The answer to a reconnect: the last message that reached the server.
struct MsgSyncLastRecvMsg : Message<MsgSyncLastRecvMsg, 1017> {
    std::string lastDigest;
    MsgId lastMsgId = 0;
    int32_t lastIndex = 0; ///< Its number among the messages that the client sent.

    void fields(auto& io) { io(lastDigest, lastMsgId, lastIndex); }
};

struct MsgServiceNotifyVersionUp : Message<MsgServiceNotifyVersionUp, 7380> {
    int32_t acceptedTermsVersion = 0;

    void fields(auto& io) { io(acceptedTermsVersion); }
};

struct MsgServiceNotifyVersionInfo : Message<MsgServiceNotifyVersionInfo, 7381> {
    int32_t termsVersion = 0;

    void fields(auto& io) { io(termsVersion); }
};

} // namespace qf
