/*
 * Hands the peak arena's view functions to the code that calls them through hooks, so that those
 * callers need not include the views. connectSuperPvpViews fills the hooks of the handler, the
 * shop and the daily tasks; supplySuperPvpResults registers the arena's panel with the combat
 * result box, which has to exist by then.
 */
#include "game/pvp/view/SuperPvpViews.h"

#include "game/activity/view/ScreenShopOverView.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/PanelCommonThreeDeckView.h"
#include "game/map/view/MsgBoxCombatResult.h"
#include "game/pvp/model/HandlerSuperPvp.h"
#include "game/pvp/view/MsgBoxSuperPvpStore.h"
#include "game/pvp/view/PanelResultSuperPvp.h"
#include "game/pvp/view/ScreenPvpMain.h"
#include "game/quests/view/DailyTaskGoTo.h"

namespace qf {
namespace {

HandlerSuperPvp& superPvp() {
    return *HandlerSuperPvp::getInstance();
}

void showDefenceGroups(const std::vector<PlayerFormation>& groups, const std::string& playerName) {
    PanelCommonThreeDeckView::showDefence(groups, MonsterNameConfig::getInstance()->getMonsterName(playerName));
}

void closeFightBoxes() {
    MsgBoxCombatResult::getInstance()->closeModal();
    MsgBoxCombatLoading::getInstance()->loadingEnd();
}

/// After every round: the round and, after the last, what the challenge changed.
std::function<void()> showRound(MsgBoxCombatResult& box) {
    // The round's data is read when the box calls this, not when it is built, so one callback
    // serves each round. It holds the box by reference, so the box must outlive it.
    return [&box] {
        const HandlerCombat& combat = *HandlerCombat::getInstance();
        box.showPanel<PanelResultSuperPvp>("m_PanelResultSuperPvp")
            .setupUi(superPvp().getSuperPvpCombatResult(), combat.isFinalRoundSuperFight(),
                     combat.getNumSuperFightRoundsPlayed());
    };
}

} // namespace

void connectSuperPvpViews() {
    HandlerSuperPvp::Hooks& hooks = superPvp().hooks;
    hooks.showDefenceGroups = &showDefenceGroups;
    hooks.closeFightBoxes = &closeFightBoxes;
    PanelShopOverView::hooks().openSuperPvpStore = &openSuperPvpStore;
    // A daily task's way in goes the hall's way: the defence first, if there is none yet.
    DailyTaskPlaces::hooks().openPeakArena = [] {
        ScreenPvpMain* hall = ScreenMgr::getInstance()->getScreen<ScreenPvpMain>();
        // Without the hall's screen, or while the arena is not shown, the task's click does
        // nothing.
        if (HandlerSuperPvp::isShown() && hall)
            hall->panel().openSuperPvp();
    };
}

void supplySuperPvpResults() {
    MsgBoxCombatResult& box = *MsgBoxCombatResult::getInstance();
    // Victory and defeat get the same callback, as the panel takes the outcome from the combat
    // result.
    box.setMode(CombatType::SuperPvp, {.showVictory = showRound(box), .showDefeat = showRound(box)});
}

} // namespace qf
