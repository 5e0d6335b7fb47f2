#pragma once

#include "gui/core/Panel.h"

namespace qf {

class ButtonCardHead;
class Picture;
class RichLabel;

/// A line of level boons: the boon's card, what it holds, the level it needs and its state, and its claim.
class WelfareItem final : public Panel {
public:
    QF_RTTI(WelfareItem, Panel);

    /// Level boons; 2 would be the recharge awards.
    static constexpr int32_t kLevelBoons = 1;

    bool postAttachedFromXml() override;

    /// Claims the line's boon: the server counts boons from 1.
    void onApplyClicked();
    int32_t getLevelIndex() const { return m_iLevelIndex; }
    int32_t getBoonKind() const { return m_iBoonKind; }

private:
    void onCardClicked();

    ButtonCardHead* m_BtnCardHead = nullptr;
    Picture* m_Picture = nullptr;
    RichLabel* m_LbContent = nullptr;
    RichLabel* m_LbCondiction = nullptr;
    RichLabel* m_LbState = nullptr;
    int32_t m_iLevelIndex = 0;
    int32_t m_iBoonKind = kLevelBoons;
};

} // namespace qf
