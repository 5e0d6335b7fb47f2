#include "game/cards/view/MsgBoxCardView.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/model/ScreenId.h"
#include "game/deck/model/DeckRules.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/view/PanelLegionWar.h"
#include "game/legionwar/view/MsgBoxLegionWarRank.h"
#include "game/legionwar/view/MsgBoxRollSelector.h"
#include "game/login/model/HandlerLogin.h"
#include "gui/controls/GridList.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/controls/Slider.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/GuildBattle.h"
#include "protocol/messages/GuildDungeon.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Legion.h"
#include "sandbox/server/answers/LegionShipWar.h"
#include "sandbox/server/combat/FixedScripts.h"
#include "tests/journeys/HeroCopies.h"
#include "tests/journeys/LayoutChecks.h"
#include "tests/support/Matchers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace qf {
namespace {

constexpr std::string_view kPage = "m_PanelWar";
constexpr std::string_view kShipList = "MsgBoxLegionShipList";
/// Farther than a ranking row is tall.
constexpr float kDragUp = 300;
/// Until the ship list's countdown first ticks, which fills a new row's time.
constexpr float kFirstTick = 1.1f;

/// The transport war, on the last page of the guild's screen.
class LegionShipWarJourney : public JourneyTest {
protected:
    bool enterWarPage(bool joined) {
        shipWarOf(sandbox()).joined = joined;
        return launch() && goToLobby() && tap("m_BtnLegion") && awaitScreen(ScreenId::LegionMgr) &&
               tap("m_TabButton3") && await(joined ? "m_PanelWar/m_BtnMyTeam" : "m_PanelWar/m_LblJoinWarTip") &&
               (wait(1), true);
    }

    /// In the deck editor that opened: the first card and the first hero, then the deck is taken.
    bool chooseTeam() {
        return awaitScreen(ScreenId::CommonDeckEditor) && (wait(0.5f), true) &&
               tap("m_ScrollCards/ButtonCardHead[0]/m_SelectAll") && tap("m_TabHeroes") && (wait(0.2f), true) &&
               tap("m_ScrollHeros/ButtonHeroHead[0]/m_SelectAll") && tap("m_BtnSave") &&
               awaitScreen(ScreenId::LegionMgr);
    }

    /// The target box of that convoy, then its rob and the attack team's editor.
    bool robConvoy(int index) {
        const std::string convoy = std::string(kPage) + "/m_BtnShip" + std::to_string(index);
        return tap(convoy) && await("MsgBoxLegionTargetInfo/m_BtnRob") && tap("MsgBoxLegionTargetInfo/m_BtnRob") &&
               awaitGone("MsgBoxLegionTargetInfo");
    }

    HandlerLegion& legion() { return *HandlerLegion::getInstance(); }
};

TEST_F(LegionShipWarJourney, AMemberJoinsAndSendsAShipAfterARefusedTransport) {
    ASSERT_TRUE(enterWarPage(false));
    EXPECT_TRUE(isShown("m_PanelWar/m_LblJoinWarTip"));
    EXPECT_TRUE(expect("m_PanelWar/m_LblWarEndCD", "0"));
    shot("join");

    server().refuseOnce<MsgStartShipingTreasureReq, MsgStartShipingTreasureResult>(
        static_cast<MsgStartShipingTreasureResult::Result>(2));
    ASSERT_TRUE(tap("m_PanelWar/m_BtnTreasure"));
    ASSERT_TRUE(chooseTeam());
    dismissNotice("could not");
    ASSERT_TRUE(await("m_PanelWar/m_BtnTreasure")) << "the page still offers the war";
    EXPECT_FALSE(legion().getTransportWar().joined);

    ASSERT_TRUE(tap("m_PanelWar/m_BtnTreasure"));
    ASSERT_TRUE(chooseTeam());
    ASSERT_TRUE(await("m_PanelWar/m_BtnMyTeam"));
    EXPECT_TRUE(legion().getTransportWar().joined);
    ASSERT_TRUE(await("m_PanelWar/m_BtnShipSelf")) << "the own convoy sets out";
    EXPECT_TRUE(isShown("m_PanelWar/m_BtnShip4"));
    EXPECT_FALSE(isShown("m_PanelWar/m_BtnShip5"));
    EXPECT_TRUE(expect("m_PanelWar/m_BtnShip0/m_LblName", "Iron Wolves"));
    shot("convoys");

    wait(1);
    ASSERT_TRUE(tap("m_PanelWar/m_BtnMyTeam"));
    ASSERT_TRUE(await(std::string(kShipList) + "/PanelLegionShipInfo[0]"));
    EXPECT_TRUE(expect(std::string(kShipList) + "/PanelLegionShipInfo[0]/m_LblName", "Team 1"));
    wait(kFirstTick);
    EXPECT_TRUE(expect(std::string(kShipList) + "/PanelLegionShipInfo[0]/m_LblTime", "Arrives in 0"));
    EXPECT_EQ(server().received<MsgStartShipingTreasureReq>().size(), 2U);
    shot("my-ship");
}

// The war page names the player's guild as it was typed, markup and all; the longest name that a guild may take, of
// its widest letters, stands whole there and on the guild's own page.
TEST_F(LegionShipWarJourney, ThePageNamesTheGuildAsItWasTypedAndTheLongestNameFits) {
    const struct {
        std::string_view name;
        std::string_view shown;
    } cases[] = {{"Rook > Ivy & <b>", "Rook > Ivy & <b>"}, {"WWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWWWW"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(&c == cases ? launch() : relaunch());
        legionOf(sandbox()).guilds.at(LegionWorld::kEmberHall).name = c.name;
        ASSERT_TRUE(goToLobby() && tap("m_BtnLegion") && awaitScreen(ScreenId::LegionMgr));
        wait(1);
        shot("guild");
        ASSERT_TRUE(tap("m_TabButton3") && await("m_PanelWar/m_LblJoinWarTip"));
        wait(1);
        EXPECT_EQ(driver().text("m_PanelWar/m_LblName"), c.shown);
        EXPECT_THAT(layout_checks::findAll(), testing::IsEmpty());
        shot("name");
    }
}

// A transport carries the power and the treasure that its editor showed for its team, in the list of the player's own.
TEST_F(LegionShipWarJourney, ATransportCarriesThePowerAndTreasureThatItsEditorShowed) {
    const auto numberIn = [this](std::string_view path) {
        const auto* label = dynamic_cast<const RichLabel*>(driver().find(path));
        std::string digits;
        std::ranges::copy_if(label ? label->getText() : std::string(), std::back_inserter(digits),
                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        return digits;
    };
    ASSERT_TRUE(enterWarPage(false));
    ASSERT_TRUE(tap("m_PanelWar/m_BtnTreasure"));
    ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
    wait(0.5f);
    ASSERT_TRUE(tap("m_ScrollCards/ButtonCardHead[0]/m_SelectAll") &&
                tap("m_ScrollCards/ButtonCardHead[1]/m_SelectAll"));
    ASSERT_TRUE(tap("m_TabHeroes"));
    wait(0.2f);
    ASSERT_TRUE(tap("m_ScrollHeros/ButtonHeroHead[0]/m_SelectAll"));
    wait(0.2f);
    const std::string power = numberIn("m_PanelTitleLegion/m_PanelPower/m_LblPower");
    const std::string treasure = numberIn("m_PanelTitleLegion/m_PanelTreasure/m_LblTreasure");
    ASSERT_FALSE(power.empty() || treasure.empty());
    ASSERT_TRUE(tap("m_BtnSave") && awaitScreen(ScreenId::LegionMgr));
    ASSERT_TRUE(await("m_PanelWar/m_BtnMyTeam"));
    wait(1);
    ASSERT_TRUE(tap("m_PanelWar/m_BtnMyTeam"));
    const std::string row = std::string(kShipList) + "/PanelLegionShipInfo[0]";
    ASSERT_TRUE(await(row));
    EXPECT_EQ(numberIn(row + "/m_LblPower"), power);
    EXPECT_EQ(numberIn(row + "/m_LblTreasures"), treasure);
    shot("my-ship-figures");
}

// The convoy's copies of the player's heroes stand in its editor as the player's own: at the player's level, whole.
TEST_F(LegionShipWarJourney, TheTeamsEditorShowsThePlayersHeroesAsTheyAre) {
    ASSERT_TRUE(enterWarPage(false));
    ASSERT_TRUE(tap("m_PanelWar/m_BtnTreasure"));
    ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
    wait(0.5f);
    checkEditorsHeroesAreThePlayers(*this, GameDefine::INSTANCE_SRC_LEGION_SHIP);
    shot("heroes");
    checkEditorsCardsAreWhole(*this);
}

TEST_F(LegionShipWarJourney, ARobTurnsTheLevelWheelToItsBattleAfterATargetWithoutTeamsIsRefused) {
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(enterWarPage(true));
    ASSERT_TRUE(await("m_PanelWar/m_BtnShip3"));

    // Thornwatch has no team on the way.
    ASSERT_TRUE(robConvoy(3));
    ASSERT_TRUE(chooseTeam());
    // The wheel spins from the rob's request to its answer, which here refuses at once.
    dismissNotice("no team on the way");
    ASSERT_TRUE(awaitGone("MsgBoxRollSelector")) << "the wheel does not hold the player";
    EXPECT_FALSE(MsgBoxRollSelector::getInstance()->isSpinning());
    ASSERT_TRUE(await("m_PanelWar/m_BtnShip0")) << "the page is usable";

    ASSERT_TRUE(tap("m_PanelWar/m_BtnShip0"));
    ASSERT_TRUE(await("MsgBoxLegionTargetInfo/m_BtnRob"));
    EXPECT_TRUE(expect("MsgBoxLegionTargetInfo/m_LblName", "Iron Wolves"));
    EXPECT_TRUE(expect("MsgBoxLegionTargetInfo/m_LblTreasure", "5400"));
    shot("target");
    ASSERT_TRUE(tap("MsgBoxLegionTargetInfo/m_BtnRob"));
    ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
    wait(0.5f);
    // The last attack's team is offered again.
    EXPECT_EQ(legion().getLastAttackTeam().cards.size(), 1U);
    ASSERT_TRUE(tap("m_BtnSave"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionMgr));
    ASSERT_TRUE(await("MsgBoxRollSelector"));
    wait(1.5f);
    EXPECT_TRUE(MsgBoxRollSelector::getInstance()->isSpinning());
    shot("wheel");

    HandlerCombat& combat = *HandlerCombat::getInstance();
    combat.setView(nullptr);
    ASSERT_TRUE(driver().awaitThat("the fight", [&] { return combat.isCombatRunning(); }));
    EXPECT_FALSE(isShown("MsgBoxRollSelector"));
    driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
    ASSERT_TRUE(await("MsgBoxCombatResult/m_PanelResultLegionWar"));
    wait(1.5f);
    EXPECT_TRUE(expect("MsgBoxCombatResult/m_PanelResultLegionWar/m_LblRobResult", "Robbed!"));
    // The defender's hero and every card of her deck.
    const size_t killed = 1 + rivalNamed("Varga <Red>").deck().size();
    EXPECT_TRUE(expect("MsgBoxCombatResult/m_PanelResultLegionWar/m_LblKilled", std::to_string(killed)));
    EXPECT_TRUE(expect("MsgBoxCombatResult/m_PanelResultLegionWar/m_LblTreasureTotal", "160"));
    shot("result");
    tap("MsgBoxCombatResult");
    ASSERT_TRUE(awaitScreen(ScreenId::LegionMgr));
    EXPECT_EQ(server().received<MsgAttackBattleGuildReq>().size(), 2U);
    driver().awaitThat("the war asked again", [&] { return server().received<MsgQueryBattleMainReq>().size() >= 3U; });
}

// A rob can kill the whole team it meets, a hero and a full deck: its result shows every head, none of them cut by
// the list's sides or hidden below its bottom.
TEST_F(LegionShipWarJourney, ARobThatKillsAWholeTeamShowsEveryHeadWhole) {
    ASSERT_TRUE(launch() && goToLobby());
    MsgGuildCombatResult result;
    result.won = true;
    result.heroes = {{.uuid = 1, .heroType = 3, .level = 20}};
    for (int32_t card = 0; card < DeckRules::kMaxSlots; ++card)
        result.cards.push_back({.uuid = 2 + card, .cardDefId = 301});
    server().push(result);
    wait(0.5f);
    HandlerCombat::getInstance()->beginFight();
    HandlerCombat::getInstance()->settleFight(CombatType::LegionWar, true);
    const std::string heads = "MsgBoxCombatResult/m_PanelResultLegionWar/m_LstReward";
    ASSERT_TRUE(await(heads));
    wait(1.5f);
    auto* list = dynamic_cast<GridList*>(driver().find(heads));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildren().size(), static_cast<size_t>(DeckRules::kMaxSlots + 1));
    const Vector3 listFirst = list->toScreen({});
    const Vector3 listLast = list->toScreen(list->getSize());
    for (IWindow* head : list->getChildren()) {
        const Vector3 first = head->toScreen({});
        const Vector3 last = head->toScreen(head->getSize());
        EXPECT_TRUE(first.x >= listFirst.x && first.y >= listFirst.y && last.x <= listLast.x && last.y <= listLast.y)
            << "a head from (" << first.x << ", " << first.y << ") to (" << last.x << ", " << last.y
            << ") outside its list, from (" << listFirst.x << ", " << listFirst.y << ") to (" << listLast.x << ", "
            << listLast.y << ")";
    }
    shot("whole team");
}

TEST_F(LegionShipWarJourney, TheLevelWheelStopsOnlyForItsOwnAnswerAndGivesUpOnALostOne) {
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(enterWarPage(true));
    ASSERT_TRUE(await("m_PanelWar/m_BtnShip0"));
    MsgBoxRollSelector& wheel = *MsgBoxRollSelector::getInstance();

    // A wheel that no answer ever names gives up by itself and tells the player.
    wheel.showModal();
    wheel.startSpin();
    wait(MsgBoxRollSelector::kNoFaceSeconds + 1);
    EXPECT_FALSE(wheel.isSpinning());
    dismissNotice("Something went wrong");
    EXPECT_FALSE(isShown("MsgBoxRollSelector"));

    // An attack's answer that comes when no rob waits for it leaves the wheel without a level.
    MsgAttackBattleGuildResult stray;
    stray.rollValue = 1;
    server().push(stray);
    wait(0.5f);
    EXPECT_EQ(wheel.getFace(), -1);
    EXPECT_FALSE(isShown("MsgBoxRollSelector"));
    // A refusal that comes then still tells the player why.
    MsgAttackBattleGuildResult strayRefusal;
    strayRefusal.result = MsgAttackBattleGuildResult::Result::TargetHasNoTeam;
    server().push(strayRefusal);
    wait(0.5f);
    dismissNotice("no team on the way");
    EXPECT_FALSE(isShown("MsgBoxRollSelector"));

    // The rob's own answer never comes: no spinner holds the page and no reconnect goes out; the wheel spins on,
    // braking on no earlier level, until it gives up by itself, and the page takes the next rob.
    MessageServer& messages = sandbox().messages();
    messages.ignore<MsgAttackBattleGuildReq>();
    ASSERT_TRUE(robConvoy(0));
    ASSERT_TRUE(chooseTeam());
    ASSERT_TRUE(await("MsgBoxRollSelector"));
    HandlerCombat& combat = *HandlerCombat::getInstance();
    wait(MsgBoxRollSelector::kNoFaceSeconds - 1);
    EXPECT_TRUE(wheel.isSpinning());
    EXPECT_EQ(wheel.getFace(), -1);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_FALSE(combat.isCombatRunning());
    shot("wheel-waits");
    wait(2);
    EXPECT_FALSE(wheel.isSpinning());
    dismissNotice("Something went wrong");
    EXPECT_FALSE(isShown("MsgBoxRollSelector"));
    EXPECT_THAT(messages.received<MsgClientReConnect>(), testing::IsEmpty());
    EXPECT_TRUE(HandlerLogin::getInstance()->isOnline());
    ASSERT_TRUE(robConvoy(0));
    // The editor holds the last rob's team.
    ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
    ASSERT_TRUE(tap("m_BtnSave"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionMgr));
    ASSERT_TRUE(await("MsgBoxRollSelector"));
    EXPECT_THAT(messages.received<MsgAttackBattleGuildReq>(), testing::SizeIs(2));
}

TEST_F(LegionShipWarJourney, TheLevelWheelWaitsThroughABreakThatThePlayerIsAskedAboutAndItsFightPlays) {
    // The rob is lost on its way and the connection breaks: the wheel's patience stands still while the player takes
    // time over the question, and the rob that goes again after the reconnect plays its fight.
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(enterWarPage(true));
    ASSERT_TRUE(await("m_PanelWar/m_BtnShip0"));
    MessageServer& messages = sandbox().messages();
    const ToleratedError lost("receive message failed"), unsent("send message ");
    messages.loseRequestOnce<MsgAttackBattleGuildReq>();
    ASSERT_TRUE(robConvoy(0));
    ASSERT_TRUE(chooseTeam());
    ASSERT_TRUE(await("MsgBoxRollSelector"));
    wait(1);
    ASSERT_THAT(messages.received<MsgAttackBattleGuildReq>(), testing::IsEmpty());
    messages.cut();
    ASSERT_TRUE(driver().await("MsgBoxCommon/m_BtnYes"));
    wait(MsgBoxRollSelector::kNoFaceSeconds + 1);
    MsgBoxRollSelector& wheel = *MsgBoxRollSelector::getInstance();
    ASSERT_TRUE(wheel.isSpinning()) << driver().tree();
    HandlerCombat& combat = *HandlerCombat::getInstance();
    combat.setView(nullptr);
    ASSERT_TRUE(tap("MsgBoxCommon/m_BtnYes"));
    ASSERT_TRUE(driver().awaitThat("the fight", [&] { return combat.isCombatRunning(); }));
    EXPECT_FALSE(isShown("MsgBoxRollSelector"));
    driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
    ASSERT_TRUE(await("MsgBoxCombatResult/m_PanelResultLegionWar"));
    EXPECT_EQ(messages.received<MsgAttackBattleGuildReq>().size(), 1U);
}

TEST_F(LegionShipWarJourney, ARobLetsGoOfAFightThatCameForAFlowThatHasGoneAndPlaysItsOwn) {
    // A fight's script came after the flow that was to begin it had gone, as a reconnect may bring it: it is held,
    // and never begun.
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(enterWarPage(true));
    ASSERT_TRUE(await("m_PanelWar/m_BtnShip0"));
    pushScript(sandbox().messages(), fullFieldScript(figuresOf(sandbox())));
    wait(1);
    HandlerCombat& combat = *HandlerCombat::getInstance();
    ASSERT_FALSE(combat.isCombatRunning());
    ASSERT_TRUE(robConvoy(0));
    ASSERT_TRUE(chooseTeam());
    ASSERT_TRUE(await("MsgBoxRollSelector"));
    combat.setView(nullptr);
    wait(1);
    EXPECT_FALSE(combat.isCombatRunning()) << "the wheel spins before the rob's own fight";
    ASSERT_TRUE(driver().awaitThat("the fight", [&] { return combat.isCombatRunning(); }));
    driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
    ASSERT_TRUE(await("MsgBoxCombatResult/m_PanelResultLegionWar"));
    wait(1.5f);
    EXPECT_TRUE(expect("MsgBoxCombatResult/m_PanelResultLegionWar/m_LblRobResult", "Robbed!"));
}

// The server takes the rob and then refuses its battle, while the wheel still turns: the wheel stops on no battle,
// and the page is usable again.
TEST_F(LegionShipWarJourney, ARobWhoseBattleIsRefusedWhileTheWheelTurnsBeginsNoBattle) {
    ASSERT_TRUE(enterWarPage(true));
    ASSERT_TRUE(await("m_PanelWar/m_BtnShip0"));
    server().once([](Session& session, const MsgAttackBattleGuildReq&) {
        MsgAttackBattleGuildResult answer;
        answer.rollValue = 1;
        session.send(answer);
        session.send(MsgCombatError{});
    });
    const size_t asked = server().received<MsgQueryBattleMainReq>().size();
    ASSERT_TRUE(robConvoy(0));
    ASSERT_TRUE(chooseTeam());
    HandlerCombat& combat = *HandlerCombat::getInstance();
    combat.setView(nullptr);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    shot("refused battle");
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(awaitGone("MsgBoxRollSelector"));
    wait(1);
    EXPECT_FALSE(combat.isCombatRunning()) << "no battle waits for a script that will not come";
    EXPECT_THAT(server().received<MsgQueryBattleMainReq>(), testing::SizeIs(asked + 1));
    ASSERT_TRUE(tap("m_PanelWar/m_BtnShip0"));
    EXPECT_TRUE(await("MsgBoxLegionTargetInfo/m_BtnRob"));
}

TEST_F(LegionShipWarJourney, TheWarEndsWhileWatchedAndItsBootyIsAskedForAgainUntilTheNextWarIsPlaced) {
    shipWarOf(sandbox()).firstPhase = ShipWarWorld::Phase::Ending;
    ASSERT_TRUE(enterWarPage(true));
    EXPECT_TRUE(legion().isLegionWarStart());
    const size_t asked = server().received<MsgQueryBattleMainReq>().size();

    ASSERT_TRUE(driver().await("MsgBoxCommon", ShipWarWorld::kEndingSeconds + 2));
    EXPECT_TRUE(expect("MsgBoxCommon/m_LblMessage", "The convoy war is over."));
    shot("war-closed");
    EXPECT_FALSE(isShown("MsgBoxCommon/m_BtnOk")) << "the notice answers with its yes button alone";
    ASSERT_TRUE(tap("MsgBoxCommon/m_BtnYes"));
    // The server counts the booty a while and asks to be asked again; each time the client asks a second later.
    ASSERT_TRUE(driver().awaitThat(
        "the next war", [&] { return !legion().getTransportWar().joined; }, 2 * ShipWarWorld::kCountingSeconds + 2));
    EXPECT_GE(server().received<MsgQueryBattleMainReq>().size(), asked + 3);
    EXPECT_FALSE(legion().isLegionWarStart());
    EXPECT_EQ(legion().getTransportWar().startTime, shipWarOf(sandbox()).start);
    EXPECT_TRUE(isShown("m_PanelWar/m_LblWarBeginCD"));
    EXPECT_TRUE(expect("m_PanelWar/m_LblTeamNum", "Convoys: 0")) << "no ship is out before the next war";
    wait(1);
    const size_t answered = server().received<MsgQueryBattleMainReq>().size();
    wait(3);
    EXPECT_EQ(server().received<MsgQueryBattleMainReq>().size(), answered) << "answered, it is asked no more";
    shot("next-war");
    // Between wars the rankings ask first.
    ASSERT_TRUE(tap("m_PanelWar/m_BtnRankWorld")) << "the page is usable";
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    ASSERT_TRUE(tap("MsgBoxCommon/m_BtnYes"));
    ASSERT_TRUE(await("MsgBoxLegionWarRankWorld"));
}

// A new row's time is first filled by the countdown's next tick. Reopened, the list's rows are those of the last
// opening until the answer comes: they count on from the first frame, and show no countdown of the time that the box
// was closed.
TEST_F(LegionShipWarJourney, AReopenedShipListCountsDownFromItsFirstFrame) {
    ASSERT_TRUE(enterWarPage(true));
    const std::string time = std::string(kShipList) + "/PanelLegionShipInfo[0]/m_LblTime";
    ASSERT_TRUE(tap("m_PanelWar/m_BtnMyTeam"));
    ASSERT_TRUE(await(time));
    const Handle<RichLabel> label(dynamic_cast<RichLabel*>(driver().find(time)));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getText(), "") << "a new row's time waits for the first tick";
    wait(kFirstTick);
    ASSERT_TRUE(expect(time, "Arrives in "));
    ASSERT_TRUE(tap(std::string(kShipList) + "/m_BtnClose"));
    ASSERT_TRUE(awaitGone(kShipList));
    const std::string whenClosed = label->getText();
    constexpr float kClosedSeconds = 2.5f;
    wait(kClosedSeconds);
    server().once([](Session&, const MsgGetMyShipListReq&) {}); // The answer is lost: the rows stay.
    ASSERT_TRUE(tap("m_PanelWar/m_BtnMyTeam"));
    ASSERT_TRUE(await(time));
    ASSERT_TRUE(label) << "the row is the last opening's";
    EXPECT_NE(label->getText(), whenClosed);
}

TEST_F(LegionShipWarJourney, ShipsOpenTheirFightsAndTeamsAndTheListComesThroughTheReconnect) {
    constexpr int kEvolvedSkill = 1405;
    playerOf(sandbox()).cards.at(0).evolveSkillId = kEvolvedSkill;
    ASSERT_TRUE(enterWarPage(true));
    const std::string list(kShipList);
    ASSERT_TRUE(tap("m_PanelWar/m_BtnMyTeam"));
    ASSERT_TRUE(await(list + "/PanelLegionShipInfo[2]"));
    EXPECT_TRUE(expect(list + "/PanelLegionShipInfo[0]/m_LblName", "Team 3")) << "the highest first";
    wait(kFirstTick);
    // An hour out, which the clock may have begun to count down.
    EXPECT_TRUE(expect(list + "/PanelLegionShipInfo[0]/m_LblTime", "Arrives in "));
    EXPECT_TRUE(expect(list + "/PanelLegionShipInfo[1]/m_LblTime", "Robbed on the way"));
    EXPECT_TRUE(expect(list + "/PanelLegionShipInfo[2]/m_LblTime", "Arrived"));

    // A team that nobody attacked has nothing to open.
    ASSERT_TRUE(tap(list + "/PanelLegionShipInfo[0]/m_ToggleDetails"));
    dismissNotice("Nobody has attacked");
    ASSERT_TRUE(tap(list + "/PanelLegionShipInfo[2]/m_ToggleDetails"));
    ASSERT_TRUE(await(list + "/PanelLegionShipInfo[2]/PanelLegionReport[1]"));
    EXPECT_TRUE(expect(list + "/PanelLegionShipInfo[2]/PanelLegionReport[1]/m_LblName", "Varga <Red>"));
    EXPECT_TRUE(expect(list + "/PanelLegionShipInfo[2]/PanelLegionReport[0]/m_LblTreasures", "+15"));
    EXPECT_TRUE(expect(list + "/PanelLegionShipInfo[2]/PanelLegionReport[1]/m_LblDefense", "Robbed"));
    wait(0.7f);
    shot("fights");

    ASSERT_TRUE(tap(list + "/PanelLegionShipInfo[0]/m_BtnHeroHead"));
    ASSERT_TRUE(await("MsgboxLegionPlayerInfo/m_BtnCardHead3"));
    EXPECT_TRUE(expect("MsgboxLegionPlayerInfo/m_LblPlayerName", "Team 3"));
    EXPECT_FALSE(isShown("MsgboxLegionPlayerInfo/m_BtnCardHead4"));
    EXPECT_FALSE(isShown("MsgboxLegionPlayerInfo/m_BtnCardHead0/m_LblKilled")) << "a team on its way is alive";
    shot("team");
    // A card opens its details.
    ASSERT_TRUE(tap("MsgboxLegionPlayerInfo/m_BtnCardHead0/m_BtnHead"));
    ASSERT_TRUE(await("MsgBoxCardView"));
    const auto* details = dynamic_cast<const MsgBoxCardView*>(driver().find("MsgBoxCardView"));
    ASSERT_TRUE(details);
    EXPECT_EQ(details->getCardData().m_iEvolveSkill, kEvolvedSkill) << "the first extra skill";
    EXPECT_EQ(details->getCardData().m_iExtraSkill, CardData::kNoSkill);
    back();
    ASSERT_TRUE(awaitGone("MsgBoxCardView"));
    ASSERT_TRUE(tap("MsgboxLegionPlayerInfo/m_BtnClose"));
    ASSERT_TRUE(awaitGone("MsgboxLegionPlayerInfo"));

    // The robbed team's cards fell.
    ASSERT_TRUE(tap(list + "/PanelLegionShipInfo[1]/m_BtnHeroHead"));
    ASSERT_TRUE(await("MsgboxLegionPlayerInfo/m_BtnCardHead3/m_LblKilled"));
    EXPECT_TRUE(isShown("MsgboxLegionPlayerInfo/m_BtnCardHead0/m_PicSkull"));
    shot("robbed team");
    ASSERT_TRUE(tap("MsgboxLegionPlayerInfo/m_BtnClose"));
    ASSERT_TRUE(awaitGone("MsgboxLegionPlayerInfo"));
    ASSERT_TRUE(tap(list + "/m_BtnClose"));
    ASSERT_TRUE(awaitGone(list));

    // The list's answer is lost: the spinner holds until the reconnect brings it.
    MessageServer& messages = sandbox().messages();
    messages.loseAnswerOnce<MsgGetMyShipListReq>();
    ASSERT_TRUE(tap("m_PanelWar/m_BtnMyTeam"));
    const AwaitedRequest* awaited = AwaitedRequest::find(MsgGetMyShipListReq::ID);
    ASSERT_TRUE(awaited);
    const auto limit = static_cast<float>(awaited->timeLimitSeconds);
    wait(limit - 1);
    EXPECT_TRUE(isShown("PanelProgress"));
    ASSERT_TRUE(driver().awaitThat(
        "the answer", [&] { return messages.received<MsgClientReConnect>().size() == 1 && !isShown("PanelProgress"); },
        limit));
    dismissNotices();
    ASSERT_TRUE(await(list + "/PanelLegionShipInfo[2]"));
    EXPECT_TRUE(expect(list + "/PanelLegionShipInfo[2]/m_LblTime", "Arrived"));
    ASSERT_TRUE(tap(list + "/m_BtnClose")) << "the box is usable";
}

// A convoy is one button: a tap on any of its ships, its horse or its reflection opens that guild's details. Without
// the horse the name stands lower by its place, and the reflection runs under the ships that are shown.
TEST_F(LegionShipWarJourney, EveryPartOfAConvoyTakesItsTapAndTheNameAndReflectionFollowItsShips) {
    ASSERT_TRUE(enterWarPage(true));
    ASSERT_TRUE(await("m_PanelWar/m_BtnShip0"));
    constexpr float kNameDrop = 10;
    std::optional<float> nameWithHorse;
    std::optional<float> nameWithout;
    for (size_t convoy = 0; convoy < PanelLegionWar::kConvoys; ++convoy) {
        const std::string button = std::string(kPage) + "/m_BtnShip" + std::to_string(convoy);
        IWindow* whole = driver().find(button);
        if (!whole)
            continue;
        SCOPED_TRACE(button);
        std::vector<std::string> parts = {"m_FlashSpriteHorse", "m_PictureMirror"};
        for (size_t ship = 0; ship < BtnLegion::kShips; ++ship)
            parts.push_back("m_FlashSprite" + std::to_string(ship));
        float left = whole->getWidth();
        float right = 0;
        for (const std::string& part : parts) {
            IWindow* window = driver().find(button + "/" + part);
            if (!window)
                continue;
            EXPECT_EQ(Driver::targetAt(Driver::centreOf(*window)), whole) << part;
            if (part.starts_with("m_FlashSprite") && part != "m_FlashSpriteHorse") {
                left = std::min(left, window->getPosition().x);
                right = std::max(right, window->getPosition().x + window->getWidth());
            }
        }
        const float nameY = driver().find(button + "/m_LblName")->getPosition().y;
        if (isShown(button + "/m_FlashSpriteHorse")) {
            nameWithHorse = nameY;
            continue;
        }
        nameWithout = nameY;
        const IWindow& mirror = *driver().find(button + "/m_PictureMirror");
        EXPECT_EQ(mirror.getPosition().x, left) << "the reflection starts under the first ship";
        EXPECT_EQ(mirror.getPosition().x + mirror.getWidth(), right) << "and ends under the last";
    }
    ASSERT_TRUE(nameWithHorse && nameWithout);
    EXPECT_EQ(*nameWithout, *nameWithHorse + kNameDrop);
    shot("convoys");

    // The own convoy shows the own transports.
    const std::string list(kShipList);
    ASSERT_TRUE(tap("m_PanelWar/m_BtnShipSelf"));
    ASSERT_TRUE(await(list + "/m_BtnClose"));
    EXPECT_TRUE(server().received<MsgGetBattleGuildDetailReq>().empty());
    ASSERT_TRUE(tap(list + "/m_BtnClose"));
    ASSERT_TRUE(awaitGone(list));

    // One of Iron Wolves' ships.
    IWindow* ship = nullptr;
    for (size_t index = 0; !ship && index < BtnLegion::kShips; ++index)
        ship = driver().find(std::string(kPage) + "/m_BtnShip0/m_FlashSprite" + std::to_string(index));
    ASSERT_TRUE(ship);
    driver().tapAt(Driver::centreOf(*ship));
    ASSERT_TRUE(await("MsgBoxLegionTargetInfo/m_BtnRob"));
    EXPECT_TRUE(expect("MsgBoxLegionTargetInfo/m_LblName", "Iron Wolves"));
    EXPECT_EQ(server().received<MsgGetBattleGuildDetailReq>().size(), 1U);
}

TEST_F(LegionShipWarJourney, TheRankingsListTheOwnGuildFirstAndARowOpensItsRewards) {
    ASSERT_TRUE(enterWarPage(true));
    ASSERT_TRUE(tap("m_PanelWar/m_BtnRankWorld"));
    ASSERT_TRUE(await("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[4]"));
    EXPECT_TRUE(expect("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[0]/m_LblName", "Ember Hall"));
    EXPECT_TRUE(expect("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[1]/m_LblName", "Iron Wolves"));
    EXPECT_TRUE(expect("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[4]/m_LblRank", "5"));
    EXPECT_FALSE(isShown("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[0]/m_PanelReward"));
    ASSERT_TRUE(tap("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[0]/m_BtnMode"));
    ASSERT_TRUE(await("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[0]/m_PanelReward"));
    EXPECT_TRUE(expect("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[0]/m_RichLabel", "rank 3"));
    EXPECT_FALSE(isShown("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[0]/m_PanelCash")) << "no cash at rank 3";
    shot("world");
    // The first drag grows the box, by as much as its rows need, and its top stays; the slider is then dragged up as
    // far as the box grew, and no farther.
    MsgBoxLegionWarRankWorld& box = *MsgBoxLegionWarRankWorld::getInstance();
    IWindow& slider = *driver().find("MsgBoxLegionWarRankWorld/m_Slider");
    List& list = *box.find<List>("m_Slider/m_List");
    const Vector3 sliderAt = slider.getPosition();
    const Vector3 boxAt = box.getPosition();
    const float boxOverList = box.getSize().y - list.getSize().y;
    ASSERT_TRUE(driver().drag("MsgBoxLegionWarRankWorld/m_Slider/m_List", 0, kDragUp));
    wait(ExpandingList::kExpandSeconds + ScrollContainer::kSettleSeconds);
    const float growth = box.expanding().getMaxSizeOffset().y;
    EXPECT_FLOAT_EQ(list.getSize().y, list.getContentSize().y) << "the whole list fits";
    EXPECT_FLOAT_EQ(box.getSize().y, list.getSize().y + boxOverList);
    EXPECT_EQ(box.getPosition(), boxAt);
    EXPECT_EQ(slider.getPosition(), sliderAt) << "held at its place";
    ASSERT_TRUE(driver().drag("MsgBoxLegionWarRankWorld/m_Slider/m_List", 0, -(growth + kDragUp)));
    wait(ScrollContainer::kSettleSeconds);
    EXPECT_FLOAT_EQ(slider.getPosition().y, sliderAt.y - growth);
    shot("world dragged");
    ASSERT_TRUE(tap("MsgBoxLegionWarRankWorld/m_BtnClose"));
    ASSERT_TRUE(awaitGone("MsgBoxLegionWarRankWorld"));
    // Opened again within its cooldown, it asks nothing.
    ASSERT_TRUE(tap("m_PanelWar/m_BtnRankWorld"));
    ASSERT_TRUE(await("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[4]"));
    EXPECT_EQ(server().received<MsgGetWorldGuildRankListReq>().size(), 1U);
    ASSERT_TRUE(tap("MsgBoxLegionWarRankWorld/m_BtnClose"));

    ASSERT_TRUE(tap("m_PanelWar/m_BtnRankContribute"));
    ASSERT_TRUE(await("MsgBoxLegionWarRankContribute/LegionWarRankContributeItem[3]"));
    EXPECT_TRUE(expect("MsgBoxLegionWarRankContribute/LegionWarRankContributeItem[1]/m_LblName", "Brannoc"));
    EXPECT_TRUE(expect("MsgBoxLegionWarRankContribute/LegionWarRankContributeItem[3]/m_LblName", "Isolde <the Swift>"));
    shot("contribution");
}

// The medal's picture stands for every rank up to 3, 0 among them, and for no negative rank; a rank of 0 or below is
// not ranked, and a rank above 3 shows its number.
TEST_F(LegionShipWarJourney, ARanksPictureGoesUpToTheThirdFromNoughtAndANegativeRankHasNone) {
    ASSERT_TRUE(enterWarPage(true));
    struct Case {
        int32_t rank;
        const char* medal; ///< Empty: none shows.
        bool number;
        bool notRanked;
    };
    const Case cases[] = {{0, "ranking_icon_00", false, true},
                          {-1, "", false, true},
                          {1, "ranking_icon_01", false, false},
                          {4, "", true, false}};
    server().once([&cases](Session& session, const MsgGetWorldGuildRankListReq&) {
        MsgGetWorldGuildRankListResult answer;
        int64_t guildId = 1;
        for (const Case& c : cases) {
            MsgGetWorldGuildRankListResult::RankItem& item = answer.ranks.emplace_back();
            item.guildId = guildId++;
            item.name = "Guild " + std::to_string(c.rank);
            item.rank = c.rank;
        }
        answer.self = answer.ranks.front();
        session.send(answer);
    });
    ASSERT_TRUE(tap("m_PanelWar/m_BtnRankWorld"));
    ASSERT_TRUE(await("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[3]"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string row = "MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[" + std::to_string(i) + "]";
        EXPECT_EQ(isShown(row + "/m_PicRank"), *c.medal != '\0') << c.rank;
        if (const auto* medal = dynamic_cast<const Picture*>(driver().find(row + "/m_PicRank"))) {
            ASSERT_TRUE(medal->getPieceInfo()) << c.rank;
            EXPECT_EQ(medal->getPieceInfo()->getId(), c.medal);
        }
        EXPECT_EQ(isShown(row + "/m_LblRank"), c.number) << c.rank;
        EXPECT_EQ(isShown(row + "/m_LblNoRank"), c.notRanked) << c.rank;
    }
    EXPECT_TRUE(expect("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[3]/m_LblRank", "4"));
    shot("ranks");
}

} // namespace
} // namespace qf
