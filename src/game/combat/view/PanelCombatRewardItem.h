#pragma once

#include "game/combat/model/CombatRewards.h"
#include "gui/core/Panel.h"

namespace qf {

class Picture;
class RichLabel;

/// The cell of one earned amount.
class PanelCombatRewardItem final : public Panel {
public:
    QF_RTTI(PanelCombatRewardItem, Panel);
    using REWARD_TYPE = CombatReward::Kind;

    bool postAttachedFromXml() override;
    void setupUi(const CombatReward& reward);
    void setFever(bool on);

private:
    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblReward = nullptr;
    RichLabel* m_LblRatio = nullptr;
    Picture* m_PicAddition = nullptr;
    Button* m_BtnFever = nullptr;
};

} // namespace qf
