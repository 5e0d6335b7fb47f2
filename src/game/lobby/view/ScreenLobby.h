#pragma once

#include "game/lobby/view/PanelEntryPage.h"
#include "gui/actions/ActionMgr.h"

namespace qf {

class ButtonLobbyEntry;
class PanelLobbyEntries;
class PanelRoleHead;

/// The hub that every other screen is reached from. What it offers is listed in app/lists/LobbyEntries.cpp.
class PanelLobby final : public PanelEntryPage {
public:
    QF_RTTI(PanelLobby, PanelEntryPage);
    static constexpr char kLayout[] = "ui/huds/lobby.ui";

    PanelLobby();

    bool postAttachedFromXml() override;
    void reset() override;
    void onPreEnterScreen() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;
    void updateFunctionLock() override;

    /// The panels along the edges fade in, one after another.
    void doEnterAction();
    /// Announces that the timed gift of energy can be taken.
    static void sendGiftNotify();

private:
    void animateScene();
    void fitToShape();

    IWindow* m_Scene = nullptr;
    PanelRoleHead* m_PanelHead = nullptr;
    PanelLobbyEntries* m_PanelBar = nullptr;
    PanelLobbyEntries* m_PanelSide = nullptr;
    PanelLobbyEntries* m_PanelEvents = nullptr;
    float m_eventsWidthOfLayout = 0;
    const ActionId m_sceneActionId = ActionMgr::genId();
    bool m_isFirstVisit = true;
};

struct ScreenLobby final : PanelScreen<PanelLobby, ScreenId::Lobby> {
    QF_RTTI(ScreenLobby, VykScreen);
};

} // namespace qf
