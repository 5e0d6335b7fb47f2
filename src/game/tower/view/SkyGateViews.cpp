/*
 * Plugs the sky gate into two shared views at setup: money buttons get its score as a balance, and
 * the combat result box gets a way to show its videos.
 */
#include "game/tower/view/SkyGateViews.h"

#include "base/Translate.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/MoneyButton.h"
#include "game/map/view/MsgBoxCombatResult.h"
#include "game/tower/model/HandlerSkyGate.h"
#include "game/tower/view/MsgBoxSkyGateReport.h"
#include "gui/controls/Button.h"

namespace qf {

void connectSkyGateViews() {
    MoneyButton::balances().getSkyGateScore = [] { return int64_t{HandlerSkyGate::getInstance()->getScore()}; };
}

void connectSkyGateResults() {
    // The videos of a sky-gate fight are the recorded fights of its gate.
    MsgBoxCombatResult::getInstance()->setMode(
        CombatType::SkyGate, {.showVideos = [] {
            MsgBoxSkyGateReport* report = MsgBoxSkyGateReport::getInstance();
            // The gate is looked up when the videos are opened, not at setup, so it is the last
            // fight's.
            report->setupUi(HandlerCombat::getInstance()->getLastCombatParamInt(HandlerCombat::kIdParam));
            report->showModal();
        }});
}

} // namespace qf
