#pragma once

#include "game/common/view/PanelScreen.h"
#include "game/dungeon/view/PanelCrusade.h"
#include "game/dungeon/view/PanelCrusadeAdversary.h"

namespace qf {

/// The crusade's map, and the adversaries' panels that its flows borrow while it stands.
class ScreenCrusade final : public PanelScreen<PanelCrusade, ScreenId::Crusade> {
public:
    QF_RTTI(ScreenCrusade, VykScreen);

    /// Sets up the map, and then the adversaries' panels.
    bool initialize() override;
    void terminate() override {
        PanelScreen::terminate();
        PanelCrusadeAdversary::terminate();
    }

    bool hasLayout() const { return hasPanel(); }
};

} // namespace qf
