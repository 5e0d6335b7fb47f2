#pragma once

#include "game/common/view/MsgBox.h"

#include <array>

namespace qf {

class Button;
class ButtonHeroHead;
class ButtonReward;
class Picture;
class PanelSidesPreview;
class ProgressBarH;
class RichLabel;

/// A stage of a guild dungeon before its fight: its name, energy, guild coins and drops; the player's hero against
/// the stage's boss with the stage's progress, both line-ups on a tap, and the fight itself.
class MsgBoxLegionCopyMission final : public MsgBox<MsgBoxLegionCopyMission> {
public:
    QF_RTTI(MsgBoxLegionCopyMission, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_copy_mission.ui";
    static constexpr size_t kNumDrops = 5;

    bool postAttachedFromXml() override;
    void setupUi(int copyId, int areaId);
    void refreshMonster();
    void updatePreview();

private:
    void onShow() override;
    void onBtnFightClicked();
    void onHeroClicked();

    int m_copyId = 0;
    int m_areaId = 0;
    Vector4 m_haloColour;

    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_LblCostEnergy = nullptr;
    RichLabel* m_LblRewardLegionCoin = nullptr;
    Button* m_BtnFight = nullptr;
    RichLabel* m_LblFight = nullptr;
    Picture* m_PictureHalo = nullptr;
    std::array<ButtonReward*, kNumDrops> m_drops{};
    PanelSidesPreview* m_PanelSidesPreview = nullptr;
    ButtonHeroHead* m_BtnHero0 = nullptr;
    ButtonHeroHead* m_BtnHero1 = nullptr;
    RichLabel* m_LblExp = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
};

} // namespace qf
