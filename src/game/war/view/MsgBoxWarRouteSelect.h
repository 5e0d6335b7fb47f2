#pragma once

#include "game/common/view/MsgBox.h"
#include "protocol/messages/FactionWarTowers.h"

#include <array>
#include <optional>

namespace qf {

class Button;
class Picture;
class RichLabel;
class Sprite;
struct ExtraFightPrice;
struct PanelCommonDeckEditorEvent;

/// One line of the player's zone: today's buff on it, and its fight and power fight.
class PanelWarRouteSelectItem final : public Panel {
public:
    QF_RTTI(PanelWarRouteSelectItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const BATTLE::BattleLineRandBuff_t& buff);

    /// Whether the player's side is weak enough on the line for the extra fight to be offered there.
    static bool offersExtraFight(int line);

private:
    void onBtnFightClicked();
    void onBtnPowerFightClicked();
    void setFightEnabled(bool enabled);

    int32_t m_line = -1;
    RichLabel* m_LblTitle = nullptr;
    Picture* m_Picture = nullptr;
    RichLabel* m_LblDesc = nullptr;
    Button* m_BtnFight = nullptr;
    Button* m_BtnPowerFight = nullptr;
    Sprite* m_Sprite = nullptr;
};

/// Where a war fight starts: the zone's lines with today's buffs. A line's fight goes through the deck editor with the
/// last line-up, and its saved deck is sent as the fight; the same way without a line is the mirror fight.
class MsgBoxWarRouteSelect final : public MsgBox<MsgBoxWarRouteSelect> {
public:
    QF_RTTI(MsgBoxWarRouteSelect, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gassen_route_selection.ui";
    static constexpr int kRoutes = 3;
    /// The line of the mirror fight.
    static constexpr int kMirrorLine = -1;

    bool postAttachedFromXml() override;
    void updateUi();

    /// Opens the deck editor for a fight on that line (or the mirror fight), unless a fight is under way.
    void editCard(int line, bool powerFight);
    /// The price of the power fight that the editor is saving, when it is one.
    std::optional<ExtraFightPrice> getExtraFight() const;
    int getLine() const { return m_line; }
    bool isPowerFight() const { return m_powerFight; }

protected:
    void onShow() override;

private:
    void onMsgBoxEditClose(const PanelCommonDeckEditorEvent& event);

    std::array<PanelWarRouteSelectItem*, kRoutes> m_items{};
    int32_t m_line = kMirrorLine;
    bool m_powerFight = false;
};

} // namespace qf
