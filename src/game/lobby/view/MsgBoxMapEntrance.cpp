/*
 * Shows the travel entries of the lobby and closes itself as soon as one of them is clicked.
 */
#include "game/lobby/view/MsgBoxMapEntrance.h"

#include "game/lobby/view/PanelLobbyEntries.h"

namespace qf {

bool MsgBoxMapEntrance::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxMapEntrance::closeModal);
    return true;
}

void MsgBoxMapEntrance::onShow() {
    auto* entries = bind<PanelLobbyEntries>("m_PanelEntries");
    entries->show(LobbyPlace::Travel);
    // Listens only after show() has set up the buttons for this place; before that, some might be
    // missed.
    for (IWindow* entry : entries->getChildren())
        whileShown().listen(*entry, ButtonEvent::BUTTON_CLICKED, &MsgBoxMapEntrance::closeModal);
}

} // namespace qf
