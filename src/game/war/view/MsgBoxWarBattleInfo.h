#pragma once

#include "game/common/view/MsgBox.h"
#include "game/war/model/WarRecords.h"
#include "gui/layout/RowList.h"

#include <array>

namespace qf {

class Picture;
class RichLabel;

/// One zone still fought over: its name, both forces' players, and each force's markers on the three lines.
class BattleZoneInfoPanel final : public Panel {
public:
    QF_RTTI(BattleZoneInfoPanel, Panel);
    static constexpr int kMarkers = 3;

    bool postAttachedFromXml() override;
    bool setupUi(E_BATTLE_ZONE zone);

private:
    using Markers = std::array<std::array<Picture*, kMarkers>, kBattleLines>;

    RichLabel* m_BattleZoneTitleText = nullptr;
    RichLabel* m_ForcesNumL = nullptr;
    RichLabel* m_ForcesNumR = nullptr;
    Markers m_unionMarkers{};
    Markers m_empireMarkers{};
};

/// The zones that no force has won yet, north first, each with both forces' strength on its lines.
class MsgBoxWarBattleInfo final : public MsgBox<MsgBoxWarBattleInfo> {
public:
    QF_RTTI(MsgBoxWarBattleInfo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_battle_info.ui";

    bool postAttachedFromXml() override;
    /// Asks for the three zones' figures and then for the player's war, whose answer rebuilds the rows.
    bool requestBattleInfo();
    void updateInfoPanelData();

protected:
    void onShow() override;

private:
    IWindow* m_BattleZoneList = nullptr;
    RowList<BattleZoneInfoPanel> m_rows;
};

} // namespace qf
