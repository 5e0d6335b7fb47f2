#pragma once

#include "gui/core/Panel.h"
#include "protocol/messages/GuildWarTroops.h"

namespace qf {

class Button;
class RichLabel;
struct RichLabelEvent;

/// A reinforcement called by a member of the guild: who called it, for which stronghold, how many troops have joined
/// and how long it still gathers or marches; members join it with a troop, and its caller dismisses it. The row keeps
/// its own copy, so that its buttons work whatever the list becomes.
class PanelLegionNewWarGatherItem final : public Panel {
public:
    QF_RTTI(PanelLegionNewWarGatherItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const GuildWar_Reinforcements& gather);
    void updateUi();

private:
    int32_t gatherId() const { return static_cast<int32_t>(m_gather.gatherId); }
    void onBtnBackUpClicked();
    void onBtnCancelClicked();
    void onLinkClicked(const RichLabelEvent& event);

    GuildWar_Reinforcements m_gather;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblPosition = nullptr;
    RichLabel* m_LblStatus = nullptr;
    Button* m_BtnBackUp = nullptr;
    RichLabel* m_LblNum = nullptr;
    Button* m_BtnCancel = nullptr;
};

} // namespace qf
