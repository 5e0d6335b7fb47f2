#pragma once

#include "protocol/messages/Session.h"

#include <json/value.h>

#include <functional>
#include <map>

namespace qf {

class Sandbox;
class Session;

/// What the sandbox knows about signing in: `sandbox.state<LoginState>()`.
struct LoginState {
    static constexpr const char* kServerListRoute = "/appconf/1000000001/server_config";
    static constexpr const char* kGuestLoginRoute = "/public/guest_user_login_ulvo";
    static constexpr const char* kGoogleLoginRoute = "/public/google_plus_login_ulvo";
    static constexpr const char* kGameCenterLoginRoute = "/public/apple_game_center_login_ulvo";
    static constexpr const char* kUserInfoRoute = "/public/getUserInfoById";
    static constexpr const char* kBindByKeyRoute = "/public/BindToUlvoByKey";
    static constexpr const char* kGoogleBindRoute = "/public/GuestBind3rdByKey";

    /// It is served as it stands: `serverList["Update"]["isMaintain"] = "1"`.
    Json::Value serverList;
    /// The account that is on the game server; 0 before the first.
    int64_t accountId = 0;
    /// Seconds east of UTC.
    int32_t zoneOffset = 0;

    /// Identities that have been bound to an account. Any other has an account of its own.
    std::map<std::string, int64_t> bindings;
    /// The last request that reached the game server, for a client that reconnects.
    MsgSyncLastRecvMsg lastRequest;
    /// The same, and how many messages the server had sent, when the latest reconnect came: its answer tells of that
    /// moment, however late it leaves, and not of the requests that the client has sent since.
    MsgSyncLastRecvMsg lastRequestAtReconnect;
    size_t sentAtReconnect = 0;
    std::vector<std::function<void(Session&)>> onEnter;
};

/// Has a module push the player's state after each login to the game server (but not after a reconnect), in the
/// order of the calls.
void whenPlayerEnters(Sandbox& sandbox, std::function<void(Session&)> push);

/// The same in every run, so that a stored session outlives the sandbox.
std::string accessTokenOf(int64_t accountId);

} // namespace qf
