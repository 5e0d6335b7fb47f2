/*
 * Declares a reward line that keeps its own copy of the reward, so that its time can be refreshed
 * and its claim sent without the caller.
 */
#pragma once

#include "game/common/model/CommonRewards.h"
#include "gui/core/Panel.h"

namespace qf {

class ButtonReward;
class Picture;
class RichLabel;

/// A line of MsgBoxCommonReward.
class PanelCommonRewardItem final : public Panel {
public:
    QF_RTTI(PanelCommonRewardItem, Panel);

    bool postAttachedFromXml() override;

    void setupUi(const COMMON_REWARD_tag& reward);
    /// Refreshes the time that is left.
    void updateUi();
    CommonRewardKind getKind() const { return m_reward.kind; }

private:
    // Further reward items are not shown.
    static constexpr size_t kButtonCount = 7;

    void showItems();
    void onBtnClaimClicked();

    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_LblTime = nullptr;
    Button* m_BtnClaim = nullptr;
    std::array<ButtonReward*, kButtonCount> m_buttons{};
    COMMON_REWARD_tag m_reward;
};

} // namespace qf
