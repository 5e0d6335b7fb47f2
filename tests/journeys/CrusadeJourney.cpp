#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/dungeon/model/HandlerCrusade.h"
#include "game/dungeon/view/CrusadeMgr.h"
#include "game/dungeon/view/ScreenCrusade.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Crusade.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Crusade.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

using CrusadeMap::ChallengeState;
using CrusadeMap::TreasureState;

} // namespace

/// The crusade played from the lobby against the sandbox: its map, the adversaries, the deck, the fights, the boxes,
/// the store and the reset.
class CrusadeJourney : public JourneyTest {
protected:
    CrusadeState& kept() { return playerOf(sandbox()).state<CrusadeState>(); }
    static HandlerCrusade& crusade() { return *HandlerCrusade::getInstance(); }
    static CrusadeMgr& flows() { return *CrusadeMgr::getInstance(); }
    static PanelCrusade& map() { return ScreenMgr::getInstance()->getScreen<ScreenCrusade>()->panel(); }
    static PanelCommonDeckEditor& editor() { return *PanelCommonDeckEditor::getInstance(); }

    bool awaitIdle() {
        return driver().awaitThat("the crusade's task to end", [] { return !flows().isTaskRunning(); });
    }

    /// From the lobby, through the screen of the portals.
    void enter() {
        ASSERT_TRUE(launch());
        tap("m_BtnPortals");
        tap("m_BtnCrusade");
        ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
        ASSERT_TRUE(awaitIdle());
    }

    /// The action button's adversary, agreed to, and the deck editor that follows.
    void acceptAdversary() {
        tap("m_BtnAction");
        ASSERT_TRUE(await("PanelCrusadeAdversary/m_BtnFight"));
        tap("PanelCrusadeAdversary/m_BtnFight");
        ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
        wait(0.5f);
    }

    /// Saves the deck in the editor, and watches the battle to its end and back on the map.
    void fight() {
        tap("m_BtnSave");
        HandlerCombat& combat = *HandlerCombat::getInstance();
        combat.setView(nullptr);
        ASSERT_TRUE(driver().awaitThat("the battle", [&combat] { return combat.isCombatRunning(); }));
        ASSERT_TRUE(driver().awaitThat("the battle's end", [&combat] { return !combat.isCombatRunning(); }));
        for (int box = 0; box < 5 && ScreenMgr::getInstance()->getCurScreenId() != ScreenId::Crusade; ++box) {
            back();
            wait(1);
        }
        ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
        ASSERT_TRUE(awaitIdle());
    }

    /// Without taking the deck.
    void leaveEditor() {
        back();
        ASSERT_TRUE(await("MsgBoxCommon"));
        expect("MsgBoxCommon", "Leave without taking this deck?");
        tap("MsgBoxCommon/m_BtnYes");
        ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
    }

    /// A notice taps away only once it has settled.
    void awaitNotice(std::string_view text) {
        ASSERT_TRUE(await("MsgBoxReward"));
        wait(0.5f);
        dismissNotice(text);
    }

    ChallengeState challengeOf(int node) { return map().getChallegeNodeById(node)->getData(); }
    TreasureState treasureOf(int node) { return map().getTreasureNodeById(node)->getData(); }
};

// The main road: an adversary, a refusal, the fight won, the box of the beaten one opened, and the next adversary.
TEST_F(CrusadeJourney, BeatsTheFirstAdversaryOpensItsBoxAndMeetsTheNext) {
    forceOutcome(sandbox(), true);
    enter();
    shot("map");
    expect("m_LblProgress", "0/15");
    EXPECT_EQ(challengeOf(1), ChallengeState::Current);
    EXPECT_EQ(challengeOf(2), ChallengeState::Locked);
    EXPECT_EQ(treasureOf(1), TreasureState::Locked);

    // A box still behind its adversary only tells what it is.
    tap("m_NodeTreasure0");
    ASSERT_TRUE(await("MsgBoxCrusadeBox"));
    tap("MsgBoxCrusadeBox/m_BtnClose");
    awaitGone("MsgBoxCrusadeBox");

    // Looked at and left: nothing is asked for.
    tap("m_NodeChallenge0");
    ASSERT_TRUE(await("PanelCrusadeAdversary"));
    shot("adversary");
    tap("PanelCrusadeAdversary/m_BtnView");
    tap("PanelCrusadeAdversary/m_BtnView");
    tap("PanelCrusadeAdversary/m_BtnClose");
    ASSERT_TRUE(awaitIdle());
    EXPECT_TRUE(sandbox().messages().received<MsgGetCursadeCardGoupReq>().empty());

    // Refused: the battle that was about to play is dropped, the map stays as it was and takes the next try.
    sandbox().messages().refuseOnce<MsgStartCursadeCombatReq, MsgStartCursadeCombatResult>(PlainResult::Failed);
    acceptAdversary();
    shot("deck");
    tap("m_BtnSave");
    ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
    awaitNotice("The fight could not begin (1).");
    ASSERT_TRUE(awaitIdle());
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
    expect("m_LblProgress", "0/15");

    acceptAdversary();
    const std::vector<int64_t> artifacts = editor().getDeck().getArtifacts();
    fight();
    const auto& requests = sandbox().messages().received<MsgStartCursadeCombatReq>();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests.back().artifactInstanceIds, artifacts);
    EXPECT_EQ(kept().currentNode, 2);
    expect("m_LblProgress", "1/15");
    EXPECT_EQ(treasureOf(1), TreasureState::Openable);
    EXPECT_EQ(challengeOf(1), ChallengeState::Passed);
    EXPECT_EQ(challengeOf(2), ChallengeState::Locked);
    shot("beaten");

    // Refused once, the box stays shut and the map asks the chain again; the next try opens it and shows what it gave.
    sandbox().messages().refuseOnce<MsgOpenCursadeBoxReq, MsgOpenCursadeBoxResult>(PlainResult::Failed);
    tap("m_BtnAction");
    awaitNotice("The box could not be opened (1).");
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(treasureOf(1), TreasureState::Openable);
    const int64_t score = HandlerRole::getInstance()->getBalance(money_type::CrusadeScore);
    tap("m_NodeTreasure0");
    ASSERT_TRUE(await("MsgBoxReward"));
    shot("gain");
    dismissNotices();
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(treasureOf(1), TreasureState::Opened);
    EXPECT_GT(HandlerRole::getInstance()->getBalance(money_type::CrusadeScore), score);
    EXPECT_EQ(challengeOf(2), ChallengeState::Current);
    shot("opened");

    // The next adversary, with the artifacts of the last fight chosen already.
    acceptAdversary();
    EXPECT_EQ(editor().getDeck().getArtifacts(), artifacts);
    leaveEditor();
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(sandbox().messages().received<MsgStartCursadeCombatReq>().size(), 2U);
}

} // namespace qf
