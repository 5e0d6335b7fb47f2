/*
 * Plays the configuration service, the account service, the login server and the game server for
 * the sandbox, all on one shared LoginState. A client reads the server list over HTTP, trades an
 * identity for an account number and an access token, and hands the token to the login server,
 * which sends it on to the game server with a session key. Token and key are not stored but worked
 * out again from the account number and compared. An observer on the message server keeps the
 * counts that the answer to a reconnect needs.
 */
#include "sandbox/server/answers/Login.h"

#include "base/Digest.h"
#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "platform/Json.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Answers.h"

#include <algorithm>

namespace qf {
namespace {

// These go out as errCode in a refused answer, where a granted one carries 0.
constexpr int kBadSignature = 10001;
constexpr int kUnknownToken = 10002;
constexpr int kAlreadyBound = 10013;

// The configuration service

void publishServerList(Sandbox& sandbox) {
    const auto address = [](uint16_t port) { return formatText("#0:#1\r\n", MessageServer::kHost, port); };
    Json::Value& list = sandbox.state<LoginState>().serverList;
    list["Update"]["isMaintain"] = "0";
    Json::Value& entry = list["Server"][0];
    entry["Status"] = "1";
    // The ports are read once, here, so the message server must have them by the time answerLogin
    // runs.
    entry["LoginServer"] = address(sandbox.messages().getLoginPort());
    entry["GameServer"] = address(sandbox.messages().getGamePort());

    // The list is written out anew for each request, so a later change shows in the next answer.
    // The handler holds a reference, so LoginState must stay where it is as long as the routes do.
    const auto serve = [&list](const WebRequest&) { return WebResponse{writeJson(list)}; };
    sandbox.web().on(LoginState::kServerListRoute, serve);
    // Where the editions outside production look for it.
    const Edition& edition = sandbox.getOptions().edition;
    // Platform and language follow the edition, but the environment in this path is fixed.
    sandbox.web().on(formatText("/vyk_cdn/orrowyn_x/#0/#1/#2/server_config", tagOf(edition.platform),
                                tagOf(edition.language), tagOf(ENVIRONMENT::PreAlpha)),
                     serve);
}

// The account service

WebResponse granted(std::initializer_list<std::pair<const char*, std::string>> payload) {
    Json::Value answer;
    answer["errCode"] = 0;
    // Here "0" is a member name, not an array index: {"return", "1"} becomes
    // {"errCode":0,"result":{"0":{"return":"1"}}}. Values are strings, so callers turn numbers
    // into text first.
    for (const auto& [name, value] : payload)
        answer["result"]["0"][name] = value;
    return {writeJson(answer)};
}

WebResponse refused(int code, const char* text) {
    Json::Value answer;
    answer["errCode"] = code;
    answer["errStr"] = text;
    return {writeJson(answer)};
}

/// Nine digits that depend on the identity alone, unless it has been bound.
int64_t accountOf(const LoginState& state, const std::string& identity) {
    constexpr int64_t kFirstAccount = 100'000'000;
    constexpr size_t kDigestDigits = 7;
    // A binding wins over the digest, which is how a second identity reaches an account that
    // already exists.
    if (const auto bound = state.bindings.find(identity); bound != state.bindings.end())
        return bound->second;
    // Seven hex digits are at most 268435455, so these accounts lie between 100000000 and
    // 368435455.
    return kFirstAccount + *StringUtil::strHex2Uint(md5(identity).substr(0, kDigestDigits));
}

/// The first of the device's identifiers, without its prefix.
std::string guestIdentity(const std::string& devices) {
    // For "x=AB12,y=CD34" the first split leaves "x=AB12" and the second "AB12".
    return StringUtil::splitString(StringUtil::splitString(devices, ",").front(), "=").back();
}

// Shared by the three logins. Each caller puts together the text that its kind of client signs,
// and m_data must be the md5 of exactly that text.
WebResponse logIn(const LoginState& state, const WebRequest& request, const std::string& identity,
                  const std::string& signedText) {
    if (request.parameter("m_data") != md5(signedText))
        return refused(kBadSignature, "bad signature");
    const int64_t account = accountOf(state, identity);
    // Looks for the account, not the identity: a guest whose account was later bound to another
    // identity is told "1" as well.
    const bool isBound =
        std::ranges::any_of(state.bindings, [&](const auto& bound) { return bound.second == account; });
    return granted({{"ulvoid", std::to_string(account)},
                    {"access_key", accessTokenOf(account)},
                    {"hasbind", isBound ? "1" : "0"}});
}

WebResponse bindIdentity(LoginState& state, const std::string& token, const std::string& identity) {
    // The token begins with its account number, as in 123456789+..., so the number is read off the
    // front and the token built again from it must match in full.
    const int64_t account = StringUtil::str2int64(token);
    if (token != accessTokenOf(account))
        return refused(kUnknownToken, "unknown access key");
    // emplace leaves an existing binding alone and returns it. Binding an identity to the same
    // account twice therefore succeeds, and binding it to a second account is refused without
    // changing the first.
    if (state.bindings.emplace(identity, account).first->second != account)
        return refused(kAlreadyBound, "bound to another account");
    return granted({{"return", "1"}});
}

void answerAccountService(WebServer& web, LoginState& state) {
    const auto deviceAndTime = [](const WebRequest& request) {
        return request.parameter("m_guest") + Sandbox::kLoginKey + request.parameter("m_key");
    };
    // The signing lambda is copied into the handler because it is gone once this function returns,
    // while state is held by reference.
    web.on(LoginState::kGuestLoginRoute, [=, &state](const WebRequest& request) {
        return logIn(state, request, guestIdentity(request.parameter("m_guest")), deviceAndTime(request));
    });
    web.on(LoginState::kGoogleLoginRoute, [=, &state](const WebRequest& request) {
        return logIn(state, request, request.parameter("m_google_plus_token"),
                     deviceAndTime(request) + Sandbox::kGameId);
    });
    // The order of the signed parts matters: the guest login signs device, login key and m_key,
    // the Google login adds the game id at the end, and this one also puts the player in front.
    web.on(LoginState::kGameCenterLoginRoute, [=, &state](const WebRequest& request) {
        const std::string player = request.parameter("m_apple");
        return logIn(state, request, player, player + deviceAndTime(request) + Sandbox::kGameId);
    });
    web.on(LoginState::kUserInfoRoute, [](const WebRequest& request) {
        return granted({{"m_fullname", "Traveller " + request.parameter("m_id")}, {"m_photo", ""}});
    });
    web.on(LoginState::kBindByKeyRoute, [&state](const WebRequest& request) {
        const std::string token = request.parameter("signed_key");
        const std::string identity = request.parameter("b_key");
        if (request.parameter("m_data") !=
            md5(token + identity + Sandbox::kBindKey + request.parameter("m_key") + request.parameter("s_type")))
            return refused(kBadSignature, "bad signature");
        return bindIdentity(state, token, identity);
    });
    web.on(LoginState::kGoogleBindRoute, [&state](const WebRequest& request) {
        return bindIdentity(state, request.parameter("access_key"), request.parameter("3rd_access_key"));
    });
}

// The login server and the game server

/// Tells the client whether its ticket is good.
bool admit(Session& session, const LoginState& state, int64_t accountId, const std::string& sessionKey) {
    // The login server made the key as the md5 of the token it was given, so it fits only if that
    // was this account's token.
    const bool isValid = sessionKey == md5(accessTokenOf(accountId));
    MsgGameServerLoginResp answer;
    answer.result = isValid ? MsgGameServerLoginResp::Result::Ok : MsgGameServerLoginResp::Result::VerifyFailed;
    answer.serverTime = static_cast<int32_t>(TimeUtil::getNowTimeStamp());
    // The message carries the offset with its sign turned: 7200 goes out as -7200.
    answer.timeZone = -state.zoneOffset;
    session.send(answer);
    return isValid;
}

void answerServers(MessageServer& server, LoginState& state) {
    // The token is not judged here. A wrong one yields a session key that admit turns down on the
    // game server.
    server.on([&server](Session& session, const MsgClientLoginToL& request) {
        MsgLoginServerValidate ticket;
        ticket.address = MessageServer::kHost;
        ticket.port = server.getGamePort();
        ticket.sessionKey = md5(request.accessToken);
        ticket.identity = request.accountId;
        session.send(ticket);
        session.close();
    });
    server.on([&state](Session& session, const MsgClientLoginToG& request) {
        if (!admit(session, state, request.identity, request.sessionKey))
            return;
        // Set before the pushes run, so what they read of LoginState already belongs to the new
        // account.
        state.accountId = request.identity;
        for (const auto& push : state.onEnter)
            push(session);
    });
    // After its answer, the server sends again what the client has missed, then says how far the client's requests got.
    server.on([&state, &server](Session& session, const MsgClientReConnect& request) {
        // Taken before admit sends its answer, and with the count that the observer noted when the
        // reconnect came, so that the answer is not taken for a missed message.
        const std::vector<Outbox::Sent> missed =
            server.outbox().takeMissed(request.receivedCount, request.lastDigest, state.sentAtReconnect);
        if (!admit(session, state, request.identity, request.sessionKey))
            return;
        for (const Outbox::Sent& sent : missed)
            session.sendFrame(sent.id, sent.frame);
        // Also when none has reached it: the client then sends them all again.
        session.send(state.lastRequestAtReconnect);
    });
    // Each side counts from the login on, whatever answers it.
    server.observe([&state, &server](const MessageServer::Request& request) {
        const MsgId id = request.message->getMsgId();
        // A fresh login starts both directions from nothing; a reconnect must not, or there would
        // be nothing left to compare.
        if (id == MsgClientLoginToG::ID) {
            state.lastRequest = {};
            server.outbox().clear();
        }
        if (id == MsgClientReConnect::ID) {
            state.lastRequestAtReconnect = state.lastRequest;
            state.sentAtReconnect = server.outbox().sentCount();
        }
        // These leave lastRequest as it is: a request, a ping and another request move lastIndex
        // on by two.
        constexpr MsgId kUncounted[] = {MsgClientLoginToL::ID, MsgClientLoginToG::ID, MsgClientReConnect::ID,
                                        MsgPing::ID};
        if (std::ranges::count(kUncounted, id) > 0)
            return;
        state.lastRequest.lastDigest = request.digest;
        state.lastRequest.lastMsgId = id;
        ++state.lastRequest.lastIndex;
    });
}

} // namespace

void whenPlayerEnters(Sandbox& sandbox, std::function<void(Session&)> push) {
    sandbox.state<LoginState>().onEnter.push_back(std::move(push));
}

// bindIdentity reads the account off the front of this text, so the number has to stay first.
std::string accessTokenOf(int64_t accountId) {
    // With characters that an address must escape.
    return formatText("#0+#1&=", accountId, md5(formatText("sandbox token #0", accountId)));
}

void answerLogin(Sandbox& sandbox) {
    publishServerList(sandbox);
    answerAccountService(sandbox.web(), sandbox.state<LoginState>());
    answerServers(sandbox.messages(), sandbox.state<LoginState>());
}

} // namespace qf
