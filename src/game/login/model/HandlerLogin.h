#pragma once

#include "base/events/Hook.h"
#include "game/login/model/MessageLedger.h"
#include "game/login/model/ServerListMgr.h"
#include "net/IMsgHandler.h"

namespace qf {

struct IMsgMgrEvent;
struct MsgDelayMgrEvent;
struct MsgConnectionState;
struct MsgGameServerLoginResp;
struct MsgLoginServerValidate;

struct HandlerLoginEvent : Event<HandlerLoginEvent> {
    QF_EVENT(LOGIN_RESULT);
    // For modules that pause and resume their own work.
    QF_EVENT(CONNECTION_BREAK);
    QF_EVENT(RECONNECTED_TO_GAME);

    /// The player is shown these numbers.
    enum class RESULT : int32_t {
        Ok,
        LoginServerUnreachable,
        GameServerUnreachable,
        // The game server's refusals
        NoUserServer,
        NoGameServer,
        GameServerFull,
        NoDatabase,
        DuplicateLogin,
        VerifyFailed,
        VerifyTimedOut,
    };

    RESULT result = RESULT::Ok;
    std::string text;
};

/// Takes the signed-in account through a login server to its game server, and keeps it there: after a break it
/// reconnects, and sends again what the server has missed. A connection that stands but has stopped answering (an
/// awaited answer is overdue) is broken off and made again at once, without asking the player.
class HandlerLogin final : public IMsgHandler {
public:
    QF_RTTI(HandlerLogin, IMsgHandler);

    /// How long the server may take, after a reconnect, to say how far the client's requests got: then the reconnect
    /// is made again, and at a second lapse the game restarts.
    static constexpr float kReconnectAnswerSeconds = 15;

    struct Hooks {
        /// Whether the shared question box still shows the question that `asker` asked, or with `kNoDispatcher` any
        /// question (the views). One that a later question replaced, or that a screen closed, it does not.
        Hook<bool(DispatcherId asker)> isAsking{"HandlerLogin.isAsking"};
    } hooks;

    /// In the order in which they are passed.
    enum LOGIN_STATE : int32_t {
        LOGIN_STATE_NONE = 0,
        LOGIN_STATE_FAILED = 1,
        LOGIN_STATE_CONNECTING_LOGIN = 3,
        LOGIN_STATE_LOGIN_CONNECTED,
        LOGIN_STATE_CONNECTING_GAME,
        LOGIN_STATE_GAME_CONNECTED,
        LOGIN_STATE_RECONNECTING,
        LOGIN_STATE_RECONNECTED,
        LOGIN_STATE_ONLINE,
    };

    static HandlerLogin* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    /// The outcome is a LOGIN_RESULT. Refused once the game server has been approached.
    bool startLogin(const ServerInfo& loginServer);

    LOGIN_STATE getLoginState() const { return m_loginState; }
    void setLoginState(LOGIN_STATE state) { m_loginState = state; }
    bool isOnline() const { return m_loginState == LOGIN_STATE_ONLINE; }
    /// The game server of this session; empty before the login server has named it.
    const ServerInfo& getGameServer() const { return m_gameServer; }
    /// The player has answered the question of a failed login, which took the place of the one about the break.
    void endBreakQuestion();

private:
    void onMsgConnectionState(const MsgConnectionState& message);
    void onConnecting();
    void onConnected();
    void onConnectFailed();
    void onConnectionBreak();
    /// Whether to connect again. The question stays asked until the player answers it.
    void askAboutBreak();
    void onBreakAnswered(bool wantsRetry);
    /// A question that a later one replaced, or that a screen closed as it left, is asked again once no other shows:
    /// unanswered, it would leave the game without a connection for good.
    void checkBreakQuestion();
    void onAnswerOverdue(const MsgDelayMgrEvent& overdue);
    void onReconnectOverdue();
    void leaveConnection();
    void reconnect();
    void reportFailure(HandlerLoginEvent::RESULT result, std::string text = {});

    void sendLoginToLoginServer();
    void sendLoginToGameServer();
    void sendReconnect();

    void onMsgLoginServerValidate(const MsgLoginServerValidate& ticket);
    void onMsgGameServerLoginResp(const MsgGameServerLoginResp& answer);
    void onLoginAccepted(const MsgGameServerLoginResp& answer);
    void onMsgAccountFreeze();
    void onMsgSyncLastRecvMsg(const MsgSyncLastRecvMsg& lastReached);

    bool isCounting() const { return m_loginState >= LOGIN_STATE_GAME_CONNECTED; }
    void onDispatchMessage(const IMsgMgrEvent& event);
    void onPreSendMessage(const IMsgMgrEvent& event);

    LOGIN_STATE m_loginState = LOGIN_STATE_NONE;
    ServerInfo m_gameServer;
    int64_t m_gameServerUserId = 0;
    std::string m_gameServerKey;
    MessageLedger m_ledger;
    bool m_resending = false;
    /// From a break to the player's answer.
    bool m_isBreakAsked = false;
    /// A reconnect went unanswered, or a break cut it short, and was made again.
    bool m_hasReconnectLapsed = false;
};

} // namespace qf
