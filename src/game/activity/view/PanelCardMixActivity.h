#pragma once

#include "game/activity/view/ActivityTabView.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/Mixing.h"

#include <vector>

namespace qf {

class PanelCardMixActivityItem;

/// The card-mix tab of the activity hub: a line for each formula that is open now. The hub asks for the catalogue
/// as the tab is chosen, and rebuilds the lines on each answer; between answers only the countdowns move, and lines
/// whose time is over leave.
class PanelCardMixActivity final : public Panel, public ActivityTabView {
public:
    QF_RTTI(PanelCardMixActivity, Panel);

    bool postAttachedFromXml() override;

    void setupUi(const std::vector<MIX::ActFormula>& formulas);
    void updateCD();

    bool tick() override;

private:
    RowList<PanelCardMixActivityItem> m_lines;
};

} // namespace qf
