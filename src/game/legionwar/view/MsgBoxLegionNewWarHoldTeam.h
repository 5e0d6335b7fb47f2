/*
 * Declares a modal box that keeps one stronghold's id, a row list of troop panels and three
 * picture windows, and takes the war's events through a private handler.
 */
#pragma once

#include "game/common/view/MsgBox.h"
#include "game/legionwar/view/PanelLegionNewWarHoldTeamItem.h"
#include "gui/layout/RowList.h"

namespace qf {

struct HandlerLegionEvent;

/// The troops at a stronghold, the attackers beside its defenders, players' or monsters'.
class MsgBoxLegionNewWarHoldTeam final : public MsgBox<MsgBoxLegionNewWarHoldTeam> {
public:
    QF_RTTI(MsgBoxLegionNewWarHoldTeam, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_check_the_team.ui";

    bool postAttachedFromXml() override;
    void setupUi(int32_t holdId);
    void updateUi();

protected:
    void onShow() override;

private:
    void onDataUpdate(const HandlerLegionEvent& event);

    int32_t m_holdId = 0;
    RowList<PanelLegionNewWarHoldTeamItem> m_rows;
    // The braces make the three pointers null from construction on.
    std::array<IWindow*, 3> m_pictures{};
};

} // namespace qf
