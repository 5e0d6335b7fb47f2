#include "game/combat/model/HandlerCombat.h"
#include "game/combat/model/WaitCombatEndATL.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(WaitCombatEnd, EndsAfterTheBattleEndsAndAnAbortedWaitHearsNoMore) {
    bool ended = false;
    WaitCombatEndATL wait({.combatEnded = &ended}, "CrusadeCombatATL:WaitCombatEndATL");
    wait.begin();
    EXPECT_TRUE(wait.isRegistered());
    wait.update(0.1f);
    EXPECT_FALSE(wait.isEnded());
    HandlerCombat::getInstance()->invokeEvent(HandlerCombatEvent::COMBAT_END);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(wait.isRegistered());
    wait.update(0.1f);
    EXPECT_TRUE(wait.isEnded());

    bool stillRunning = false;
    WaitCombatEndATL aborted({.combatEnded = &stillRunning});
    aborted.begin();
    aborted.end();
    EXPECT_FALSE(aborted.isRegistered());
    HandlerCombat::getInstance()->invokeEvent(HandlerCombatEvent::COMBAT_END);
    EXPECT_FALSE(stillRunning);
}

} // namespace
} // namespace qf
