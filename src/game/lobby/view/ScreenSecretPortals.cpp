#include "game/lobby/view/ScreenSecretPortals.h"

#include "game/lobby/view/PanelLobbyEntries.h"
#include "game/lobby/view/PanelTitleBar.h"
#include "game/tutorial/view/TutorialMgr.h"

namespace qf {

bool PanelSecretPortals::postAttachedFromXml() {
    bind<PanelTitleBar>("m_TitleBar")->setTitle("LOBBY_PORTALS");
    m_PanelEntries = bind<PanelLobbyEntries>("m_PanelEntries");
    return true;
}

void PanelSecretPortals::onPostEnterScreen() {
    TutorialMgr::getInstance()->triggerTutorial("miracle_enter");
}

void PanelSecretPortals::updateFunctionLock() {
    m_PanelEntries->show(LobbyPlace::Portals);
}

} // namespace qf
