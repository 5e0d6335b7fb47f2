#pragma once

#include "game/common/view/MsgBox.h"
#include "game/war/model/WarRecords.h"

#include <array>

namespace qf {

class Picture;
class PictureCard;
class ProgressBarH;
class RichLabel;

/// One zone's buff: its level and effect, and the contribution towards the next level.
class PanelWarBuffItem final : public Panel {
public:
    QF_RTTI(PanelWarBuffItem, Panel);

    bool postAttachedFromXml() override;
    void setLevel(int level);
    /// The contribution points gathered there.
    void setPercent(int points);
    void setBattleZone(E_BATTLE_ZONE zone);
    /// Back to no level and no points, as before any report.
    void forget();

private:
    void updateUi();

    int32_t m_level = 0;
    int32_t m_points = 0;
    /// No zone until the box gives it one.
    int32_t m_zone = kBattleZones;
    RichLabel* m_LblBuffTitle = nullptr;
    RichLabel* m_LblNoBuff = nullptr;
    IWindow* m_PanelBuff = nullptr;
    RichLabel* m_LblLvl = nullptr;
    RichLabel* m_LblDesc = nullptr;
    RichLabel* m_LblExp = nullptr;
    ProgressBarH* m_Progress = nullptr;
};

/// The buffs of the three zones, north first, which the player's side raises by contributing there, below the player's
/// portrait, name, level and force.
class MsgBoxWarBuff final : public MsgBox<MsgBoxWarBuff> {
public:
    QF_RTTI(MsgBoxWarBuff, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gassen_recharge_badge.ui";
    static constexpr int kZones = 3;

    bool postAttachedFromXml() override;
    void updateUi();
    /// The items keep their figures between openings for one player only: the next account starts from none.
    void onGameReset() override;

protected:
    void onShow() override;

private:
    std::array<PanelWarBuffItem*, kZones> m_items{};
    Picture* m_ForceIconUnion = nullptr;
    Picture* m_ForceIconEmpire = nullptr;
    PictureCard* m_PicHeroFace = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
};

} // namespace qf
