/*
 * Declares the portals page and the screen that carries it; the page supplies its place and layout
 * and overrides the steps for attaching, entering and refreshing.
 */
#pragma once

#include "game/lobby/view/PanelEntryPage.h"

namespace qf {

class PanelLobbyEntries;

/// The choice among the solo challenges.
class PanelSecretPortals final : public PanelEntryPage {
public:
    QF_RTTI(PanelSecretPortals, PanelEntryPage);
    static constexpr char kLayout[] = "ui/huds/secret_portals.ui";

    // The place given to the base is the same one that updateFunctionLock shows; change both
    // together.
    PanelSecretPortals() : PanelEntryPage({LobbyPlace::Portals}) {}

    bool postAttachedFromXml() override;
    void onPostEnterScreen() override;
    void updateFunctionLock() override;

private:
    PanelLobbyEntries* m_PanelEntries = nullptr;
};

struct ScreenSecretPortals final : PanelScreen<PanelSecretPortals, ScreenId::SecretPortals> {
    QF_RTTI(ScreenSecretPortals, VykScreen);
};

} // namespace qf
