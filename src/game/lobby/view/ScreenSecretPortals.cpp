/*
 * Shows the entries of LobbyPlace::Portals under a title bar and triggers the tutorial once the
 * screen has been entered. The entry list must be bound by postAttachedFromXml before
 * updateFunctionLock can show it.
 */
#include "game/lobby/view/ScreenSecretPortals.h"

#include "game/common/view/Tutorials.h"
#include "game/lobby/view/PanelLobbyEntries.h"
#include "game/role/view/PanelTitleBar.h"

namespace qf {

bool PanelSecretPortals::postAttachedFromXml() {
    bind<PanelTitleBar>("m_TitleBar")->setTitle("LOBBY_PORTALS");
    m_PanelEntries = bind<PanelLobbyEntries>("m_PanelEntries");
    return true;
}

void PanelSecretPortals::onPostEnterScreen() {
    triggerTutorial("miracle_enter");
}

void PanelSecretPortals::updateFunctionLock() {
    m_PanelEntries->show(LobbyPlace::Portals);
}

} // namespace qf
