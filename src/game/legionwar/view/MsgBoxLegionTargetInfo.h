#pragma once

#include "game/common/view/MsgBox.h"
#include "game/legionwar/model/ShipWarState.h"

namespace qf {

class RichLabel;

/// The guild that the player picked to rob in the transport war: its rank, name, treasure, teams and how often it
/// was robbed. Its rob button asks for the player's battle team, whose answer leads on to the attack.
class MsgBoxLegionTargetInfo final : public MsgBox<MsgBoxLegionTargetInfo> {
public:
    QF_RTTI(MsgBoxLegionTargetInfo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_target_information.ui";

    bool postAttachedFromXml() override;
    void setupUi(const ST_TARGET_LEGION_DETAIL& detail);
    int64_t getTargetId() const { return m_targetId; }

private:
    void onBtnRobClicked();

    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblTreasure = nullptr;
    RichLabel* m_LblTeamNum = nullptr;
    RichLabel* m_LblRobbedTimes = nullptr;
    int64_t m_targetId = 0;
};

} // namespace qf
