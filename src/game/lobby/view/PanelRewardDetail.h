#pragma once

#include "game/lobby/model/Mail.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class ButtonReward;

/// An entry of the reward inbox: what it holds, and the button that claims it or, afterwards, deletes it.
class PanelRewardDetail final : public Panel {
public:
    QF_RTTI(PanelRewardDetail, Panel);

    bool postAttachedFromXml() override;
    /// Null hides it.
    void setReward(const RewardMail* entry);

private:
    void onBtnClaimClicked();

    int64_t m_entryId = 0;
    RewardItem m_reward;
    RowList<ButtonReward> m_items;
};

} // namespace qf
