#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/GuildWarHolds.h"

#include <array>

namespace qf {

class Button;
class Picture;
class PictureCard;
class RichLabel;
class ToggleButton;

/// One fight of the stronghold war: the stronghold, whether the guild attacked or defended and won, the exploit and
/// how long ago; switched over, the two troops, each of whose decks can be viewed.
class PanelLegionNewWarReportItem final : public Panel {
public:
    QF_RTTI(PanelLegionNewWarReportItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const FightReport& report);

private:
    /// The two pictures of an outcome, by the report's side.
    struct Outcome {
        Picture* lost = nullptr;
        Picture* won = nullptr;
    };
    /// A troop of the second view: 0 the guild's, 1 the enemy's.
    struct Side {
        PictureCard* head = nullptr;
        RichLabel* level = nullptr;
        RichLabel* name = nullptr;
        RichLabel* legion = nullptr;
        Picture* banner = nullptr;
        Picture* result = nullptr;
    };

    void onSwitch();
    void viewDeck(const MirroCardGroup& group);

    FightReport m_report;
    IWindow* m_PanelHold = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    IWindow* m_PanelAttack = nullptr;
    IWindow* m_PanelDefense = nullptr;
    ToggleButton* m_BtnSwitch = nullptr;
    IWindow* m_PicBgPlayer = nullptr;
    IWindow* m_PicBgHold = nullptr;
    std::array<Outcome, 2> m_outcomes{};
    RichLabel* m_LblDesc = nullptr;
    RichLabel* m_LblTime = nullptr;
    IWindow* m_PanelPlayer = nullptr;
    std::array<Side, 2> m_sides{};
};

/// The guild's fight reports, a page at a time from the server, shown once a list is complete. Showing them marks
/// them seen, for the map's badge.
class MsgBoxLegionNewWarReport final : public MsgBox<MsgBoxLegionNewWarReport> {
public:
    QF_RTTI(MsgBoxLegionNewWarReport, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_the_grand.ui";

    bool postAttachedFromXml() override;
    void setupUi();

private:
    void onShow() override;

    RowList<PanelLegionNewWarReportItem> m_rows;
    Picture* m_Picture1 = nullptr;
};

/// "1d2h": how long ago, in its two largest units; below 0 seconds for a time still to come.
std::string reportAge(int64_t seconds);

} // namespace qf
