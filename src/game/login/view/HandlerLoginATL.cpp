#include "game/login/view/HandlerLoginATL.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/Prompts.h"
#include "game/login/view/MsgBoxServerListChooser.h"
#include "platform/edition/Config.h"
#include "platform/settings/Cache.h"

namespace qf {
namespace {

/// The game never writes these settings: they are for a tester to put there.
ServerInfo testServer() {
    const ServerInfo chosen = MsgBoxServerListChooser::getChosenServer();
    return {true, Cache::getString("SERVER_IP", chosen.ip),
            static_cast<uint16_t>(Cache::getInt("SERVER_PORT", chosen.port)),
            Cache::getString("SERVER_DOMAIN", chosen.domain)};
}

} // namespace

void HandlerLoginATL::onStart() {
    m_subscriptions.listen(*HandlerLogin::getInstance(), HandlerLoginEvent::LOGIN_RESULT,
                           &HandlerLoginATL::onLoginResult);
    startLogin();
}

void HandlerLoginATL::startLogin() {
    ServerListMgr& servers = *ServerListMgr::getInstance();
    servers.resetLoginServerAddrIndex();
    HandlerLogin::getInstance()->startLogin(Config::getInstance()->isTest() ? testServer()
                                                                            : servers.getCurrServerInfo());
}

void HandlerLoginATL::onLoginResult(const HandlerLoginEvent& event) {
    m_result = event.result;
    if (m_result != HandlerLoginEvent::RESULT::Ok)
        showConnectionFailedDialog();
}

void HandlerLoginATL::showConnectionFailedDialog() {
    // It replaces the question about the broken connection, if that has just been asked.
    ask({.message = tr("login failed error code=#0, retry ?", static_cast<int>(*m_result)),
         .title = tr("network problem"),
         .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Close},
        {this, &HandlerLoginATL::onConnectionFailedAnswer});
}

void HandlerLoginATL::onConnectionFailedAnswer(const MsgBoxEvent& answer) {
    // Only the question about a break takes its place, and that one restarts or ends the game.
    if (answer.replaced)
        return;
    if (answer.button == MsgBoxEvent::Yes)
        return retry();
    // No leaves the way in waiting where it stands; the loading screen still offers a restart.
    HandlerLogin::getInstance()->endBreakQuestion();
    if (answer.button == MsgBoxEvent::Close)
        IApplication::getInstance()->endGame();
}

void HandlerLoginATL::retry() {
    if (m_result != HandlerLoginEvent::RESULT::VerifyFailed)
        return startLogin();
    logDebug("restart game because connection failed");
    IApplication::getInstance()->restartGame({.relogin = true});
}

} // namespace qf
