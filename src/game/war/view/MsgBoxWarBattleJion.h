#pragma once

#include "game/common/view/MsgBox.h"
#include "game/war/model/WarRecords.h"

namespace qf {

class RichLabel;

/// Confirms the zone to fight in, with both forces' players and scores there: the union on the left.
class MsgBoxWarBattleJion final : public MsgBox<MsgBoxWarBattleJion> {
public:
    QF_RTTI(MsgBoxWarBattleJion, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gassen_select_confirmation.ui";

    bool postAttachedFromXml() override;
    void setupUi(E_BATTLE_ZONE zone);
    E_BATTLE_ZONE getZone() const { return m_zone; }

private:
    void onBtnOk();

    E_BATTLE_ZONE m_zone = BATTLE_ZONE_EAST;
    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_LblRoleLeft = nullptr;
    RichLabel* m_LblRoleRight = nullptr;
    RichLabel* m_LblScoreLeft = nullptr;
    RichLabel* m_LblScoreRight = nullptr;
};

} // namespace qf
