#pragma once

#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class ButtonReward;
class Picture;
class PictureCard;
class RichLabel;
struct RankAward;

/// Fills a list of reward buttons with an award row's rewards, in place.
void showRankRewards(RowList<ButtonReward>& buttons, const RankAward& award);

/// One line of the spending ranking: medal or place, the player's head and name, the spending and the place's rewards.
class PanelConsumeRankItem final : public Panel {
public:
    QF_RTTI(PanelConsumeRankItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelConsumeRankItem);

    bool postAttachedFromXml() override;
    /// `index` counts the ranking's lines from 0; nothing changes for one outside it.
    void setupUi(int32_t index);

private:
    Picture* m_PicRankIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblReward = nullptr;
    IWindow* m_LstReward = nullptr;
    RowList<ButtonReward> m_rewards;
};

} // namespace qf
