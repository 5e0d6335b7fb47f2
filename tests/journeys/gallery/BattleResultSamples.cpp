/*
 * Shows the result box of a finished fight in several modes. Each sample goes through showResult,
 * which takes the fight handler to a settled fight and hands back the open box. Two samples then
 * fill the normal result panel by hand, while the others leave the box as the settlement made it.
 */
#include "game/combat/model/FightResult.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/map/view/MsgBoxCombatResult.h"
#include "game/map/view/PanelResultRewards.h"
#include "protocol/records/Ladder.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

// The fight is begun before it is settled, and the box is awaited by name before its instance is
// dereferenced, so callers get a box that is already up.
MsgBoxCombatResult& showResult(JourneyTest& game, CombatType type, bool isWon) {
    HandlerCombat::getInstance()->beginFight();
    HandlerCombat::getInstance()->settleFight(type, isWon);
    game.await("MsgBoxCombatResult");
    return *MsgBoxCombatResult::getInstance();
}

} // namespace

void addBattleResultSamples(Gallery& gallery) {
    gallery.add("MsgBoxCombatResult", [](JourneyTest& game) {
        using enum CombatReward::Kind;
        MsgBoxCombatResult& box = showResult(game, CombatType::MazeRival, true);
        // Each reward carries a different extra: gold a drop adjustment of 150, experience 20
        // percent more, the tower score its fever mark, and arena points a negative amount, which
        // puts a loss beside the gains.
        box.showPanel<PanelResultNormal>("m_PanelResultNormal")
            .showRewards({{Gold, 12345, E_ITEM_DROP_ADJUST_TYPE::Drops, 150},
                          {.kind = Experience, .amount = 240, .additionPercent = 20},
                          {.kind = TowerScore, .amount = 90, .isFever = true},
                          {ArenaPoints, -12}});
        ChallengeUserRankInfo rival{.heroDefId = 101, .level = 34};
        rival.name = "Oswin the Pale";
        box.showMazeRival(rival);
        game.wait(2);
    });
    // An arena win lists all that a fight can give.
    gallery.add("MsgBoxCombatResult.arena", [](JourneyTest& game) {
        MsgBoxCombatResult& box = showResult(game, CombatType::Arena, true);
        MAP_AREA_FIGHT_RESULT_tag result{.win = true, .exp = 240, .coins = 12345, .honor = 60, .scrolls = 2};
        result.battlePoints = 3;
        result.pvpPoints = -12;
        box.showPanel<PanelResultNormal>("m_PanelResultNormal").setupUi(result, nullptr, 0);
        game.wait(2);
    });
    gallery.add("MsgBoxCombatResult.advice", [](JourneyTest& game) { showResult(game, CombatType::Ladder, false); });
    gallery.add("MsgBoxCombatResult.defeat", [](JourneyTest& game) { showResult(game, CombatType::Dungeon, false); });
    // A win whose mode lists nothing.
    gallery.add("MsgBoxCombatResult.plain", [](JourneyTest& game) { showResult(game, CombatType::MagicBook, true); });
}

} // namespace qf
