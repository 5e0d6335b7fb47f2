/*
 * Plays the player-versus-player ladder through the whole client against a sandbox server, from
 * the list of opponents to fights, cool-downs, purchases, the log and the ranking boxes. A test
 * first sets the sandbox's ladder or the outcome of a fight, then enters the page, taps as a
 * player would, and compares three things: the texts on the screen, what the client's handlers
 * hold, and the messages that the server received. Server answers are replaced, lost or pushed by
 * hand where a test needs a refusal, a delay or a broken connection. Such a change has to be in
 * place before the tap that sends the request.
 */
#include "base/TimeUtil.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/model/HandlerGem.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/view/RequestBuyPvpATL.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Picture.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"
#include "gui/core/DynamicAttribute.h"
#include "gui/style/PieceInfo.h"
#include "protocol/messages/GodRuins.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Tournament.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Pvp.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/support/LogGuard.h"

namespace qf {
namespace {

using ::testing::SizeIs;

// The path counts rows in view, so this is the first opponent offered: rank 108 for a player at
// rank 120.
constexpr std::string_view kFirstFight = "RankPlayerItem[0]/m_BtnFight";
constexpr std::string_view kCoolingTime = "m_PanelContent/m_LblCoolingTime";

// The tests below count on the sandbox's starting player standing at rank 120 with five challenges
// left. A win over the first opponent moves that player to 108.
class LadderJourney : public LoginJourney {
protected:
    // The server's side of the ladder. The sandbox is made on the first call, so a test can change
    // the rank or the challenges before the launch, and the game then starts from them.
    SandboxLadder& ladder() { return ladderOf(sandbox()); }
    // The client's side of the ladder, which knows what the server has told it. A test compares it
    // with ladder() to see that an answer has arrived.
    HandlerPvp& pvp() { return *HandlerPvp::getInstance(); }
    static int64_t cash() { return HandlerRole::getInstance()->getBalance(money_type::Cash); }

    // State that the game should meet on its way in has to be set before this call, since it also
    // launches the application. The fourth row is awaited because the ladder offers four
    // opponents: once it is there, the list is filled.
    void enterLadder() {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(open(ScreenId::PvpRank));
        ASSERT_TRUE(await("RankPlayerItem[3]"));
        wait(1);
    }

    /// Plays the battle out, up to its result.
    void playToResult() {
        HandlerCombat& combat = *HandlerCombat::getInstance();
        // The handler is left without a view before the wait, and the end of the battle is read
        // from the handler itself, not from anything drawn.
        combat.setView(nullptr);
        driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
        ASSERT_TRUE(await("MsgBoxCombatResult"));
        wait(1);
    }

    /// Leaves the result, back on the ladder.
    void leaveResult() {
        // Each step back closes one box or screen, and the loop stops as soon as the ladder is the
        // current screen. The bound of six keeps a result that does not close from holding the
        // test forever.
        for (int box = 0; box < 6 && ScreenMgr::getInstance()->getCurScreenId() != ScreenId::PvpRank; ++box) {
            back();
            wait(1);
        }
        // A win can bring notices, such as the one for a new best rank, and they would take the
        // next tap meant for the page.
        dismissNotices();
    }

    void playFight() {
        playToResult();
        leaveResult();
    }

    /// Cuts the connection, up to the question about the break.
    void breakConnection() {
        // The cut makes the client log "receive message failed", so the caller holds a
        // ToleratedError for that text before it calls this.
        server().cut();
        ASSERT_TRUE(driver().awaitThat("the question about the break", [this] {
            return isShown("m_LblMessage") && driver().text("m_LblMessage").find("Reconnect?") != std::string::npos;
        }));
        wait(0.1f);
    }

    /// Challenges the first rival; the answer, and what follows it, are lost with the connection and come again with
    /// the reconnect.
    void challengeAcrossABreak() {
        // The loss is set up before the tap, since the request goes out with it. The short wait
        // after the tap lets the request reach the server while the connection still stands: the
        // server acts on it, and just the answer is missing.
        server().loseAnswerOnce<MsgChallengUser>();
        tap(kFirstFight);
        wait(0.2f);
        const ToleratedError lost("receive message failed");
        breakConnection();
        reconnect();
    }

    // Takes up the offer to connect again and returns once the server has heard of it. What was
    // lost may still be on its way then, so callers wait for the effect they need. The check is
    // for any reconnect so far, which fits the first one of a test.
    void reconnect() {
        answer("m_BtnYes");
        ASSERT_TRUE(
            driver().awaitThat("the reconnect", [this] { return !server().received<MsgClientReConnect>().empty(); }));
    }

    /// Whether the log's chosen tab is one that the tab bar shows.
    /// The log's chosen tab, -1 without a log.
    int chosenLogTab() {
        // The cast gives null both for a missing log and for a window of another type. The index
        // is that of the chosen tab even while the tab's button is hidden, which the tests of the
        // God Ruins tab rely on.
        const auto* tabs = dynamic_cast<const TabBar*>(driver().find("m_ScrollContainer/m_TabBar"));
        return tabs ? tabs->getCurrentTab() : -1;
    }

    /// A fight won, and the ladder's cool-down running after it.
    void coolDown() {
        // The outcome is forced first: it has to stand when the server fights the challenge.
        forceOutcome(sandbox(), true);
        enterLadder();
        tap(kFirstFight);
        playFight();
        // The cool-down reaches the client in a message of its own time, so its end is awaited in
        // the handler before the page gets a moment to show it.
        ASSERT_TRUE(driver().awaitThat("the cool-down", [&] { return pvp().ladderCooldownEnd > 0; }));
        wait(1.5f);
    }
};

TEST_F(LadderJourney, AnOpponentsNameWithMarkupInItShowsAsItIsInTheRowAndInItsTip) {
    // Twelve places below the one whose name holds markup's characters: the first opponent offered.
    constexpr int32_t kBelowTheMarkedName = 17;
    // The first opponent stands twelve places above the player, so rank 17 offers rank 5, whose
    // name is the marked one. Both ranks are set before the launch.
    ladder().rank = kBelowTheMarkedName;
    ladder().bestRank = kBelowTheMarkedName;
    enterLadder();
    constexpr std::string_view kName = "RankPlayerItem[0]/m_LblPlayerName";
    ASSERT_TRUE(expect(kName, "<Rook & Ivy>"));
    tap(kName);
    wait(0.5f);
    shot("tip");
}

// Follows one win through every place that shows it: rank 120 becomes 108, the gold grows by 1500,
// and the challenges go from five to four, on the server, in the handler and on the page.
TEST_F(LadderJourney, FourOpponentsAreOfferedAndAWonChallengeTakesTheRank) {
    forceOutcome(sandbox(), true);
    enterLadder();
    shot("opponents");
    EXPECT_TRUE(expect("m_PanelContent/m_PanelMyRank/m_LblRank", "120"));
    EXPECT_TRUE(expect("RankPlayerItem[0]/m_LblRank", "Rank 108"));
    EXPECT_TRUE(expect("m_PanelContent/m_LblRemain", "Challenges: 5"));

    // Read before the fight, so that the reward is checked as a difference and does not depend on
    // what the player starts with.
    const int64_t gold = HandlerRole::getInstance()->getBalance(money_type::Gold);
    tap(kFirstFight);
    playToResult();
    // The victory lists what it gave, gold first.
    EXPECT_TRUE(expect("m_PanelResultNormal/PanelCombatRewardItem[0]/m_LblReward", "X 1,500"));
    EXPECT_TRUE(expect("m_PanelResultNormal/PanelCombatRewardItem[1]/m_LblReward", "X 20"));
    shot("won");
    leaveResult();
    EXPECT_EQ(HandlerRole::getInstance()->getBalance(money_type::Gold), gold + 1500);
    EXPECT_THAT(sandbox().messages().received<MsgChallengUser>(), SizeIs(1));
    EXPECT_EQ(sandbox().messages().received<MsgChallengUser>()[0].rank, 108);
    EXPECT_EQ(ladder().rank, 108);
    ASSERT_TRUE(driver().awaitThat("the counts", [&] { return pvp().ladderChallengesLeft == 4; }));
    EXPECT_TRUE(expect("m_PanelContent/m_LblRemain", "Challenges: 4"));
    // The ladder answers again with the new rank.
    ASSERT_TRUE(expect("m_PanelContent/m_PanelMyRank/m_LblRank", "108"));
    // The minutes alone are compared, because the seconds run on while the result is left:
    // everything from 09:59 down to 09:00 fits.
    EXPECT_TRUE(expect(kCoolingTime, "Cool-down 09:"));
}

TEST_F(LadderJourney, ANewBestRankIsToldOnceOnTheWayBackToTheLadder) {
    forceOutcome(sandbox(), true);
    enterLadder();
    const int64_t diamonds = cash();
    tap(kFirstFight);
    playToResult();
    // The way back is walked here without leaveResult(), which would tap the notice away before it
    // could be checked. The shorter waits also leave the rank's effect still playing when it is
    // looked for.
    for (int box = 0; box < 6 && ScreenMgr::getInstance()->getCurScreenId() != ScreenId::PvpRank; ++box) {
        back();
        wait(0.2f);
    }
    ASSERT_TRUE(await("MsgBoxReward"));
    EXPECT_TRUE(isShown("m_PanelContent/m_PanelMyRank/m_LblRank/m_SpriteRank"));
    shot("new best rank");
    // Twelve places above the best rank so far, two diamonds each.
    EXPECT_THAT(dismissNotices(), ::testing::Contains(::testing::HasSubstr("A new best rank! You earn 24 diamonds.")));
    // The handler's reward is back at zero once it is told, and the return from the log below
    // shows that no second notice comes of it.
    EXPECT_EQ(pvp().newTopRankReward, 0);
    EXPECT_EQ(cash(), diamonds + 24);
    wait(3);
    EXPECT_FALSE(isShown("m_PanelContent/m_PanelMyRank/m_LblRank/m_SpriteRank"));

    // Told once: coming back from the log tells nothing more.
    tap("m_PanelTitle/m_BtnReport");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::PvpRank));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxReward"));
}

TEST_F(LadderJourney, AChallengeRefusedForTheCoolDownIsExplainedAndTheQueuedBoxesStillShow) {
    enterLadder();
    // This answer stands in for the sandbox's own, for one challenge. The reward is sent before
    // the refusal, so its notice arrives while the client still waits for the battle; the refusal
    // then has to open the queue again.
    sandbox().messages().once([this](Session& session, const MsgChallengUser&) {
        // A reward is told while the challenge waits: its notice waits behind the closed queue.
        playersOf(sandbox()).grantShown(session, {{ERewardItemType::Gold, 0, 321}});
        MsgChallengUserRs refusal;
        refusal.result = LadderChallengeResultBody::Result::CoolingDown;
        session.send(refusal);
    });
    tap(kFirstFight);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    EXPECT_TRUE(expect("MsgBoxCommon", "You must rest before your next challenge."));
    shot("refused");
    // The refusal shows first and the notice of 321 gold after it, so the boxes are closed in that
    // order.
    tap("MsgBoxCommon/m_BtnOk");
    dismissNotice("321");
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpRank);
    // The page is still there to play.
    EXPECT_TRUE(isShown(kFirstFight));
}

// Differs from the refusal above in its answer, a general error that names no reason. The client
// still has to take down the spinner, open the queue of boxes and let the player challenge again.
TEST_F(LadderJourney, AChallengeThatTheLadderFailsEndsItsWaitAndTheQueuedBoxesStillShow) {
    enterLadder();
    sandbox().messages().once([this](Session& session, const MsgChallengUser&) {
        playersOf(sandbox()).grantShown(session, {{ERewardItemType::Gold, 0, 321}});
        session.send(MsgTounamentError{});
    });
    tap(kFirstFight);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    EXPECT_FALSE(isShown("PanelProgress"));
    tap("MsgBoxCommon/m_BtnOk");
    dismissNotice("321");
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
    // The next challenge is fought.
    forceOutcome(sandbox(), true);
    // The replaced answer is used up, so the sandbox fights this challenge itself and the win
    // leads from 120 to 108.
    tap(kFirstFight);
    playFight();
    EXPECT_EQ(ladder().rank, 108);
}

TEST_F(LadderJourney, TheLogAskedForTheHiddenGodRuinsTabStillChoosesItAndAsksForItsFights) {
    constexpr int kGodRuinsTab = 4;
    ASSERT_TRUE(launch());
    // God Ruins is switched off, so its tab is hidden.
    FeatureSwitches::getInstance()->set(Feature::PvpGods, false);
    // The attribute names the tab by a word, and the log turns it into an index: "gods_pvp" has to
    // lead to 4.
    ScreenMgr::getInstance()->pushScreen(ScreenId::PvpLog, true, DynamicAttribute().setString("tab", "gods_pvp"));
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    wait(1);
    ASSERT_FALSE(isShown("m_ScrollContainer/m_TabBar/m_TabPvpGods"));
    EXPECT_EQ(chosenLogTab(), kGodRuinsTab);
    EXPECT_TRUE(isShown("m_ListPvpGods"));
    EXPECT_THAT(sandbox().messages().received<MsgGodRuinsGetVideoListReq>(), SizeIs(1));
}

// The first visit chooses the tab by its attribute. The second gives none, so the index 4 can come
// only from what the log has kept of the first.
TEST_F(LadderJourney, TheLogLastShownOnATabSinceHiddenOpensOnItAgain) {
    constexpr int kGodRuinsTab = 4;
    ASSERT_TRUE(launch());
    ScreenMgr::getInstance()->pushScreen(ScreenId::PvpLog, true, DynamicAttribute().setString("tab", "gods_pvp"));
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    wait(1);
    back();
    wait(1);
    // God Ruins is switched off since, as on a server without it.
    FeatureSwitches::getInstance()->set(Feature::PvpGods, false);
    ScreenMgr::getInstance()->pushScreen(ScreenId::PvpLog);
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    wait(1);
    EXPECT_EQ(chosenLogTab(), kGodRuinsTab);
    // One request for each visit: the hidden tab fills its list again when the log opens on it.
    EXPECT_THAT(sandbox().messages().received<MsgGodRuinsGetVideoListReq>(), SizeIs(2));
}

TEST_F(LadderJourney, AnOpponentsDetailsAreShownAndALateAnswerAboutAnotherIsNot) {
    constexpr int32_t kOtherRank = 999;
    enterLadder();
    sandbox().messages().once([](Session& session, const MsgGetChallengeDetailReqeust& request) {
        // The answer to a box closed before it came, then this box's own.
        MsgGetChallengeDetailResult late;
        // The two answers differ in both player and rank, 999 against 108, so the label tells
        // which of them the box shows.
        late.playerId = request.playerId + 1;
        late.rank = kOtherRank;
        session.send(late);
        MsgGetChallengeDetailResult answer;
        answer.playerId = request.playerId;
        answer.rank = 108;
        session.send(answer);
    });
    tap("RankPlayerItem[0]/m_BtnCardHead");
    ASSERT_TRUE(await("MsgBoxPlayerInfo/m_LblRank"));
    wait(0.5f);
    EXPECT_TRUE(expect("MsgBoxPlayerInfo/m_LblRank", "108"));
    tap("MsgBoxPlayerInfo/m_BtnClose");
    awaitGone("MsgBoxPlayerInfo");
    EXPECT_TRUE(isShown(kFirstFight));
}

TEST_F(LadderJourney, TheCoolDownIsBoughtAtTheServersPrice) {
    coolDown();
    EXPECT_TRUE(expect(kCoolingTime, "Cool-down 09:"));
    // Read after coolDown(), whose win pays diamonds for the new best rank. A balance taken
    // earlier would not differ by just the price of ten.
    const int64_t cashBefore = cash();
    tap(kFirstFight);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_TRUE(expect("MsgBoxCommon", "End the rest now for 10 diamonds?"));
    shot("price");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    EXPECT_TRUE(expect("MsgBoxCommon", "Bought."));
    tap("MsgBoxCommon/m_BtnOk");
    wait(1.5f);
    EXPECT_TRUE(expect(kCoolingTime, "Cool-down 00:00"));
    ASSERT_TRUE(driver().awaitThat("the price paid", [&] { return cash() == cashBefore - 10; }));
    // The fight during the cool-down was never sent: the rest was bought instead.
    EXPECT_THAT(sandbox().messages().received<MsgChallengUser>(), SizeIs(1));
    // One message asks for the price and a second one buys. The single challenge counted above is
    // the one that coolDown() fought.
    EXPECT_THAT(sandbox().messages().received<MsgChargeTounament>(), SizeIs(2));
}

TEST_F(LadderJourney, PurchasesStartedTogetherAskOnceAndBuyOnce) {
    coolDown();
    const int64_t cashBefore = cash();
    // Two purchases of one kind, started before the price comes: the later question takes the box, and the earlier
    // purchase ends as declined.
    RequestBuyPvpATL::start(MsgChargeTounament::CHARGE_TYPE::ClassicTime);
    RequestBuyPvpATL::start(MsgChargeTounament::CHARGE_TYPE::ClassicTime);
    ASSERT_TRUE(awaitQuestion("End the rest now for 10 diamonds?"));
    answer("m_BtnYes");
    ASSERT_TRUE(awaitQuestion("Bought."));
    answer("m_BtnOk");
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    // The question about the price travels in the same message type, so the mode has to be
    // compared to count purchases alone.
    const auto bought = [](const MsgChargeTounament& request) { return request.mode == MsgChargeTounament::Mode::Buy; };
    EXPECT_EQ(std::ranges::count_if(sandbox().messages().received<MsgChargeTounament>(), bought), 1);
    EXPECT_EQ(cash(), cashBefore - 10);
}

TEST_F(LadderJourney, APurchaseWaitsForItsAnswersHoweverLateTheyCome) {
    coolDown();
    constexpr float kLate = 40;
    // The empty handler takes the request and sends nothing, so the purchase is left waiting until
    // the test pushes the price. The cool-down has more than nine minutes to run, so two waits of
    // 40 seconds do not use it up.
    sandbox().messages().once([](Session&, const MsgChargeTounament&) {});
    tap(kFirstFight);
    wait(kLate);
    MsgChargeTounamentCash price;
    price.type = MsgChargeTounament::CHARGE_TYPE::ClassicTime;
    price.price = 10;
    sandbox().messages().push(price);
    ASSERT_TRUE(awaitQuestion("End the rest now for 10 diamonds?"));

    // Set before the Yes, which sends the purchase. Otherwise the sandbox would answer at once and
    // the late outcome would be a second one.
    sandbox().messages().once([](Session&, const MsgChargeTounament&) {});
    answer("m_BtnYes");
    wait(kLate);
    // The outcome is told whatever kind the answer names.
    MsgChargeTounamentRS outcome;
    outcome.type = MsgChargeTounament::CHARGE_TYPE::SuperPvpTime;
    outcome.result = MsgChargeTounamentRS::Result::NotEnoughMoney;
    sandbox().messages().push(outcome);
    EXPECT_TRUE(awaitQuestion("diamonds"));
    shot("late outcome");
}

TEST_F(LadderJourney, ACoolDownWhosePriceABreakTookOffTheScreenCanBeBoughtAfterTheReconnect) {
    coolDown();
    tap(kFirstFight);
    ASSERT_TRUE(awaitQuestion("End the rest now for 10 diamonds?"));

    // Declared before the cut and kept to the end of the test, so that the error logged by the
    // break is tolerated whenever it comes.
    const ToleratedError lost("receive message failed");
    breakConnection();
    reconnect();
    wait(1);
    dismissNotices();

    tap(kFirstFight);
    ASSERT_TRUE(awaitQuestion("End the rest now for 10 diamonds?"));
    answer("m_BtnYes");
    ASSERT_TRUE(awaitQuestion("Bought."));
    // The one challenge is again that of coolDown(): neither tap during the rest sent another,
    // before the break or after it.
    EXPECT_THAT(sandbox().messages().received<MsgChallengUser>(), SizeIs(1));
}

TEST_F(LadderJourney, AChallengeWhoseBattleABreakTookIsPlayedAfterTheReconnect) {
    forceOutcome(sandbox(), true);
    enterLadder();
    // The server fights the challenge; its answer and script are lost with the connection.
    challengeAcrossABreak();
    // The fight that the rank owes comes to the screen after all.
    ASSERT_TRUE(driver().awaitThat("the battle", [] { return HandlerCombat::getInstance()->isCombatRunning(); }));
    playFight();
    EXPECT_EQ(ladder().rank, 108);
    // The reconnect brings the lost battle by itself. A client that sent its challenge again would
    // be counted twice here.
    EXPECT_THAT(sandbox().messages().received<MsgChallengUser>(), SizeIs(1));
}

TEST_F(LadderJourney, TheTopListAndTheRewardsShowTheOwnRankAfterAWin) {
    forceOutcome(sandbox(), true);
    enterLadder();
    tap("m_PanelTitle/m_BtnRankList");
    ASSERT_TRUE(await("MsgBoxRankList/m_RankFastList/PanelRankItem[3]"));
    wait(1);
    shot("top list");
    EXPECT_TRUE(expect("MsgBoxRankList/m_PanelRank/m_LblMyRank", "120"));
    // A rival's head opens that rival's box.
    const std::string rival = driver().text("MsgBoxRankList/m_RankFastList/PanelRankItem[3]/m_LblName");
    // An empty name would prove nothing about whose box opens next.
    ASSERT_FALSE(rival.empty());
    ASSERT_TRUE(tap("MsgBoxRankList/m_RankFastList/PanelRankItem[3]/m_PicHead"));
    ASSERT_TRUE(await("MsgBoxPlayerInfo"));
    wait(0.5f);
    EXPECT_TRUE(expect("MsgBoxPlayerInfo", rival));
    back();
    wait(0.5f);
    tap("MsgBoxRankList/m_BtnClose");
    tap("m_PanelTitle/m_BtnAwardList");
    ASSERT_TRUE(await("MsgBoxRankAward/m_ListAward/RankAwardItem[0]"));
    wait(1);
    shot("rank awards");
    EXPECT_TRUE(expect("MsgBoxRankAward/m_PanelRankInfo/m_LblMyRank", "120"));
    tap("MsgBoxRankAward/m_BtnReturn");

    // The boxes are closed by now, so the tap reaches the page. Both are opened again after the
    // win and have to show 108 in place of the 120 seen before.
    tap(kFirstFight);
    playFight();
    tap("m_PanelTitle/m_BtnAwardList");
    ASSERT_TRUE(await("MsgBoxRankAward/m_PanelRankInfo/m_LblMyRank"));
    wait(1);
    EXPECT_TRUE(expect("MsgBoxRankAward/m_PanelRankInfo/m_LblMyRank", "108"));
    tap("MsgBoxRankAward/m_BtnReturn");
    tap("m_PanelTitle/m_BtnRankList");
    wait(1);
    EXPECT_TRUE(expect("MsgBoxRankList/m_PanelRank/m_LblMyRank", "108"));
}

TEST_F(LadderJourney, TheRewardsOfAPlayerWithoutARankStayUndrawn) {
    enterLadder();
    // The player has no rank yet, and the answer that would tell one is lost.
    pvp().ownLadderRank = 0;
    server().loseAnswerOnce<MsgRequestTounamentRanking>();
    tap("m_PanelTitle/m_BtnAwardList");
    ASSERT_TRUE(await("MsgBoxRankAward/m_PanelRankInfo/m_LblHonor"));
    wait(1);
    shot("rewards without a rank");
    EXPECT_FALSE(isShown("MsgBoxRankAward/m_ListAward/RankAwardItem[0]"));
    EXPECT_EQ(driver().text("MsgBoxRankAward/m_PanelRankInfo/m_LblMyRank"), "");
    EXPECT_EQ(driver().text("MsgBoxRankAward/m_PanelRankInfo/m_LblHonor"), "");
    tap("MsgBoxRankAward/m_BtnReturn");
}

TEST_F(LadderJourney, TheTopListGivesMedalsToEveryPlaceUpToTheThird) {
    enterLadder();
    tap("m_PanelTitle/m_BtnRankList");
    ASSERT_TRUE(await("MsgBoxRankList/m_RankFastList/PanelRankItem[3]"));
    MsgTounamentRankingEx top;
    top.rankType = HandlerPvp::RANK_TYPE_TOP;
    // Ranks 0 and 2 lie within the first three places and get a medal, each with the piece of its
    // own number; rank 4 lies beyond them and shows its number. The rows follow the entries, so
    // these are rows 0, 1 and 2.
    for (const int32_t rank : {0, 2, 4}) {
        ChallengeUserRankInfo entry;
        entry.playerId = 7100 + rank;
        entry.rank = rank;
        entry.name = "Tamsin";
        entry.heroDefId = 101;
        entry.level = 1;
        top.entries.push_back(entry);
    }
    server().push(top);
    // The list pushed has three entries, so the fourth row going away is the sign that it has
    // replaced the old one.
    ASSERT_TRUE(driver().awaitGone("MsgBoxRankList/m_RankFastList/PanelRankItem[3]"));
    wait(0.5f);
    constexpr std::string_view kRows = "MsgBoxRankList/m_RankFastList/PanelRankItem";
    for (const auto& [line, piece] : {std::pair{"0", "ranking_icon_00"}, {"1", "ranking_icon_02"}}) {
        const std::string row = std::string(kRows) + "[" + line + "]";
        EXPECT_FALSE(isShown(row + "/m_LblRank")) << row;
        const auto* medal = dynamic_cast<const Picture*>(driver().find(row + "/m_PicRankIcon"));
        ASSERT_NE(medal, nullptr) << row;
        ASSERT_NE(medal->getPieceInfo(), nullptr) << row;
        EXPECT_EQ(medal->getPieceInfo()->getId(), piece) << row;
    }
    const std::string fourth = std::string(kRows) + "[2]";
    EXPECT_FALSE(isShown(fourth + "/m_PicRankIcon"));
    EXPECT_TRUE(expect(fourth + "/m_LblRank", "4"));
    tap("MsgBoxRankList/m_BtnClose");
}

TEST_F(LadderJourney, ARivalsGemLeadsToItsBearersWithNoBoxOverThem) {
    enterLadder();
    const HandlerGem::GemBag& bag = HandlerGem::getInstance()->getGemBag();
    // The gem is taken from the player's own bag, so its definition is one that the game has. Hero
    // gems and chips are passed over, because the gem is to sit in a card.
    const auto cardGem = std::ranges::find_if(bag, [](const auto& entry) {
        const Gem& gem = entry.second;
        return gem.def && gem.type && !gem.type->m_bHeroGem && !gem.type->m_bGemChip;
    });
    ASSERT_NE(cardGem, bag.end());
    const int32_t gemDefId = cardGem->second.def->id;
    sandbox().messages().once([gemDefId](Session& session, const MsgGetChallengeDetailReqeust& request) {
        MsgGetChallengeDetailResult answer;
        answer.playerId = request.playerId;
        answer.rank = 3;
        // A formation as small as the way needs: one card, which the box shows as its first head,
        // and one list of gems with the chosen gem in it.
        answer.formation.heroDefId = 101; // The first hero at level 1.
        answer.formation.cards = {{.cardDefId = 301}};
        answer.formation.cardGemDefIds = {{gemDefId}};
        session.send(answer);
    });
    tap("RankPlayerItem[0]/m_BtnCardHead");
    ASSERT_TRUE(await("MsgBoxPlayerInfo/m_BtnCardHead0"));
    wait(0.5f);
    tap("MsgBoxPlayerInfo/m_BtnCardHead0");
    ASSERT_TRUE(await("MsgBoxCardView"));
    tap("MsgBoxCardView/m_TabGems");
    wait(0.3f);
    tap("PanelCardGemItem/m_BtnGem");
    ASSERT_TRUE(await("MsgBoxGemInfo/m_BtnEquipedInfo"));
    tap("MsgBoxGemInfo/m_BtnEquipedInfo");
    ASSERT_TRUE(awaitScreen(ScreenId::GemCanEquipedInfo));
    wait(1);
    shot("bearers");
    EXPECT_FALSE(isShown("MsgBoxPlayerInfo")) << "the rival's box would stand over the bearers";
    // Leaving the page brings the gem back over the ladder.
    back();
    EXPECT_TRUE(await("MsgBoxGemInfo/m_BtnEquipedInfo"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpRank);
    EXPECT_FALSE(isShown("MsgBoxPlayerInfo"));
}

TEST_F(LadderJourney, WithoutChallengesTheFightOffersTheirPurchaseAndTheCountShowsThem) {
    // Set before the launch, so the page opens with no challenge left and the fight button leads
    // to the purchase.
    ladder().challengesLeft = 0;
    enterLadder();
    EXPECT_TRUE(expect("m_PanelContent/m_LblRemain", "Challenges: 0"));
    tap(kFirstFight);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    shot("challenges offered");
    answer("MsgBoxCommon/m_BtnYes");
    // The purchase takes two answers: one to the offer of challenges, and one to spending diamonds
    // on it.
    ASSERT_TRUE(awaitQuestion("Spend diamonds on this?"));
    answer("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the counts", [&] { return pvp().ladderChallengesLeft == 5; }));
    wait(1);
    dismissNotices();
    EXPECT_TRUE(expect("m_PanelContent/m_LblRemain", "Challenges: 5"));
    EXPECT_TRUE(sandbox().messages().received<MsgChallengUser>().empty());
}

TEST_F(LadderJourney, OpponentsLostBehindTheSpinnerComeThroughTheReconnect) {
    ASSERT_TRUE(launch());
    // Set after the launch and before the page opens, so that it is the page's own request for
    // opponents whose answer is lost.
    server().loseAnswerOnce<MsgRequestTounamentInfos>();
    ASSERT_TRUE(open(ScreenId::PvpRank));
    wait(0.5f);
    EXPECT_TRUE(isShown("PanelProgress"));
    const AwaitedRequest* list = AwaitedRequest::find(MsgRequestTounamentInfos::ID);
    ASSERT_TRUE(list);
    const auto limit = static_cast<float>(list->timeLimitSeconds);
    // The request first has to run out its time limit before the client connects again. Twice the
    // limit leaves as long again for the reconnect and the answer.
    ASSERT_TRUE(driver().awaitThat("the opponents", [&] { return pvp().challengeCandidates.size() == 4; }, 2 * limit));
    EXPECT_THAT(server().received<MsgClientReConnect>(), SizeIs(1));
    ASSERT_TRUE(await("RankPlayerItem[3]"));
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
}

TEST_F(LadderJourney, ARefusalLostWithTheConnectionIsToldAfterTheReconnect) {
    enterLadder();
    // The server's cool-down runs, which the client has not heard of: it refuses.
    ladder().cooldownEnd = TimeUtil::getNowTimeStamp() + SandboxLadder::kCooldownSeconds;
    challengeAcrossABreak();
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    expect("MsgBoxCommon", "You must rest before your next challenge.");
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpRank);
}

} // namespace
} // namespace qf

namespace qf {
namespace {

using PvpHallJourney = LoginJourney;

TEST_F(PvpHallJourney, TheHallFromTheLobbyLeadsToTheLadderAndAsksForTheDefenceBeforeThePeakArena) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnPvp"));
    wait(1);
    tap("m_BtnPvp");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpMain));
    wait(1);
    shot("hall");
    // The button can be tapped even without a defence; the question comes as the answer to the
    // tap.
    ASSERT_TRUE(driver().find("m_BtnSuperPvp")->isEnabled());
    // Without a defence the peak arena does not open; declining leaves the hall as it was.
    tap("m_BtnSuperPvp");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    EXPECT_TRUE(expect("MsgBoxCommon", "defence decks"));
    tap("MsgBoxCommon/m_BtnNo");
    wait(0.5f);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpMain);
    tap("m_BtnRank");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpRank));
    ASSERT_TRUE(await("RankPlayerItem[3]"));
}

} // namespace
} // namespace qf
