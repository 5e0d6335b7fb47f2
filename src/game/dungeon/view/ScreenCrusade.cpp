#include "game/dungeon/view/ScreenCrusade.h"

#include "game/combat/model/CombatTypes.h"
#include "game/map/view/MsgBoxCombatResult.h"
#include "game/map/view/PanelResultRewards.h"

namespace qf {

bool ScreenCrusade::initialize() {
    // A crusade fight earns nothing itself, so its victory lists no empty amounts, only a tip: the beaten adversary's
    // box is what it won, and the map offers it next.
    MsgBoxCombatResult::getInstance()->setMode(
        CombatType::Crusade, {.showVictory = [] {
            MsgBoxCombatResult::getInstance()->showPanel<PanelResultNormal>("m_PanelResultNormal").showRewards({});
        }});
    return PanelScreen::initialize() && PanelCrusadeAdversary::initialize();
}

} // namespace qf
