#pragma once

#include "base/events/Subscriptions.h"
#include "game/lobby/view/PanelEntryPage.h"

namespace qf {

class PanelLobbyEntries;

/// All that has no room in the lobby itself.
class PanelLobbyMenu final : public PanelEntryPage {
public:
    QF_RTTI(PanelLobbyMenu, PanelEntryPage);
    static constexpr char kLayout[] = "ui/huds/lobby_menu.ui";

    PanelLobbyMenu() : PanelEntryPage({LobbyPlace::Menu}) {}

    bool postAttachedFromXml() override;
    void updateFunctionLock() override;
    /// The entry for an inviter's code has served its purpose.
    void onInviteVertifyOK() { updateFunctionLock(); }

private:
    PanelLobbyEntries* m_PanelEntries = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenLobbyMenu final : PanelScreen<PanelLobbyMenu, ScreenId::LobbyMenu> {
    QF_RTTI(ScreenLobbyMenu, VykScreen);

    /// Whether the screen is built and holds its menu panel, shown or not.
    static bool hasMenuPanel();
};

} // namespace qf
