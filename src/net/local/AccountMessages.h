#pragma once

// Signing in through the host, and telling it who has signed in.

#include "protocol/Message.h"

namespace qf {

/// Sent once the game server has accepted the login.
struct MsgLocRoleInfo : Message<MsgLocRoleInfo, 10029> {
    std::string accountId;
    std::string paymentKey;

    void fields(auto& io) { io(accountId, paymentKey); }
};

struct MsgLocPlatformLoginRequest : Message<MsgLocPlatformLoginRequest, 10036> {
    std::string account;

    void fields(auto& io) { io(account); }
};

struct MsgLocPlatformLoginResponse : Message<MsgLocPlatformLoginResponse, 10037> {
    /// Any other value is a failure too.
    enum class RESULT : int32_t { SignedIn = 1, Cancelled = 2, Failed = 3 };

    RESULT result = RESULT::Failed;
    std::string account;
    std::string token;
    std::string error;

    void fields(auto& io) { io(result, account, token, error); }
};

/// Hands the session to the host. Despite its name, this is the request.
struct MsgLocUpdateWytSessionRes : Message<MsgLocUpdateWytSessionRes, 10301> {
    std::string accountId;
    std::string sessionKey;

    void fields(auto& io) { io(accountId, sessionKey); }
};

struct MsgLocUpdateWytSessionRet : Message<MsgLocUpdateWytSessionRet, 10302> {
    int32_t result = 0;

    void fields(auto& io) { io(result, wire::required); }
};

} // namespace qf
