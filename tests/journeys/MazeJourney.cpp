#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/map/view/ScreenMap.h"
#include "game/maze/model/MazeRecords.h"
#include "game/maze/view/MazeDice.h"
#include "game/maze/view/MsgBoxMazeEntry.h"
#include "game/maze/view/MsgboxMazeOver.h"
#include "game/maze/view/PanelMazeMap.h"
#include "game/maze/view/PanelMazeSelectBox.h"
#include "game/maze/view/ScreenMaze.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Maze.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Common.h"
#include "sandbox/server/answers/Map.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/LogGuard.h"

#include <optional>

namespace qf {

class MazeJourney : public JourneyTest {
protected:
    void openMap() {
        ASSERT_TRUE(launch());
        ScreenMap::open(1);
        awaitScreen(ScreenId::Map);
        awaitGone("MsgBoxCombatLoading");
        wait(2);
    }

    void openEntry() {
        ASSERT_NO_FATAL_FAILURE(openMap());
        tap("MapPage[0]/maze_1");
        wait(0.5f);
    }

    bool isEnabled(std::string_view path) {
        const IWindow* window = driver().find(path);
        return window && window->isEnabled();
    }

    void enter() {
        ASSERT_NO_FATAL_FAILURE(openEntry());
        shot("entry");
        tap("m_BtnEnter");
        awaitScreen(ScreenId::Maze);
    }

    /// Agrees to the price, and to spending diamonds.
    void confirmPurchase() {
        tap("MsgBoxCommon/m_BtnYes");
        wait(0.5f);
        tap("MsgBoxCommon/m_BtnYes");
    }

    void rollRemote(int face) {
        tap("m_BtnRemoteDice");
        tap("PanelMazeDice/m_Button" + std::to_string(face - 1));
    }

    /// Watches the battle at full speed, and leaves its result; `resultShot` names a picture of that.
    void playFight(std::string_view resultShot = {}) {
        HandlerCombat& combat = *HandlerCombat::getInstance();
        combat.setView(nullptr);
        await("MsgBoxCombatLoading");
        driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
        awaitGone("MsgBoxCombatLoading");
        if (!resultShot.empty()) {
            await("MsgBoxCombatResult");
            wait(1);
            shot(resultShot);
        }
        for (int box = 0; box < 5 && ScreenMgr::getInstance()->getCurScreenId() != ScreenId::Maze; ++box) {
            back();
            wait(1);
        }
    }
};

TEST_F(MazeJourney, IsWalkedToItsEndAndReset) {
    forceOutcome(sandbox(), true);
    enter();
    tap("m_BtnRoll");
    wait(0.9f);
    shot("die");
    await("m_BtnCurr");
    shot("chest");
    // Two gold steps and one of experience make one notice, and the gold counts only once it is told.
    sandbox().messages().once([this](Session& session, const MsgMazeBoxImprove& request) {
        playerOf(sandbox()).earn(session, money_type::Gold, 150);
        MsgMazeEvent spoils;
        for (const auto [type, param] :
             {std::pair{E_MAZE_EVENT::Gold, 100}, {E_MAZE_EVENT::Experience, 30}, {E_MAZE_EVENT::Gold, 50}})
            spoils.events.push_back({.type = static_cast<int16_t>(type), .param = param});
        session.send(spoils);
        session.send(request);
    });
    tap("m_BtnCurr");
    await("MsgBoxReward");
    expect("MsgBoxReward", "150");
    expect("MsgBoxReward", "30");
    expect("m_LblGold", "482600");
    tap("MsgBoxReward");
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxReward"));
    expect("m_LblGold", "482750");
    tap("m_BtnRoll");
    playFight();
    tap("m_BtnRemoteDice");
    shot("faces");
    tap("PanelMazeDice/m_Button1");
    // The random cell holds a rival, whom the battle's result then names.
    playFight("rival");
    expect("m_LblProgress", "9/14");
    // The beaten rival's cell is empty on the board as in the model, not only on the next visit.
    EXPECT_FALSE(isShown("m_PanelMazeMap/MazeBlock[8]/Sprite"));
    rollRemote(5);
    playFight();
    wait(1);
    shot("over");
    tap("MsgboxMazeOver");
    awaitScreen(ScreenId::Map);
    tap("MapPage[0]/maze_1");
    wait(0.5f);
    tap("m_BtnReset");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    expect("MsgBoxMazeEntry/m_LblProgress", "0/14");
}

TEST_F(MazeJourney, ASilentlyRefusedRollReleasesTheScreen) {
    enter();
    sandbox().messages().replace([](Session& session, const MsgMazeRollDice&) {
        MsgMazeRollDice answer;
        answer.result = MsgMazeRollDice::Result::Silent;
        session.send(answer);
    });
    tap("m_BtnRoll");
    wait(0.5f);
    EXPECT_FALSE(isShown("PanelMaze/m_Sprite0"));
    back();
    awaitScreen(ScreenId::Map);
}

TEST_F(MazeJourney, OtherRefusalsAndALostFightLeaveItUsable) {
    const auto refuse = [this]<class Message>(Message answer, uint8_t result) {
        answer.result = typename Message::Result{result};
        sandbox().messages().replace([answer](Session& session, const Message&) { session.send(answer); });
    };
    forceOutcome(sandbox(), false);
    enter();
    refuse(MsgMazeBoxImprove{}, 99);
    refuse(MsgMazeReset{}, 4);
    refuse(MsgEnterMaze{}, 2);
    tap("m_BtnRoll");
    await("m_BtnCurr");
    tap("m_BtnCurr");
    wait(0.5f);
    tap("m_BtnRoll");
    playFight();
    wait(1);
    tap("MsgBoxReward");
    wait(1);
    expect("m_LblProgress", "6/14");
    back();
    awaitScreen(ScreenId::Map);
    tap("MapPage[0]/maze_1");
    wait(0.5f);
    tap("m_BtnReset");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    tap("m_BtnEnter");
    await("MsgBoxCommon");
    expect("MsgBoxCommon", "not open");
}

TEST_F(MazeJourney, EveryRefusedRequestLeavesTheMazeUsable) {
    enter();
    MessageServer& server = sandbox().messages();
    using RollResult = MsgMazeRollDice::Result;
    for (const RollResult result : {RollResult::NoCountLeft, RollResult::ControlError, RollResult::NotEnoughEnergy,
                                    RollResult::Closed, RollResult::NeedsReset, RollResult::Silent}) {
        server.refuseOnce<MsgMazeRollDice>(result);
        tap("m_BtnRoll");
        dismissBoxes();
        EXPECT_FALSE(isShown("PanelMaze/m_Sprite0")) << static_cast<int>(result);
        EXPECT_FALSE(MsgboxMgr::getInstance()->isPauseMsgBoxByType(BoxType::LevelUp));
        EXPECT_FALSE(MsgboxMgr::getInstance()->isPauseMsgBoxByType(BoxType::Achievement));
        expect("m_LblProgress", "1/14");
    }

    server.refuseOnce<MsgMazeBoxImprove>(MsgMazeBoxImprove::Result::NotEnoughCash);
    tap("m_BtnRoll");
    await("m_BtnCurr");
    tap("m_BtnCurr");
    await("MsgBoxReward");
    expect("MsgBoxReward", "You cannot afford that");
    dismissBoxes();
    // A fight that the server refuses is passed over.
    server.once([](Session& session, const MsgMazeFightReq&) {
        MsgCombatError refusal;
        refusal.text = "busy";
        session.send(refusal);
    });
    tap("m_BtnRoll");
    await("MsgBoxCommon/m_BtnOk");
    dismissBoxes();
    expect("m_LblProgress", "7/14");
    tap("m_BtnRoll");
    wait(4);
    expect("m_LblProgress", "10/14");

    back();
    awaitScreen(ScreenId::Map);
    tap("MapPage[0]/maze_1");
    wait(0.5f);
    using ResetResult = MsgMazeReset::Result;
    for (const ResetResult result : {ResetResult::NotNeeded, ResetResult::NotEnoughCash, ResetResult::NoCountLeft,
                                     ResetResult::Failed, ResetResult::NotOpen}) {
        server.refuseOnce<MsgMazeReset>(result);
        tap("m_BtnReset");
        tap("MsgBoxCommon/m_BtnYes");
        await("MsgBoxReward");
        dismissBoxes();
    }
    using EnterResult = MsgEnterMaze::Result;
    for (const EnterResult result : {EnterResult::NoCountLeft, EnterResult::NotOpen, EnterResult::Failed}) {
        server.refuseOnce<MsgEnterMaze>(result);
        tap("m_BtnEnter");
        await("MsgBoxCommon/m_BtnOk");
        dismissBoxes();
        tap("MapPage[0]/maze_1");
        wait(0.5f);
    }
    tap("m_BtnEnter");
    awaitScreen(ScreenId::Maze);
    expect("m_LblProgress", "10/14");
}

// The screen stands still behind the spinner while a roll or a chest is awaited; a lost answer comes through a
// reconnect of the game's own, and the screen goes on from it.
// The screen's own wait holds while an answer is lost: the die spins, the screen stays, no spinner comes over it. The
// break and the reconnect bring the answer.
TEST_F(MazeJourney, ALostRollAndALostChestHoldTheScreenWithoutASpinnerUntilTheReconnect) {
    forceOutcome(sandbox(), true);
    enter();
    MessageServer& server = sandbox().messages();
    const auto awaitRecovery = [&] {
        wait(3);
        EXPECT_FALSE(isShown("PanelProgress"));
        back();
        wait(0.5f);
        EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Maze);
        EXPECT_FALSE(isEnabled("m_BtnRoll"));
        ASSERT_NO_FATAL_FAILURE(breakAndReconnect());
        // The notice of the reconnect, and what the answer brought.
        dismissNotices();
    };

    server.loseAnswerOnce<MsgMazeRollDice>();
    tap("m_BtnRoll");
    awaitRecovery();
    EXPECT_EQ(server.received<MsgMazeRollDice>().size(), 1U);
    ASSERT_TRUE(await("m_BtnCurr"));

    server.loseAnswerOnce<MsgMazeBoxImprove>();
    tap("m_BtnCurr");
    awaitRecovery();
    EXPECT_EQ(server.received<MsgMazeBoxImprove>().size(), 1U);
    tap("m_BtnRoll");
    playFight();
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Maze);
    expect("m_LblProgress", "7/14");
}

TEST_F(MazeJourney, TheDieClosesOnATouchBesideItOnTheWidestScreen) {
    deviceSize = {2340, 1080};
    enter();
    tap("m_BtnRemoteDice");
    ASSERT_TRUE(await("PanelMazeDice/m_Button0"));
    constexpr float kInsideTheEdge = 0.01f;
    driver().tapAt(Driver::pointIn(*UiSystem::getInstance()->getModalScreen(), kInsideTheEdge, 0.5f));
    wait(0.1f);
    EXPECT_FALSE(isShown("PanelMazeDice"));
    EXPECT_TRUE(sandbox().messages().received<MsgMazeRollDice>().empty());
}

TEST_F(MazeJourney, ABoughtDieRollsTheChosenFaceAndBoughtEnergyShowsAtOnce) {
    playersOf(sandbox()).onCreate([](SandboxPlayer& player) { player.profile.mazeDice = 0; });
    enter();
    refusePurchaseOnce(sandbox(), MsgNormalBuyRes::Result::LimitReached);
    rollRemote(2);
    confirmPurchase();
    dismissBoxes();
    EXPECT_TRUE(isShown("PanelMazeDice"));
    EXPECT_TRUE(sandbox().messages().received<MsgMazeRollDice>().empty());

    tap("PanelMazeDice/m_Button1");
    confirmPurchase();
    wait(3);
    EXPECT_FALSE(isShown("PanelMazeDice"));
    expect("m_LblProgress", "3/14");

    // Bought energy shows at once, where the playback's gains wait for their notices.
    tap("m_BtnAddTicket");
    confirmPurchase();
    wait(0.5f);
    expect("m_LblTicket", "144/120");
}

TEST_F(MazeJourney, TheDieTurnsTheRolledFaceToTheViewer) {
    ASSERT_TRUE(launch());
    const Vector3 normals[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 0, -1}};
    for (int face = 1; face <= 6; ++face) {
        IWindow die;
        die.setAnchorPoint(0, 0);
        die.setRotation(MazeDice::rotationOf(face));
        die.updateTransform();
        EXPECT_GT((die.getLocalMatrix() * normals[face - 1]).z, 0.9f) << face;
    }
}

// The completion box leaves the maze with the steps that follow it still queued; the boxes that the playback held
// back are free on the map all the same.
TEST_F(MazeJourney, StepsAfterTheCompletionHoldNothingBackOnceTheMazeIsLeft) {
    forceOutcome(sandbox(), true);
    enter();
    sandbox().messages().once([this](Session& session, const MsgMazeFightReq&) {
        startFight(sandbox(), session,
                   {.type = static_cast<int32_t>(CombatType::MazeMonster),
                    .enemy = {.cardDefIds = {301, 401}},
                    .onEnd = [](Session& session, bool isWon) {
                        MsgAreaFightRs result;
                        result.win = isWon;
                        session.send(result);
                        MsgMazeEvent events;
                        for (const E_MAZE_EVENT type :
                             {E_MAZE_EVENT::Completed, E_MAZE_EVENT::Cash, E_MAZE_EVENT::Gold, E_MAZE_EVENT::Wait})
                            events.events.push_back({.type = static_cast<int16_t>(type), .param = 20});
                        session.send(events);
                    }});
    });
    tap("m_BtnRoll");
    await("m_BtnCurr");
    tap("m_BtnCurr");
    await("MsgBoxReward");
    dismissBoxes();
    wait(0.5f);
    rollRemote(3);
    playFight();
    ASSERT_TRUE(await("MsgboxMazeOver"));
    tap("MsgboxMazeOver");
    awaitScreen(ScreenId::Map);
    dismissBoxes();
    wait(1);
    EXPECT_FALSE(MsgboxMgr::getInstance()->isPauseMsgBoxByType(BoxType::LevelUp));
    EXPECT_FALSE(MsgboxMgr::getInstance()->isPauseMsgBoxByType(BoxType::Achievement));
}

// The world map buys energy as the maze does, with the maze last seen as the purchase's parameter.
TEST_F(MazeJourney, TheWorldMapBuysEnergyForTheLastMaze) {
    enter();
    back();
    awaitScreen(ScreenId::Map);
    tap("m_PicEnergy/m_BtnAddEnergy");
    confirmPurchase();
    wait(0.5f);
    const std::vector<MsgNormalBuyReq> purchases = sandbox().messages().received<MsgNormalBuyReq>();
    ASSERT_FALSE(purchases.empty());
    EXPECT_EQ(purchases.back().type, static_cast<int32_t>(E_NORMAL_BUY_TYPE::Energy));
    EXPECT_EQ(purchases.back().param, 1);
}

// The campaign's offers of energy, for an explore or a fight short of it, name the last maze too.
TEST_F(MazeJourney, AnAreaShortOfEnergyBuysItForTheLastMaze) {
    playerOf(sandbox()).balances[money_type::Energy] = 2;
    // One star: the box offers both the explore and the next level's fight.
    playerOf(sandbox()).state<CampaignState>().area(1, 2).stars = 1;
    enter();
    back();
    awaitScreen(ScreenId::Map);
    for (const char* button : {"m_BtnSearch", "m_BtnFight"}) {
        SCOPED_TRACE(button);
        tap("MapPage[0]/point_2");
        await("MsgBoxMission");
        const size_t before = sandbox().messages().received<MsgNormalBuyReq>().size();
        // Refused, so that the energy stays short for the next button.
        refusePurchaseOnce(sandbox(), MsgNormalBuyRes::Result::LimitReached);
        tap(button);
        confirmPurchase();
        wait(0.5f);
        const std::vector<MsgNormalBuyReq> purchases = sandbox().messages().received<MsgNormalBuyReq>();
        ASSERT_EQ(purchases.size(), before + 1);
        EXPECT_EQ(purchases.back().type, static_cast<int32_t>(E_NORMAL_BUY_TYPE::Energy));
        EXPECT_EQ(purchases.back().param, 1);
        dismissNotices();
        if (isShown("MsgBoxMission"))
            tap("MsgBoxMission/m_BtnReturn");
        awaitGone("MsgBoxMission");
    }
}

// A step waits for its own notice: one told by another part of the game, shown before it, does not walk the token.
TEST_F(MazeJourney, AStepGoesOnWhenItsOwnNoticeIsDismissed) {
    enter();
    tap("m_BtnRoll");
    await("m_BtnCurr");
    sandbox().messages().once([](Session& session, const MsgMazeBoxImprove& request) {
        MsgNormalBuyRes refusal;
        refusal.type = static_cast<int32_t>(E_NORMAL_BUY_TYPE::Energy);
        refusal.count = 1;
        refusal.result = MsgNormalBuyRes::Result::LimitReached;
        session.send(refusal);
        MsgMazeEvent forward;
        forward.events.push_back({.type = static_cast<int16_t>(E_MAZE_EVENT::Forward), .param = 2});
        session.send(forward);
        session.send(request);
    });
    tap("m_BtnCurr");
    await("MsgBoxReward");
    expect("MsgBoxReward", "purchase limit");
    tap("MsgBoxReward");
    wait(2);
    expect("MsgBoxReward", "Forward 2 steps");
    expect("m_LblProgress", "4/14");
    tap("MsgBoxReward");
    wait(2);
    expect("m_LblProgress", "6/14");
}

TEST_F(MazeJourney, AStepWaitingOffTheScreenCountsItsRewardWithItsNoticeOnTheWayBack) {
    enter();
    tap("m_BtnToggleMenu");
    wait(0.5f);
    tap("m_BtnCard");
    awaitScreen(ScreenId::Deck);
    sandbox().messages().withNewestSession([this](Session& session) {
        playerOf(sandbox()).earn(session, money_type::Gold, 100);
        MsgMazeEvent spoils;
        spoils.events.push_back({.type = static_cast<int16_t>(E_MAZE_EVENT::Gold), .param = 100});
        spoils.events.push_back({.type = static_cast<int16_t>(E_MAZE_EVENT::Wait), .param = 0});
        session.send(spoils);
    });
    wait(1);
    back();
    awaitScreen(ScreenId::Maze);
    await("MsgBoxReward");
    expect("MsgBoxReward", "100");
    expect("m_LblGold", "482700");
}

TEST_F(MazeJourney, TheMenuLeadsNowhereAndAsksNothingWhileARollPlays) {
    enter();
    tap("m_BtnToggleMenu");
    wait(0.5f);
    int offers = 0;
    sandbox().messages().replace([&offers](Session&, const MsgHeroAdvertiseInfoReq&) { ++offers; });
    tap("m_BtnRoll");
    driver().awaitThat("the walk",
                       [] { return ScreenMaze::get().panel().bind<PanelMazeMap>("m_PanelMazeMap")->isMoving(); });
    for (const std::string_view button : {"m_BtnUpgrade", "m_BtnHero", "m_BtnCard"}) {
        SCOPED_TRACE(button);
        tap(button);
        wait(0.1f);
        EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Maze);
    }
    wait(0.5f);
    EXPECT_EQ(offers, 0);
}

TEST_F(MazeJourney, TheChestChoiceNamesAndPricesEachLevel) {
    enter();
    struct Case {
        int level;
        std::string_view current;
        std::string_view next;
        std::string_view price;
        bool hasDrawNote;
    };
    // The content knows no chest below the first level: that one still offers the first raise, at no price.
    for (const Case& c :
         {Case{1, "Old Crate", "Wooden Chest", " X2000", false}, Case{4, "Silver Chest", "Golden Chest", " X100", true},
          Case{0, "LV-1 BaoXiang", "Wooden Chest", " X0", false}}) {
        SCOPED_TRACE(c.level);
        const ToleratedError noContent("LV-1 BaoXiang");
        const ToleratedError noPicture("icon_maze_chest-10");
        ScreenMaze::get().chestChoice().show(3, c.level);
        wait(0.3f);
        expect("PanelMazeSelectBox/m_LblCurrName", c.current);
        expect("PanelMazeSelectBox/m_LblNextName", c.next);
        expect("PanelMazeSelectBox/m_BtnNext/m_RichLabel", c.price);
        EXPECT_EQ(isShown("PanelMazeSelectBox/m_LblDrawReward"), c.hasDrawNote);
    }
    ScreenMaze::get().chestChoice().show(3, 5);
    wait(0.3f);
    expect("PanelMazeSelectBox/m_LblCurrName", "Golden Chest");
    EXPECT_FALSE(isShown("PanelMazeSelectBox/m_LblNextName"));
}

// Until the asked maze's status comes, the box shows the status it holds, and names that maze with it.
TEST_F(MazeJourney, TheEntryNamesTheMazeWhoseStatusItShows) {
    ASSERT_NO_FATAL_FAILURE(openEntry());
    EXPECT_TRUE(expect("MsgBoxMazeEntry/m_LblMazeName", "The Sunken Vault"));
    tap("MsgBoxMazeEntry/m_BtnReturn");
    wait(0.5f);
    server().once([](Session&, const MsgMazeStatusReq&) {});
    server().once([](Session&, const MsgMazeInfoReq&) {});
    MsgBoxMazeEntry::open(2);
    wait(0.5f);
    EXPECT_TRUE(expect("MsgBoxMazeEntry/m_LblMazeName", "The Sunken Vault"));
    EXPECT_TRUE(expect("MsgBoxMazeEntry/m_LblProgress", "0/14"));
}

// A reset on its way keeps the reset button off when the box is closed and opened again; only its answer frees it.
TEST_F(MazeJourney, AResetOnItsWayKeepsItsButtonOffUntilItsAnswer) {
    ASSERT_NO_FATAL_FAILURE(openEntry());
    std::optional<MsgMazeReset> asked;
    server().once([&](Session&, const MsgMazeReset& request) { asked = request; });
    tap("m_BtnReset");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the reset asked for", [&] { return asked.has_value(); }));
    EXPECT_FALSE(isEnabled("MsgBoxMazeEntry/m_BtnReset"));
    // The wait for the answer stands over the map, so the box opens again as the map opens it.
    tap("MsgBoxMazeEntry/m_BtnReturn");
    wait(0.5f);
    MsgBoxMazeEntry::open(1);
    wait(0.5f);
    ASSERT_TRUE(isShown("MsgBoxMazeEntry"));
    EXPECT_FALSE(isEnabled("MsgBoxMazeEntry/m_BtnReset"));
    server().push(*asked);
    wait(0.5f);
    EXPECT_TRUE(isEnabled("MsgBoxMazeEntry/m_BtnReset"));
}

// A step's notice or card stands over the whole screen until it is dismissed: nothing beneath it takes a tap, the
// energy purchase whose shortage offers the store and the menu included, so the store cannot take it away. Its
// dismissal goes on with the step, and the purchase is within reach again.
TEST_F(MazeJourney, NoWayToTheStoreIsOpenWhileAStepsNoticeShows) {
    enter();
    constexpr int32_t kCard = 2200;
    struct Step {
        E_MAZE_EVENT type;
        int32_t param;
        std::string_view box;
    };
    for (const Step& step :
         {Step{E_MAZE_EVENT::Forward, 2, "MsgBoxReward"}, Step{E_MAZE_EVENT::Card, kCard, "MsgBoxCardReward"}}) {
        SCOPED_TRACE(step.box);
        const std::string progress = driver().text("m_LblProgress");
        sandbox().messages().withNewestSession([&step](Session& session) {
            MsgMazeEvent steps;
            for (const auto [type, param] : {std::pair{step.type, step.param}, {E_MAZE_EVENT::Wait, 0}})
                steps.events.push_back({.type = static_cast<int16_t>(type), .param = param});
            session.send(steps);
        });
        ASSERT_TRUE(await(step.box));
        {
            const ExpectedError covered("a finger cannot reach");
            EXPECT_FALSE(tap("m_BtnAddTicket"));
            EXPECT_FALSE(tap("m_BtnToggleMenu"));
            EXPECT_EQ(covered.count(), 2);
        }
        tap(step.box);
        ASSERT_TRUE(awaitGone(step.box));
        ASSERT_TRUE(driver().awaitThat("the board at rest", [this] { return isEnabled("m_BtnRoll"); }, 10));
        if (step.type == E_MAZE_EVENT::Forward)
            EXPECT_NE(driver().text("m_LblProgress"), progress) << "the token walked on";
    }
    EXPECT_TRUE(tap("m_BtnAddTicket"));
    EXPECT_TRUE(await("MsgBoxCommon"));
}

// Closing the completion box takes the player off the screen that it stands on, whichever that is.
TEST_F(MazeJourney, TheCompletionBoxLeavesTheScreenItClosesOn) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    MsgboxMazeOver::getInstance()->setupUi();
    ASSERT_TRUE(await("MsgboxMazeOver"));
    tap("MsgboxMazeOver");
    wait(1);
    EXPECT_NE(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Map);
}

} // namespace qf
