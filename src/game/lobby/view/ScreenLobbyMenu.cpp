/*
 * Fills the lobby's menu with the entries listed for LobbyPlace::Menu. updateFunctionLock shows
 * them again whenever it is called, including after an inviter's code is verified.
 */
#include "game/lobby/view/ScreenLobbyMenu.h"

#include "game/common/view/ScreenMgr.h"
#include "game/lobby/view/PanelLobbyEntries.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/PanelTitleBar.h"

namespace qf {

bool PanelLobbyMenu::postAttachedFromXml() {
    bind<PanelTitleBar>("m_TitleBar")->setTitle("LOBBY_MENU");
    m_PanelEntries = bind<PanelLobbyEntries>("m_PanelEntries");
    // The entries are bound before this, because the listener leads to updateFunctionLock, which
    // uses them.
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::INVITE_VERIFIED,
                           &PanelLobbyMenu::onInviteVertifyOK);
    return true;
}

void PanelLobbyMenu::updateFunctionLock() {
    m_PanelEntries->show(LobbyPlace::Menu);
}

bool ScreenLobbyMenu::hasMenuPanel() {
    const ScreenLobbyMenu* screen = ScreenMgr::getInstance()->getScreen<ScreenLobbyMenu>();
    return screen && screen->hasPanel();
}

} // namespace qf
