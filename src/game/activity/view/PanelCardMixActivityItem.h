#pragma once

#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/Mixing.h"

namespace qf {

class Button;
class ButtonReward;
class RichLabel;

/// One open formula of the card-mix tab: its result, the materials of a given type, its countdown and the way to
/// the mix screen.
class PanelCardMixActivityItem final : public Panel {
public:
    QF_RTTI(PanelCardMixActivityItem, Panel);

    bool postAttachedFromXml() override;

    /// `index` is the formula's place in the handler's list.
    void setupUi(const MIX::ActFormula& formula, int32_t index);
    /// False once the line is over.
    bool updateCD();
    int32_t getFormulaIndex() const { return m_formulaIndex; }

private:
    void onBtnMixMain();

    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_LblTime = nullptr;
    ButtonReward* m_MianHead = nullptr;
    RowList<ButtonReward> m_materials;
    RichLabel* m_lblDoubleTip = nullptr;

    int32_t m_formulaIndex = -1;
    int64_t m_doubleStartTime = 0;
    int64_t m_doubleEndTime = 0;
    int64_t m_endTime = 0;
};

} // namespace qf
