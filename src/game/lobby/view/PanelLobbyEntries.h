#pragma once

#include "game/lobby/view/ButtonLobbyEntry.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

/// The available entries of one place, as copies of its "m_BtnEntry". They stand where that one does, in lines as
/// wide as the panel; the attribute "align" centres the lines (2), or fills them from the right (3).
class PanelLobbyEntries : public Panel {
public:
    QF_RTTI(PanelLobbyEntries, Panel);

    bool postAttachedFromXml() override;
    void show(LobbyPlace place);

private:
    void arrange();

    RowList<ButtonLobbyEntry> m_buttons;
    /// The height that the layout gives; more entries than it holds add lines below.
    float m_heightOfLayout = 0;
};

/// The bar along the bottom of the lobby.
class PanelLobbyBottom final : public PanelLobbyEntries {
public:
    QF_RTTI(PanelLobbyBottom, PanelLobbyEntries);
};

} // namespace qf
