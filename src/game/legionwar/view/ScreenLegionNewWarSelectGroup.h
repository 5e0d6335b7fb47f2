#pragma once

#include "game/common/view/PanelScreen.h"
#include "game/legionwar/view/NewWarIntroduction.h"

namespace qf {

class PanelLegionNewWarOptionGroup;

/// The choice of a troop of the player's to send to a stronghold, or to join a reinforcement with.
class PanelLegionNewWarSelectGroup final : public ScreenPanel {
public:
    QF_RTTI(PanelLegionNewWarSelectGroup, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/legion_group.ui";

    bool postAttachedFromXml() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;
    /// 0 for no stronghold or no reinforcement.
    void setupUi(int32_t holdTarget, int32_t gatherTarget);
    /// The close button's way: back to the stronghold's box that the choice came from.
    bool onBackKey() override {
        onBtnCloseClicked();
        return true;
    }

private:
    void onBtnCloseClicked();

    PanelLegionNewWarOptionGroup* m_PanelMyGroup = nullptr;
    NewWarIntroduction m_introduction;
    int32_t m_holdTarget = 0;
    int32_t m_gatherTarget = 0;
};

struct ScreenLegionNewWarSelectGroup final
    : PanelScreen<PanelLegionNewWarSelectGroup, ScreenId::LegionNewWarSelectGroup> {
    QF_RTTI(ScreenLegionNewWarSelectGroup, VykScreen);

    /// Pushes the screen with its introduction, for that target.
    static void open(int32_t holdTarget, int32_t gatherTarget);
};

} // namespace qf
