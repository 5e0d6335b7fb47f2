#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/tower/model/HandlerTower.h"
#include "game/tower/view/MsgBoxTowerReward.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Tower.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Tower.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/support/LogGuard.h"

namespace qf {
namespace {

constexpr std::string_view kDoor1 = "m_Panel/m_Panel1/m_Button";
constexpr std::string_view kScrolls = "m_PicActionBg/m_LblAction";
/// A card of five stars, which the reward box reveals.
constexpr int32_t kRareCard = 701;

class TowerJourney : public LoginJourney {
protected:
    SandboxTower& season() { return towerOf(sandbox()); }
    HandlerTower& tower() { return *HandlerTower::getInstance(); }

    /// From the lobby's own button.
    void enterTower() {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(await("m_BtnTower"));
        wait(1);
        tap("m_BtnTower");
        ASSERT_TRUE(awaitScreen(ScreenId::Tower));
        wait(1);
    }

    void toTheDoors() {
        tap("m_Panel/m_BtnFight");
        ASSERT_TRUE(awaitScreen(ScreenId::TowerEntry));
        wait(1);
    }

    bool isEnabled(std::string_view path) {
        const IWindow* window = driver().find(path);
        return window && window->isEnabled();
    }

    /// Plays the battle at full speed, up to its result.
    void awaitResult() {
        HandlerCombat& combat = *HandlerCombat::getInstance();
        combat.setView(nullptr);
        ASSERT_TRUE(await("MsgBoxCombatLoading"));
        driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
        ASSERT_TRUE(await("MsgBoxCombatResult"));
        wait(1);
    }

    /// Plays the battle at full speed and leaves its result, back at the doors.
    /// `score`: the score cell that a victory's result lists.
    void playFight(std::string_view resultShot, std::string_view score = {}) {
        ASSERT_NO_FATAL_FAILURE(awaitResult());
        shot(resultShot);
        // The tower's own panel, and no other mode's over it.
        EXPECT_FALSE(isShown("m_PanelResultSuperPvp"));
        ASSERT_TRUE(isShown("MsgBoxCombatResult/m_PanelResultNormal") ||
                    isShown("MsgBoxCombatResult/m_PanelResultLoseCommon"));
        if (!score.empty())
            EXPECT_TRUE(expect("MsgBoxCombatResult/m_PanelResultNormal", score));
        for (int box = 0; box < 6 && ScreenMgr::getInstance()->getCurScreenId() != ScreenId::TowerEntry; ++box) {
            back();
            wait(1);
        }
        dismissNotices();
    }
};

TEST_F(TowerJourney, ASeasonCountsDownToItsStartAndThenADoorIsFought) {
    season().startsIn = 20;
    forceOutcome(sandbox(), true);
    enterTower();
    shot("before the start");
    expect("m_PicBgCD/m_LblCD", "No season is running");
    EXPECT_FALSE(isEnabled("m_Panel/m_BtnFight"));
    back();
    ASSERT_TRUE(await("m_BtnTower"));
    EXPECT_TRUE(expect("m_BtnTower", "00:1"));
    shot("lobby countdown");

    wait(22);
    tap("m_BtnTower");
    ASSERT_TRUE(awaitScreen(ScreenId::Tower));
    wait(1);
    EXPECT_TRUE(expect("m_PicBgCD/m_LblCD", "Season ends in"));
    EXPECT_TRUE(isEnabled("m_Panel/m_BtnFight"));
    toTheDoors();
    expect(kScrolls, "2");
    tap(kDoor1);
    wait(0.3f);
    // While the door opens nothing else may be touched, and the back key waits.
    EXPECT_FALSE(isEnabled("m_BtnClose"));
    back();
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::TowerEntry);
    playFight("won");
    EXPECT_THAT(server().received<MsgTowerFightReq>(), testing::SizeIs(1));
    EXPECT_EQ(server().received<MsgTowerFightReq>()[0].roomType, 1);
    EXPECT_EQ(tower().getScore(), 250 + 120);
    EXPECT_TRUE(tower().getFightResult().isPresent);
    EXPECT_TRUE(expect(kScrolls, "1"));
    EXPECT_TRUE(isEnabled(kDoor1));
}

// A result that comes after the battle's end fills the victory's three cells and takes the spinner away; the panel
// then no longer follows the tower, nor does the box once closed.
TEST_F(TowerJourney, AResultThatComesAfterTheBattlesEndFillsTheVictorysCells) {
    forceOutcome(sandbox(), true);
    server().once([this](Session& session, const MsgTowerFightReq&) {
        session.send(MsgTowerFightRes{});
        startFight(sandbox(), session,
                   {.type = static_cast<int32_t>(CombatType::Tower), .enemy = {.cardDefIds = {301, 401}}});
    });
    enterTower();
    toTheDoors();
    tap(kDoor1);
    ASSERT_NO_FATAL_FAILURE(awaitResult());
    ASSERT_FALSE(tower().getFightResult().isPresent);

    const std::string cells = "MsgBoxCombatResult/m_PanelResultNormal/m_ListReward/PanelCombatRewardItem";
    Prompts::get().showWaiting({.message = "waiting"});
    ASSERT_TRUE(await("PanelProgress"));
    MsgTowerFightResult result;
    for (const int32_t gold : {777, 888}) {
        result.gold = gold;
        server().push(result);
        wait(0.5f);
        EXPECT_TRUE(expect(cells + "[0]", "777"));
        EXPECT_TRUE(isShown(cells + "[2]"));
        EXPECT_FALSE(isShown(cells + "[3]")) << "one cell a reward";
        EXPECT_FALSE(isShown("PanelProgress"));
    }
    back();
    wait(1);
    ASSERT_FALSE(isShown("MsgBoxCombatResult"));
    server().push(result);
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxCombatResult"));
}

TEST_F(TowerJourney, ARefusedFightLeavesTheDoorsOpenAndTheBackKeyWorking) {
    enterTower();
    toTheDoors();
    server().refuseOnce<MsgTowerFightReq, MsgTowerFightRes>(MsgTowerFightRes::Result::NoPlayer);
    tap(kDoor1);
    wait(1.5f);
    shot("refused");
    dismissNotice("No opponent was found");
    EXPECT_TRUE(isEnabled(kDoor1));
    EXPECT_TRUE(isEnabled("m_BtnClose"));
    EXPECT_EQ(season().scrolls, 2);
    back();
    EXPECT_TRUE(awaitScreen(ScreenId::Tower));
}

// The server refuses a door's battle, just after it has taken the fight or just before it says so: the doors take
// touches again, the back key too, and no battle waits for a script that will not come.
TEST_F(TowerJourney, AFightWhoseBattleIsRefusedLeavesTheDoorsOpen) {
    enterTower();
    toTheDoors();
    for (const bool errorFirst : {false, true}) {
        SCOPED_TRACE(errorFirst ? "the error first" : "the answer first");
        server().once([errorFirst](Session& session, const MsgTowerFightReq&) {
            if (errorFirst)
                session.send(MsgCombatError{});
            session.send(MsgTowerFightRes{});
            if (!errorFirst)
                session.send(MsgCombatError{});
        });
        tap(kDoor1);
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
        tap("MsgBoxCommon/m_BtnOk");
        wait(1.5f);
        EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
        EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::TowerEntry);
        EXPECT_TRUE(isEnabled(kDoor1));
        EXPECT_TRUE(isEnabled("m_BtnClose"));
    }
    back();
    EXPECT_TRUE(awaitScreen(ScreenId::Tower));
}

// A connection that breaks while a door opens leaves the doors and the close button disabled: the fight asked for goes
// after the reconnect, once, and its battle starts.
TEST_F(TowerJourney, ABreakWhileADoorOpensLeavesTheDoorsClosedAndTheFightGoesAfterTheReconnect) {
    const ToleratedError lost("receive message failed");
    enterTower();
    toTheDoors();
    tap(kDoor1);
    wait(0.3f);
    EXPECT_FALSE(isEnabled(kDoor1));
    server().cut();
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Reconnect?");
    // The opening ends meanwhile, and its request waits for the session.
    wait(1.5f);
    EXPECT_FALSE(isEnabled(kDoor1));
    EXPECT_FALSE(isEnabled("PanelTowerEntry/m_BtnClose"));
    shot("a break");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the reconnect", [&] { return !server().received<MsgClientReConnect>().empty(); }));
    ASSERT_NO_FATAL_FAILURE(awaitResult());
    shot("fought after a break");
    ASSERT_THAT(server().received<MsgTowerFightReq>(), testing::SizeIs(1));
    EXPECT_EQ(server().received<MsgTowerFightReq>()[0].roomType, 1);
    EXPECT_EQ(season().scrolls, 1);
}

// While the answer is lost the doors wait by themselves, with no spinner over them: closed, the back key ignored. The
// break and the reconnect bring the fight.
TEST_F(TowerJourney, AFightWhoseAnswerIsLostKeepsTheDoorsClosedWithoutASpinnerUntilTheReconnect) {
    enterTower();
    toTheDoors();
    server().loseAnswerOnce<MsgTowerFightReq>();
    tap(kDoor1);
    wait(3);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_FALSE(isEnabled(kDoor1));
    back();
    wait(0.5f);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::TowerEntry);
    ASSERT_NO_FATAL_FAILURE(breakAndReconnect());
    ASSERT_NO_FATAL_FAILURE(awaitResult());
    ASSERT_THAT(server().received<MsgTowerFightReq>(), testing::SizeIs(1));
    EXPECT_EQ(season().scrolls, 1);
}

TEST_F(TowerJourney, WithoutScrollsADoorOffersTheirPurchaseAndABoughtOneIsThere) {
    season().scrolls = 0;
    playerOf(sandbox()).balances[money_type::Cash] = 100;
    enterTower();
    toTheDoors();
    tap(kDoor1);
    ASSERT_TRUE(await("MsgBoxBuyScroll"));
    shot("buy scroll");
    EXPECT_THAT(server().received<MsgTowerFightReq>(), testing::IsEmpty());
    tap("MsgBoxBuyScroll/m_BtnYes");
    ASSERT_TRUE(awaitQuestion("diamonds"));
    answer("m_BtnYes");
    wait(1);
    dismissNotices();
    EXPECT_THAT(server().received<MsgNormalBuyReq>(), testing::SizeIs(1));
    EXPECT_EQ(season().scrolls, 1);
    EXPECT_TRUE(expect(kScrolls, "1"));
    // With one held, the purchase is not offered.
    tap("m_PicActionBg/m_BtnAddAction");
    dismissNotice("You still have a battle scroll");
    EXPECT_FALSE(isShown("MsgBoxBuyScroll"));
}

TEST_F(TowerJourney, FeverShowsItsTimeAndAWinInItEarnsMore) {
    season().closingFever = static_cast<int32_t>(season().battleLasts + SandboxTower::kHour);
    forceOutcome(sandbox(), true);
    enterTower();
    EXPECT_TRUE(expect("m_PicFever/m_LblFever", "Fever:"));
    EXPECT_TRUE(isShown("m_BtnFever"));
    shot("fever");
    toTheDoors();
    tap(kDoor1);
    playFight("fever won", "X 180");
    EXPECT_TRUE(tower().getFightResult().isFever);
    EXPECT_EQ(tower().getScore(), 250 + 180);
}

// The page follows the season's phases as they pass under it: the doors open at the start and close at the battles'
// end, on the second.
TEST_F(TowerJourney, TheFightButtonFollowsTheEndOfTheBattles) {
    season().battleLasts = SandboxTower::kHour + 12;
    enterTower();
    EXPECT_TRUE(isEnabled("m_Panel/m_BtnFight"));
    ASSERT_TRUE(driver().awaitThat("the battles' end", [this] { return !tower().isBattleEnable(); }, 20));
    wait(1.2f);
    EXPECT_TRUE(expect("m_LblAwardCD", "over"));
    EXPECT_FALSE(isEnabled("m_Panel/m_BtnFight"));
    shot("battles over");
}

// The season opens under the page: the doors open with it, and the rank waits for the tower's next news of the
// ranking or the scrolls, as a summary alone does not redraw it.
TEST_F(TowerJourney, TheDoorsOpenAsTheSeasonStartsUnderThePage) {
    season().startsIn = 12;
    enterTower();
    ASSERT_FALSE(tower().isTowerEnable());
    EXPECT_FALSE(isEnabled("m_Panel/m_BtnFight"));
    EXPECT_TRUE(expect("m_Panel2/m_LblRank", "21"));
    MsgTowerSummaryRes summary;
    summary.openTime = season().start;
    summary.battleEndTime = season().battleEnd;
    summary.closeTime = season().awardEnd;
    summary.score = season().score;
    summary.rank = 5;
    server().push(summary);
    ASSERT_TRUE(driver().awaitThat("the summary", [this] { return tower().getRank() == 5; }));

    ASSERT_TRUE(driver().awaitThat("the start", [this] { return tower().isBattleEnable(); }, 20));
    wait(2.2f); // The season's time left counts from the second after its start.
    EXPECT_TRUE(isEnabled("m_Panel/m_BtnFight"));
    EXPECT_TRUE(expect("m_PicBgCD/m_LblCD", "Season ends in"));
    EXPECT_TRUE(expect("m_Panel2/m_LblRank", "21"));
    shot("started");
}

// A rival's head in the ranking opens that rival's box, with the level and power that the row names.
TEST_F(TowerJourney, ARivalsHeadInTheRankingOpensThatRivalsBox) {
    enterTower();
    tap("m_BtnRank");
    ASSERT_TRUE(await("MsgBoxTowerRank/m_ListRank0/TowerRankItem[20]"));
    wait(1);
    constexpr std::string_view kRowan = "MsgBoxTowerRank/m_ListRank0/TowerRankItem[18]";
    ASSERT_TRUE(expect(kRowan, "Rowan"));
    ASSERT_TRUE(tap(std::string(kRowan) + "/m_PicHead"));
    ASSERT_TRUE(await("MsgBoxPlayerInfo"));
    wait(0.5f);
    const Rival& rowan = rivalNamed("Rowan");
    EXPECT_TRUE(expect("MsgBoxPlayerInfo", "Rowan"));
    EXPECT_TRUE(expect("MsgBoxPlayerInfo", std::to_string(rowan.level)));
    EXPECT_TRUE(expect(kRowan, std::to_string(rowan.power())));
    EXPECT_TRUE(expect("MsgBoxPlayerInfo", std::to_string(rowan.power())));
    shot("rival");
}

// A shorter ranking gives up the first rows of its tab, and the rows left show the new entries; every place up to the
// third shows its medal, a place of 0 among them, and the places after it their number.
TEST_F(TowerJourney, AShorterRankingGivesUpItsFirstRowsAndThePlacesUpToTheThirdShowAMedal) {
    struct Tab {
        std::string_view button;
        std::string_view rows;
        int32_t type;
        size_t count;
    };
    struct Place {
        int32_t rank;
        bool hasMedal;
    };
    constexpr Place kPlaces[] = {{0, true}, {3, true}, {4, false}};
    enterTower();
    tap("m_BtnRank");
    for (const Tab& tab : {Tab{"TabButton[0]", "MsgBoxTowerRank/m_ListRank0/TowerRankItem", 1, 21},
                           Tab{"TabButton[1]", "MsgBoxTowerRank/m_ListRank1/TowerRankItem", 0, 10}}) {
        SCOPED_TRACE(tab.rows);
        const auto row = [&tab](size_t index) { return std::string(tab.rows) + "[" + std::to_string(index) + "]"; };
        tap("MsgBoxTowerRank/m_TbrGroup/" + std::string(tab.button));
        ASSERT_TRUE(await(row(tab.count - 1)));
        wait(0.5f);
        std::vector<Handle<IWindow>> old;
        for (size_t index = 0; index < tab.count; ++index)
            old.emplace_back(driver().find(row(index)));
        MsgTowerRankListRes shorter;
        shorter.rankType = tab.type;
        shorter.rank = tower().getRank();
        shorter.score = tower().getScore();
        const std::vector<TowerUserRankInfo>& entries = tower().getRankList(tab.type);
        shorter.entries.assign(entries.end() - std::ssize(kPlaces), entries.end());
        for (size_t index = 0; index < std::size(kPlaces); ++index)
            shorter.entries[index].rank = kPlaces[index].rank;
        server().push(shorter);
        ASSERT_TRUE(awaitGone(row(std::size(kPlaces))));
        wait(0.5f);
        for (size_t index = 0; index < std::size(kPlaces); ++index) {
            SCOPED_TRACE(kPlaces[index].rank);
            EXPECT_EQ(driver().find(row(index)), old[tab.count - std::size(kPlaces) + index].get());
            EXPECT_EQ(isShown(row(index) + "/m_PicRankIcon"), kPlaces[index].hasMedal);
            EXPECT_EQ(isShown(row(index) + "/m_LblRank"), !kPlaces[index].hasMedal);
            EXPECT_TRUE(expect(row(index), shorter.entries[index].name.str()));
        }
        EXPECT_FALSE(old.front());
        shot(std::string("shorter ranking ") + std::string(tab.button));
    }
}

TEST_F(TowerJourney, TheRankingShowsThePlayersPlaceAndAScoreAwardIsClaimed) {
    enterTower();
    tap("m_BtnRank");
    ASSERT_TRUE(await("MsgBoxTowerRank/m_ListRank0/TowerRankItem[20]"));
    wait(1);
    EXPECT_TRUE(expect("m_Panel0/m_PanelRank/m_LblRank", "Your rank: 21"));
    shot("ranking");
    tap("m_TbrGroup/TabButton[1]");
    ASSERT_TRUE(await("m_ListRank1/TowerRankItem[9]"));
    back();

    tap("m_BtnReward");
    ASSERT_TRUE(await("MsgBoxTowerReward"));
    tap("MsgBoxTowerReward/m_TbrGroup/TabButton[1]");
    ASSERT_TRUE(await("m_Panel1/m_ListRank/TowerScoreRewardItem[3]"));
    // Award 2 asks for 300 of the 250 held.
    EXPECT_FALSE(isEnabled("m_Panel1/m_ListRank/TowerScoreRewardItem[1]/m_BtnClaim"));
    server().refuseOnce<MsgTowerGetScoreAwardReq, MsgTowerGetScoreAwardRes>(TowerAwardResult::NotReady);
    tap("m_Panel1/m_ListRank/TowerScoreRewardItem[0]/m_BtnClaim");
    dismissNotice("not ready");
    EXPECT_TRUE(isShown("m_Panel1/m_ListRank/TowerScoreRewardItem[0]/m_BtnClaim"));

    tap("m_Panel1/m_ListRank/TowerScoreRewardItem[0]/m_BtnClaim");
    ASSERT_TRUE(await("MsgBoxReward"));
    shot("claimed");
    dismissNotices();
    EXPECT_TRUE(await("m_Panel1/m_ListRank/TowerScoreRewardItem[0]/m_PicDone"));
    EXPECT_FALSE(isShown("m_Panel1/m_ListRank/TowerScoreRewardItem[0]/m_BtnClaim"));
    EXPECT_EQ(season().claimed, towerScoreAwardMask(1));
}

// The award box follows the award tables from its making until its first close, shown or not, and afterwards only
// while shown; a shorter table gives up the first rows of either page.
TEST_F(TowerJourney, TheAwardBoxFollowsTheTablesUnseenUntilItsFirstCloseAndShorterOnesGiveUpTheirFirstRows) {
    const auto rowsOf = [](std::string_view page) {
        return MsgBoxTowerReward::getInstance()->findChildById(page)->findChildById("m_ListRank")->getChildren();
    };
    const auto tables = [this](size_t dropped) {
        MsgTowerAwardCfgRes config;
        config.rankAwardsEx.assign(tower().getRankAwards().begin() + static_cast<std::ptrdiff_t>(dropped),
                                   tower().getRankAwards().end());
        // The handler holds the score awards in the other order than the server sends them.
        config.scoreAwardsEx.assign(tower().getScoreAwards().rbegin() + static_cast<std::ptrdiff_t>(dropped),
                                    tower().getScoreAwards().rend());
        return config;
    };
    ASSERT_TRUE(launch());
    ASSERT_TRUE(driver().awaitThat("the award tables", [this] { return !tower().getScoreAwards().empty(); }));
    wait(0.5f);
    const MsgTowerAwardCfgRes full = tables(0);
    ASSERT_GT(full.rankAwardsEx.size(), 1U);
    ASSERT_GT(full.scoreAwardsEx.size(), 1U);
    EXPECT_EQ(rowsOf("m_Panel0").size(), full.rankAwardsEx.size()) << "the box has never been shown";
    EXPECT_EQ(rowsOf("m_Panel1").size(), full.scoreAwardsEx.size());

    enterTower();
    tap("m_BtnReward");
    ASSERT_TRUE(await("MsgBoxTowerReward/m_Panel0/m_ListRank/TowerRankRewardItem"));
    wait(1);
    for (std::string_view page : {"m_Panel0", "m_Panel1"}) {
        SCOPED_TRACE(page);
        const std::vector<IWindow*> old = rowsOf(page);
        ASSERT_EQ(old.size(), page == "m_Panel0" ? full.rankAwardsEx.size() : full.scoreAwardsEx.size());
        const Handle<IWindow> first(old.front());
        server().push(tables(1));
        ASSERT_TRUE(driver().awaitThat("the shorter table", [&] { return rowsOf(page).size() == old.size() - 1; }));
        wait(0.5f);
        EXPECT_FALSE(first);
        EXPECT_THAT(rowsOf(page), testing::ElementsAreArray(old.begin() + 1, old.end()));
        server().push(full);
        ASSERT_TRUE(driver().awaitThat("the full table", [&] { return rowsOf(page).size() == old.size(); }));
    }
    tap("MsgBoxTowerReward/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxTowerReward"));
    server().push(tables(1));
    ASSERT_TRUE(driver().awaitThat("the shorter table",
                                   [&] { return tower().getRankAwards().size() == full.rankAwardsEx.size() - 1; }));
    wait(0.5f);
    EXPECT_EQ(rowsOf("m_Panel0").size(), full.rankAwardsEx.size()) << "a closed box no longer follows the tables";
    tap("m_BtnReward");
    ASSERT_TRUE(await("MsgBoxTowerReward/m_Panel0/m_ListRank/TowerRankRewardItem"));
    EXPECT_EQ(rowsOf("m_Panel0").size(), full.rankAwardsEx.size() - 1);
    EXPECT_EQ(rowsOf("m_Panel1").size(), full.scoreAwardsEx.size() - 1);
    shot("shorter award tables");
}

TEST_F(TowerJourney, AfterTheBattlesTheRankAwardIsClaimedFromTheLobby) {
    season().startsIn = -(season().battleLasts + SandboxTower::kHour);
    season().score = 2900; // Second place.
    ASSERT_TRUE(launch());
    // The lobby offers it as it shows; left there, it waits in the tower.
    ASSERT_TRUE(await("MsgBoxCommonReward/PanelCommonRewardItem[0]"));
    expect("MsgBoxCommonReward/PanelCommonRewardItem[0]/m_LblTitle", "Tower ranking: place 2");
    tap("MsgBoxCommonReward/m_BtnClose");
    awaitGone("MsgBoxCommonReward");
    tap("m_BtnTower");
    ASSERT_TRUE(awaitScreen(ScreenId::Tower));
    ASSERT_TRUE(await("MsgBoxCommonReward/PanelCommonRewardItem[0]"));
    EXPECT_FALSE(isEnabled("m_Panel/m_BtnFight"));
    shot("rank award");
    const int64_t cash = playerOf(sandbox()).balances[money_type::Cash];
    tap("PanelCommonRewardItem[0]/m_BtnClaim");
    ASSERT_TRUE(await("MsgBoxReward"));
    dismissNotices();
    EXPECT_EQ(playerOf(sandbox()).balances[money_type::Cash], cash + 200);
    EXPECT_TRUE(driver().awaitThat(
        "the claimed award", [this] { return tower().getRankAwardStatus() == HandlerTower::AWARD_STATUS::Claimed; }));
    EXPECT_FALSE(isShown("PanelCommonRewardItem[0]"));
}

// The claim button follows the award's status and nothing waits for the claim's answer: a lost one puts up no
// spinner and brings no reconnect, and the award can still be claimed.
TEST_F(TowerJourney, AClaimWhoseAnswerIsLostPutsUpNoSpinnerAndLeavesTheClaimOpen) {
    enterTower();
    tap("m_BtnReward");
    tap("MsgBoxTowerReward/m_TbrGroup/TabButton[1]");
    constexpr std::string_view kClaim = "m_Panel1/m_ListRank/TowerScoreRewardItem[0]/m_BtnClaim";
    ASSERT_TRUE(await(kClaim));
    server().loseAnswerOnce<MsgTowerGetScoreAwardReq>();
    tap(kClaim);
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    constexpr float kLongerThanAnyChange = 25;
    wait(kLongerThanAnyChange);
    EXPECT_TRUE(server().received<MsgClientReConnect>().empty());
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_TRUE(isEnabled(kClaim));
}

TEST_F(TowerJourney, ARareCardWonTwiceIsRevealedOnceForEachCopy) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnTower"));
    MsgTowerFightResult result;
    result.cards = {{kRareCard, 2}};
    server().push(result);
    for (int copy = 1; copy <= 2; ++copy) {
        SCOPED_TRACE(copy);
        ASSERT_TRUE(await("MsgBoxCardReward"));
        wait(3);
        back();
        wait(1);
    }
    EXPECT_FALSE(isShown("MsgBoxCardReward"));
}

} // namespace
} // namespace qf
