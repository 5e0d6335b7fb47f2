#pragma once

#include "game/common/view/PanelScreen.h"

namespace qf {

/// The first thing a player without a guild sees: found one, look for one, or go back.
class PanelLegionPortal final : public ScreenPanel {
public:
    QF_RTTI(PanelLegionPortal, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/legion_portal.ui";

    bool postAttachedFromXml() override;

private:
    static void onBtnCreateClicked();
    static void onBtnJoinClicked();
};

struct ScreenLegionPortal final : PanelScreen<PanelLegionPortal, ScreenId::LegionPortal> {
    QF_RTTI(ScreenLegionPortal, VykScreen);
};

} // namespace qf
