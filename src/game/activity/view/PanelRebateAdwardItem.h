#pragma once

#include "gui/core/Panel.h"
#include "protocol/records/Common.h"

namespace qf {

class ButtonReward;
class RichLabel;

/// A reward's picture with its name or amount beside it: the cell of reward tiers and of prize previews.
class PanelRebateAdwardItem final : public Panel {
public:
    QF_RTTI(PanelRebateAdwardItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelRebateAdwardItem);

    /// The text beside a reward. With `showCount`, a named reward has its count after its name.
    static std::string describe(const RewardItem& reward, bool showCount);

    bool postAttachedFromXml() override;
    void setupUi(const RewardItem& reward, bool showCount);

private:
    ButtonReward* m_PanelReward = nullptr;
    RichLabel* m_LblDes = nullptr;
};

} // namespace qf
