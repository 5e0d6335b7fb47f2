#pragma once

#include "game/champion/model/ChampionConfig.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class ProgressBarH;
class RichLabel;

/// A score buff: from how many won rounds on it adds how much to the bet score. Only the row reached exactly stands
/// out; the values of rows not yet reached are grey.
class PanelChampionScoreBuffItem final : public Panel {
public:
    QF_RTTI(PanelChampionScoreBuffItem, Panel);
    /// The alpha of the row reached exactly, and of every other.
    static constexpr float kReachedAlpha = 1.0F;
    static constexpr float kOtherAlpha = 0.5F;

    bool postAttachedFromXml() override;
    /// Returns the alpha that the row took.
    float setupUi(const ChampionConfig::ScoreBuffDef& row);

private:
    RichLabel* m_LblRound = nullptr;
    RichLabel* m_LblValue = nullptr;
};

/// The tournament's score buffs, and how many rounds the player has won towards them. It is filled each time it
/// shows, and does not change while it is open.
class MsgBoxChampionScoreBuffInfo final : public MsgBox<MsgBoxChampionScoreBuffInfo> {
public:
    QF_RTTI(MsgBoxChampionScoreBuffInfo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/card_king_Betting_bonus_points.ui";

    bool postAttachedFromXml() override;
    void updateUi();

protected:
    void onShow() override { updateUi(); }

private:
    RowList<PanelChampionScoreBuffItem> m_rows;
    RichLabel* m_LblPercent = nullptr;
    ProgressBarH* m_ProgressBarHExp = nullptr;
};

} // namespace qf
