#pragma once

#include "game/champion/model/ChampionConfig.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class Picture;
class PictureCard;
class ProgressBarH;
class RichLabel;

/// A tier of the bet buffs: from what stake on, and what it adds to range, attack and hit points.
class PanelChampionBetBuffItem final : public Panel {
public:
    QF_RTTI(PanelChampionBetBuffItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const ChampionConfig::BetBuffDef& tier);

private:
    RichLabel* m_LblBet = nullptr;
    RichLabel* m_LblRange = nullptr;
    RichLabel* m_LblAtk = nullptr;
    RichLabel* m_LblHp = nullptr;
};

/// The buff that the stakes on one fighter of a play-off fight have earned him: the fighter, his stakes towards the
/// next tier, the buff with its bonus or a tip while none is reached, and every tier beside. It follows the division's
/// answers while it is open.
class MsgBoxChampionBetBuffInfo final : public MsgBox<MsgBoxChampionBetBuffInfo> {
public:
    QF_RTTI(MsgBoxChampionBetBuffInfo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/card_king_buff.ui";

    bool postAttachedFromXml() override;
    void setupUi(int32_t fightId, int64_t userId);
    /// The fighter's side; it keeps what it shows when the fight or the fighter is no longer held.
    void updateUi();
    /// The tiers.
    void updateRight();

protected:
    void onShow() override;

private:
    int32_t m_fightId = 0;
    int64_t m_userId = 0;
    RowList<PanelChampionBetBuffItem> m_tiers;
    IWindow* m_PanelDetail = nullptr;
    RichLabel* m_LblBuffDesc = nullptr;
    RichLabel* m_LblBuffName = nullptr;
    Button* m_BtnBuff = nullptr;
    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblBuffTip = nullptr;
    RichLabel* m_LblPercent = nullptr;
    ProgressBarH* m_ProgressBar = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    PictureCard* m_PicHeroFace = nullptr;
};

} // namespace qf
