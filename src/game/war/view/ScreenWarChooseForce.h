#pragma once

#include "game/common/view/PanelScreen.h"

namespace qf {

struct HandlerWarEvent;

/// The war's way in for a player without a force: one button a force, the war's awards and its rules. A force chosen
/// and joined gives way to the forces hall.
class PanelWarChooseForce final : public ScreenPanel {
public:
    QF_RTTI(PanelWarChooseForce, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/gassen_menu.ui";

    bool postAttachedFromXml() override;
    void onPostEnterScreen() override;

private:
    void chooseForce(int camp);
    void onJoinForce();
};

struct ScreenWarChooseForce final : PanelScreen<PanelWarChooseForce, ScreenId::WarChooseForce> {
    QF_RTTI(ScreenWarChooseForce, VykScreen);
};

} // namespace qf
