#include "game/login/model/HandlerLogin.h"

#include "base/Log.h"
#include "base/TimeUtil.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/MsgDelayMgr.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/AccountMgr.h"
#include "game/login/model/ClientVersion.h"
#include "game/login/model/HostSession.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"
#include "protocol/messages/Session.h"
#include "timeline/RootTimeLine.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

using RESULT = HandlerLoginEvent::RESULT;
using Answer = MsgGameServerLoginResp::Result;

struct Refusal {
    Answer answer;
    RESULT result;
    const char* text;
};

constexpr Refusal kRefusals[] = {
    {Answer::UserServerUnreachable, RESULT::NoUserServer, "connect to user server failed"},
    {Answer::GameServerUnreachable, RESULT::NoGameServer, "connect to game server failed"},
    {Answer::GameServerFull, RESULT::GameServerFull, "max number of game server connection"},
    {Answer::DatabaseUnreachable, RESULT::NoDatabase, "connect to db server failed"},
    {Answer::DuplicateLogin, RESULT::DuplicateLogin, "duplicate login request"},
    {Answer::VerifyFailed, RESULT::VerifyFailed, "ulvo verify failed"},
    {Answer::VerifyTimedOut, RESULT::VerifyTimedOut, "ulvo verify timeout"},
};

void showStatus(LoadingStatus status) {
    Prompts::get().showLoadingStatus(status);
}

/// How often an unanswered question about a break is looked for.
constexpr float kBreakQuestionCheckSeconds = 1;

/// The outcome arrives as a MsgConnectionState, also when this answers false.
bool connectTo(const ServerInfo& server) {
    return IMsgMgr::getInstance()->connectToServer(server.getHost(), server.port);
}

} // namespace

HandlerLogin* HandlerLogin::getInstance() {
    static auto* const instance = new HandlerLogin;
    return instance;
}

bool HandlerLogin::initialize() {
    IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::DISPATCH_MESSAGE, this, &HandlerLogin::onDispatchMessage);
    IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, this, &HandlerLogin::onPreSendMessage);
    subscribe(&HandlerLogin::onMsgConnectionState);
    subscribe(&HandlerLogin::onMsgGameServerLoginResp);
    subscribe(&HandlerLogin::onMsgLoginServerValidate);
    subscribe<MsgAccountFreeze>(&HandlerLogin::onMsgAccountFreeze);
    subscribe(&HandlerLogin::onMsgSyncLastRecvMsg);
    MsgDelayMgr::getInstance()->registerEvent(MsgDelayMgrEvent::ANSWER_OVERDUE, this, &HandlerLogin::onAnswerOverdue);
    HandlerHeartbeat::getInstance()->setInGameTest([this] { return isOnline(); });
    return true;
}

void HandlerLogin::terminate() {
    reset();
    unsubscribeAll();
    IMsgMgr::getInstance()->unregisterEvent(this);
    MsgDelayMgr::getInstance()->unregisterEvent(this);
    HandlerHeartbeat::getInstance()->setInGameTest({});
}

bool HandlerLogin::reset() {
    m_loginState = LOGIN_STATE_NONE;
    m_gameServer = {};
    m_ledger = {};
    m_resending = false;
    m_hasReconnectLapsed = false;
    UiSystem::getInstance()->unscheduleUpdate(this, &HandlerLogin::onReconnectOverdue);
    endBreakQuestion();
    return true;
}

bool HandlerLogin::startLogin(const ServerInfo& loginServer) {
    HostSession::UpdateWytSession();
    showStatus(LoadingStatus::StartLoginServer);
    // A refused login leaves the session that refuses it, and what that session awaits, as they are.
    if (m_loginState > LOGIN_STATE_LOGIN_CONNECTED) {
        showStatus(LoadingStatus::LoginServerStateError);
        return false;
    }
    m_loginState = LOGIN_STATE_NONE;
    // The player has chosen to try again already, through the question of the failed login that took its place.
    endBreakQuestion();
    if (connectTo(loginServer))
        return true;
    // An attempt that cannot even begin never says that it is connecting, yet its failure must count.
    m_loginState = LOGIN_STATE_CONNECTING_LOGIN;
    showStatus(LoadingStatus::LoginServerThreadError);
    return false;
}

// The connection

void HandlerLogin::onMsgConnectionState(const MsgConnectionState& message) {
    switch (message.state) {
    case MsgConnectionState::STATE_CONNECTING: return onConnecting();
    case MsgConnectionState::STATE_CONNECTED: return onConnected();
    case MsgConnectionState::STATE_CONNECT_FAILED: return onConnectFailed();
    case MsgConnectionState::STATE_CONNECTION_LOST: return onConnectionBreak();
    default: return;
    }
}

void HandlerLogin::onConnecting() {
    if (m_loginState == LOGIN_STATE_NONE) {
        showStatus(LoadingStatus::LoginServerLoggingIn);
        m_loginState = LOGIN_STATE_CONNECTING_LOGIN;
    } else if (m_loginState == LOGIN_STATE_LOGIN_CONNECTED) {
        showStatus(LoadingStatus::GameServerLoggingIn);
        m_loginState = LOGIN_STATE_CONNECTING_GAME;
    }
}

void HandlerLogin::onConnected() {
    if (m_loginState == LOGIN_STATE_CONNECTING_LOGIN)
        sendLoginToLoginServer();
    else if (m_loginState == LOGIN_STATE_CONNECTING_GAME)
        sendLoginToGameServer();
    else if (m_loginState == LOGIN_STATE_RECONNECTING)
        sendReconnect();
}

void HandlerLogin::onConnectFailed() {
    if (m_loginState == LOGIN_STATE_CONNECTING_LOGIN) {
        ServerListMgr& servers = *ServerListMgr::getInstance();
        if (!Config::getInstance()->isTest() && servers.nextLoginServerAddrIndex()) {
            startLogin(servers.getCurrServerInfo());
            return;
        }
        showStatus(LoadingStatus::LoginServerConnectionFailed);
        reportFailure(RESULT::LoginServerUnreachable);
    } else if (m_loginState == LOGIN_STATE_CONNECTING_GAME) {
        showStatus(LoadingStatus::GameServerConnectionFailed);
        reportFailure(RESULT::GameServerUnreachable);
    }
    onConnectionBreak();
}

void HandlerLogin::reportFailure(RESULT result, std::string text) {
    m_loginState = LOGIN_STATE_FAILED;
    dispatchEvent(HandlerLoginEvent::LOGIN_RESULT, {.result = result, .text = std::move(text)});
}

void HandlerLogin::onConnectionBreak() {
    leaveConnection();
    if (m_loginState == LOGIN_STATE_RECONNECTING || m_loginState == LOGIN_STATE_RECONNECTED) {
        logDebug("restart game because connection break and login state is reconnect");
        return IApplication::getInstance()->restartGame({});
    }
    // Written to a connection that is gone, what the player does meanwhile would be counted as sent, and more of it
    // than the client keeps for sending again would be lost at the reconnect: it waits for the session instead.
    if (isOnline())
        IMsgMgr::getInstance()->holdRequests();
    askAboutBreak();
    UiSystem& ui = *UiSystem::getInstance();
    ui.unscheduleUpdate(this, &HandlerLogin::checkBreakQuestion);
    ui.scheduleUpdate(kBreakQuestionCheckSeconds, this, &HandlerLogin::checkBreakQuestion);
}

void HandlerLogin::askAboutBreak() {
    m_isBreakAsked = true;
    confirm(tr("network connection break, retry ?"), {this, [this] { onBreakAnswered(true); }},
            {.title = tr("network problem"),
             .closeButton = true,
             .onNo = {this, [this] { onBreakAnswered(false); }},
             // Giving way to another question is no wish to end the game: the check asks again once the box is free.
             .onReplaced = {this, [] { logInfo("the question about the connection break gave way to another"); }}});
}

void HandlerLogin::checkBreakQuestion() {
    if (!m_isBreakAsked || hooks.isAsking(getDispatcherId()) || hooks.isAsking(kNoDispatcher))
        return;
    logInfo("the question about the connection break went unanswered: asking again");
    askAboutBreak();
}

void HandlerLogin::endBreakQuestion() {
    m_isBreakAsked = false;
    UiSystem::getInstance()->unscheduleUpdate(this, &HandlerLogin::checkBreakQuestion);
}

void HandlerLogin::onBreakAnswered(bool wantsRetry) {
    endBreakQuestion();
    if (!wantsRetry)
        return IApplication::getInstance()->endGame();
    if (!isOnline())
        return IApplication::getInstance()->restartGame({});
    reconnect();
}

void HandlerLogin::onAnswerOverdue(const MsgDelayMgrEvent& overdue) {
    // Until the session is taken up again, only the reconnect's own answer can be late (onReconnectOverdue).
    if (!isOnline())
        return;
    if (overdue.outlivedReconnect) {
        logInfo("restart game because message %d has not come after a reconnect either", overdue.answer);
        return IApplication::getInstance()->restartGame({});
    }
    logInfo("reconnect because message %d is overdue", overdue.answer);
    leaveConnection();
    reconnect();
}

void HandlerLogin::onReconnectOverdue() {
    if (m_hasReconnectLapsed) {
        logInfo("restart game because a reconnect made again has not been answered either");
        return IApplication::getInstance()->restartGame({});
    }
    logInfo("reconnect again because the server has not said how far the requests got");
    leaveConnection();
    m_hasReconnectLapsed = true;
    reconnect();
}

void HandlerLogin::leaveConnection() {
    // A reconnect that a break cuts short counts as unanswered: the next one is the second.
    if (UiSystem& ui = *UiSystem::getInstance(); ui.isScheduled(this, &HandlerLogin::onReconnectOverdue)) {
        ui.unscheduleUpdate(this, &HandlerLogin::onReconnectOverdue);
        m_hasReconnectLapsed = true;
    }
    IMsgMgr::getInstance()->disconnect();
    HandlerHeartbeat::getInstance()->reset();
    MsgDelayMgr::getInstance()->onConnectionBreak();
    dispatchEvent(HandlerLoginEvent::CONNECTION_BREAK, {.text = tr("connection break")});
}

void HandlerLogin::reconnect() {
    m_loginState = LOGIN_STATE_RECONNECTING;
    // What the modules ask while the socket connects goes after the reconnect, which tells the server how far the
    // client got (ahead of it, the server would count it among the requests sent before), and after what the server
    // then says it missed, so that the server hears every request in the order it was asked.
    IMsgMgr::getInstance()->holdRequests();
    connectTo(m_gameServer);
}

// Requests

void HandlerLogin::sendLoginToLoginServer() {
    showStatus(LoadingStatus::EndLoginServer);
    m_loginState = LOGIN_STATE_LOGIN_CONNECTED;
    MsgClientLoginToL request;
    request.accountId = currentAccount().ulvoId;
    request.accessToken = currentAccount().ulvoAccessToken;
    sendMessage(request);
    platformLog(LoginLogId::LoginServerReached);
}

void HandlerLogin::sendLoginToGameServer() {
    showStatus(LoadingStatus::EndGameServer);
    m_loginState = LOGIN_STATE_GAME_CONNECTED;
    // The server counts from here, whatever an attempt that it refused has left behind.
    m_ledger = {};
    const ISystemUtil& device = *ISystemUtil::getInstance();
    MsgClientLoginToG request;
    request.gameId = StringUtil::str2int(Config::getInstance()->getGameId());
    request.identity = m_gameServerUserId;
    request.sessionKey = m_gameServerKey;
    request.accountKind = "guest";
    request.devicePlatform = static_cast<uint8_t>(device.getDevicePlatform());
    request.clientVersion = ClientVersion(device.getVersionName()).getCode();
    sendMessage(request);
    platformLog(LoginLogId::GameServerReached);
}

void HandlerLogin::sendReconnect() {
    MsgClientReConnect request;
    request.identity = m_gameServerUserId;
    request.sessionKey = m_gameServerKey;
    m_ledger.fill(request);
    IMsgMgr::getInstance()->sendAheadOfHeld(request);
    m_loginState = LOGIN_STATE_RECONNECTED;
    UiSystem& ui = *UiSystem::getInstance();
    ui.unscheduleUpdate(this, &HandlerLogin::onReconnectOverdue);
    ui.scheduleUpdate(kReconnectAnswerSeconds, this, &HandlerLogin::onReconnectOverdue, 1);
}

// Answers

void HandlerLogin::onMsgLoginServerValidate(const MsgLoginServerValidate& ticket) {
    m_gameServer = {
        .isValid = true,
        .ip = ticket.address,
        .port = static_cast<uint16_t>(std::in_range<uint16_t>(ticket.port) ? ticket.port : 0),
        .domain = ServerListMgr::getInstance()->getGameServerDomainByIP(ticket.address),
    };
    m_gameServerUserId = ticket.identity;
    m_gameServerKey = ticket.sessionKey;
    if (!connectTo(m_gameServer))
        m_loginState = LOGIN_STATE_CONNECTING_GAME;
}

void HandlerLogin::onMsgGameServerLoginResp(const MsgGameServerLoginResp& answer) {
    if (answer.result == Answer::Ok)
        return onLoginAccepted(answer);
    const auto* refusal = std::ranges::find(kRefusals, answer.result, &Refusal::answer);
    if (refusal == std::end(kRefusals))
        return;

    const bool wasReconnecting = m_loginState == LOGIN_STATE_RECONNECTED;
    IMsgMgr::getInstance()->disconnect();
    reportFailure(refusal->result, tr(refusal->text));
    // No start-up step is left to offer a way on.
    if (wasReconnecting)
        IApplication::getInstance()->restartGame({});
}

void HandlerLogin::onLoginAccepted(const MsgGameServerLoginResp& answer) {
    HostSession::sendRoleInfo();
    dispatchEvent(HandlerLoginEvent::LOGIN_RESULT);
    if (m_loginState == LOGIN_STATE_RECONNECTED) {
        MsgDelayMgr::getInstance()->onReconnected();
        RootTimeLine::getInstance()->addSubTimeLine(Prompts::get().toast(tr("lian jie fu wu qi cheng gong.")));
        dispatchEvent(HandlerLoginEvent::RECONNECTED_TO_GAME, {.text = tr("reconnected to server")});
    }
    m_loginState = LOGIN_STATE_ONLINE;

    HandlerHeartbeat& heartbeat = *HandlerHeartbeat::getInstance();
    heartbeat.synchronizeServerTime(answer.serverTime, static_cast<int32_t>(TimeUtil::getTime()));
    heartbeat.setServerTimeOfZone(static_cast<int32_t>(-int64_t{answer.timeZone}));
    heartbeat.startHeartbeat();
}

void HandlerLogin::onMsgAccountFreeze() {
    notice("ACCOUNT_FREEZE");
}

// Resending

void HandlerLogin::onDispatchMessage(const IMsgMgrEvent& event) {
    if (isCounting() && event.source == IMsgMgr::MSG_SOURCE_NETWORK)
        m_ledger.noteReceived(event.msgId, event.digest);
}

void HandlerLogin::onPreSendMessage(const IMsgMgrEvent& event) {
    if (isCounting() && !m_resending)
        m_ledger.noteSent(event.msgId, event.frame);
}

void HandlerLogin::onMsgSyncLastRecvMsg(const MsgSyncLastRecvMsg& lastReached) {
    UiSystem::getInstance()->unscheduleUpdate(this, &HandlerLogin::onReconnectOverdue);
    m_hasReconnectLapsed = false;
    IMsgMgr& messages = *IMsgMgr::getInstance();
    m_resending = true;
    for (const IMsg* message : m_ledger.findMissed(lastReached))
        messages.sendAheadOfHeld(*message);
    m_resending = false;
    // What was asked since the break follows what the server missed from before it, in the order it was asked.
    messages.releaseHeld();
}

} // namespace qf
