/*
 * Checks how a step that waits for a battle's end learns of it, and how a magic-book fight without
 * a replay is reported. The fixture swaps the battle's playback for one that does not finish by
 * itself, so a battle here ends when a test raises COMBAT_END or cancels it. The combat handler is
 * one shared instance, so the hooks that SetUp fills are emptied again in TearDown.
 */
#include "base/events/EventDispatcherMgr.h"
#include "game/combat/model/BattlePlayback.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/model/WaitCombatEndATL.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/MagicBook.h"
#include "tests/support/HandlerFixture.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

/// A battle that plays until it is cancelled.
class EndlessPlayback final : public BattlePlayback {
public:
    EndlessPlayback() : BattlePlayback("EndlessPlayback") {}
    void setPlaybackPaused(bool /*paused*/) override {}
    void skip() override {}

protected:
    bool onInternalUpdate(float /*dt*/) override { return true; }
};

class WaitCombatEnd : public testing::Test {
protected:
    void SetUp() override {
        combat().hooks.makePlayback = [](HandlerCombat&) { return std::make_unique<EndlessPlayback>(); };
        combat().hooks.leaveScreen = [] {};
    }
    void TearDown() override {
        // The order matters: the battle is cancelled and the waiting events are dispatched while
        // the stub hooks are still set, so that whatever these two steps trigger meets a stub and
        // not an emptied hook.
        combat().cancelCombat();
        EventDispatcherMgr::getInstance()->dispatchEvents();
        combat().hooks.makePlayback = nullptr;
        combat().hooks.leaveScreen = nullptr;
    }
    static HandlerCombat& combat() { return *HandlerCombat::getInstance(); }
};

TEST_F(WaitCombatEnd, EndsAfterTheBattleEndsAndAnAbortedWaitHearsNoMore) {
    ASSERT_TRUE(combat().beginFight());
    bool ended = false;
    WaitCombatEndATL wait({.combatEnded = &ended}, "CrusadeCombatATL:WaitCombatEndATL");
    wait.begin();
    EXPECT_TRUE(wait.isRegistered());
    wait.update(0.1f);
    EXPECT_FALSE(wait.isEnded());
    // The flag and the registration change during this call, with no update in between. The step
    // itself is checked as ended only after the next update.
    combat().invokeEvent(HandlerCombatEvent::COMBAT_END);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(wait.isRegistered());
    wait.update(0.1f);
    EXPECT_TRUE(wait.isEnded());

    bool stillRunning = false;
    WaitCombatEndATL aborted({.combatEnded = &stillRunning});
    aborted.begin();
    // Ending the step early takes its listener off, so the COMBAT_END that follows no longer
    // writes to the flag.
    aborted.end();
    EXPECT_FALSE(aborted.isRegistered());
    combat().invokeEvent(HandlerCombatEvent::COMBAT_END);
    EXPECT_FALSE(stillRunning);
}

// Its end came before the step: nothing is left to wait for.
TEST_F(WaitCombatEnd, ABattleThatNoLongerPlaysHasEndedAlready) {
    ASSERT_TRUE(combat().beginFight());
    combat().cancelCombat();
    bool ended = false;
    WaitCombatEndATL wait({.combatEnded = &ended});
    // With no battle playing, begin() sets the flag at once and does not register. No COMBAT_END
    // is raised in this test that could set it later.
    wait.begin();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(wait.isRegistered());
    wait.update(0.1f);
    EXPECT_TRUE(wait.isEnded());
}

using MagicBookOutcome = HandlerFixture<HandlerCombat>;

// A magic-book fight that is not replayed: its outcome is told as the fight's sequence arriving.
TEST_F(MagicBookOutcome, IsToldAsTheFightsSequence) {
    std::vector<MsgId> dispatched;
    listening.listen(*IMsgMgr::getInstance(), IMsgMgrEvent::DISPATCH_MESSAGE,
                     [&dispatched](const IMsgMgrEvent& event) { dispatched.push_back(event.msgId); });
    MsgProphesyFightResult outcome;
    outcome.outcome = 1;
    deliverMessage(outcome);
    // The test delivers just the outcome. The sequence message comes second and is the handler's
    // own doing; a third message, or the reverse order, would fail here.
    EXPECT_THAT(dispatched, testing::ElementsAre(MsgProphesyFightResult::ID, MsgCombatSequenceAll::ID));
}

} // namespace
} // namespace qf
