#pragma once

#include "game/pvp/model/HandlerSuperPvp.h"
#include "gui/core/Panel.h"

namespace qf {

class RichLabel;

/// The result box's panel after a peak-arena round: the round, and after the last one the rank, the hourly score and
/// the honour; before it only the hint to go on.
class PanelResultSuperPvp final : public Panel {
public:
    QF_RTTI(PanelResultSuperPvp, Panel);

    bool postAttachedFromXml() override;
    /// `rounds` is the number of rounds played so far.
    void setupUi(const HandlerSuperPvp::SUPER_PVP_COMBAT_RESULT_tag& result, bool isFinalRound, int rounds);
    void layoutUi(bool isFinalRound);

private:
    RichLabel* m_lblTitle = nullptr;
    RichLabel* m_LblClicktoContinue = nullptr;
    IWindow* m_PanelResult = nullptr;
    RichLabel* m_lblScoreTip = nullptr;
    RichLabel* m_LblScore = nullptr;
    RichLabel* m_LblHonor = nullptr;
    RichLabel* m_lblLevelTip = nullptr;
};

} // namespace qf
