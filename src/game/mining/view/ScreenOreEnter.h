#pragma once

#include "game/common/view/PanelScreen.h"

namespace qf {

/// The way into the mine: three entrances, the rules and the way back. Each entry asks for the mine's paths.
class PanelOreEnter final : public ScreenPanel {
public:
    QF_RTTI(PanelOreEnter, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/ore_enter.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;

private:
    void onBtnCost(int entrance);
};

struct ScreenOreEnter final : PanelScreen<PanelOreEnter, ScreenId::OreEnter> {
    QF_RTTI(ScreenOreEnter, VykScreen);
};

} // namespace qf
