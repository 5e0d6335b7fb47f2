#pragma once

#include "game/combat/model/CombatRewards.h"
#include "gui/core/Panel.h"

namespace qf {

class Picture;
class RichLabel;

/// The cell of one earned amount. Every list of rewards makes its cells from the layout of the first cell that a
/// layout built, so that they all look alike.
class PanelCombatRewardItem final : public Panel {
public:
    QF_RTTI(PanelCombatRewardItem, Panel);
    using REWARD_TYPE = CombatReward::Kind;

    /// A new cell without a parent; null before any cell was built from a layout, or when that one's does not build.
    static std::unique_ptr<PanelCombatRewardItem> clone();
    /// Keeps the first layout only.
    void fetchXmlData(const std::string& xml) override;
    /// Until a layout builds the next cell, as after the content is read anew.
    static void forgetXmlData();
    void resetWindowState(uint32_t state) override;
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
