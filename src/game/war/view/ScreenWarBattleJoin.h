#pragma once

#include "game/common/view/PanelScreen.h"

#include <array>

namespace qf {

class RichLabel;

/// The choice of one of the war's three zones, each with its state; a zone that a force has won cannot be chosen.
class PanelWarBattlejion final : public ScreenPanel {
public:
    QF_RTTI(PanelWarBattlejion, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/gassen_select_battlefield.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostEnterScreen() override;

    /// The zones' states as the handler has them.
    void setupUi();

private:
    void onBtnBattle(int zone);
    void onBattleJoin();

    /// By zone: east, west, north.
    std::array<IWindow*, 3> m_zones{};
    std::array<RichLabel*, 3> m_states{};
};

struct ScreenWarBattleJoin final : PanelScreen<PanelWarBattlejion, ScreenId::WarBattleJoin> {
    QF_RTTI(ScreenWarBattleJoin, VykScreen);
};

} // namespace qf
