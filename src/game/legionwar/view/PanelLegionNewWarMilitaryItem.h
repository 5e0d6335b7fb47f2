#pragma once

#include "gui/core/Panel.h"
#include "protocol/messages/GuildWarTroops.h"

#include <array>

namespace qf {

class Button;
class PictureCard;
class PictureNewWarBuff;
class PictureNewWarOrder;
class RichLabel;
struct RichLabelEvent;

/// A troop of another member of the guild, in the military screen: its owner, hero, order, stronghold and state.
class PanelLegionNewWarMilitaryItem final : public Panel {
public:
    QF_RTTI(PanelLegionNewWarMilitaryItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const GuildWar_Troop_Summary& troop);
    void updateUi();

private:
    void onLinkClicked(const RichLabelEvent& event);

    GuildWar_Troop_Summary m_troop;
    RichLabel* m_LblStatus = nullptr;
    RichLabel* m_LblPosition = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    PictureNewWarOrder* m_PicOrder = nullptr;
    std::array<PictureNewWarBuff*, 3> m_buffs{};
};

} // namespace qf
