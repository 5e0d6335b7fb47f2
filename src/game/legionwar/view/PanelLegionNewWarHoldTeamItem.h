#pragma once

#include "gui/core/Panel.h"
#include "protocol/messages/GuildWarTroops.h"

#include <array>
#include <optional>

namespace qf {

class Button;
class PictureCard;
class RichLabel;

/// One line of a stronghold's garrison: an attacking troop beside a defending one, either of which may be missing,
/// each with its state and the way to its deck.
class PanelLegionNewWarHoldTeamItem final : public Panel {
public:
    QF_RTTI(PanelLegionNewWarHoldTeamItem, Panel);
    static constexpr int kAttacker = 0;
    static constexpr int kDefender = 1;

    bool postAttachedFromXml() override;
    /// The troops are copies: the row stays right whatever becomes of the lists.
    void setupUi(const GuildWar_Troop_Summary* attacker, const GuildWar_Troop_Summary* defender, bool monsters);
    /// False once a shown troop's time has come: the garrison must then be asked again.
    bool updateUi();

private:
    struct Half {
        IWindow* panel = nullptr;
        PictureCard* head = nullptr;
        RichLabel* name = nullptr;
        RichLabel* status = nullptr;
        Button* deck = nullptr;
        std::optional<GuildWar_Troop_Summary> troop;
    };

    void showHalf(Half& half, bool monster);
    void onBtnDeckClicked(int side);

    std::array<Half, 2> m_halves;
    bool m_monsters = false;
    Button* m_BtnVS = nullptr;
};

} // namespace qf
