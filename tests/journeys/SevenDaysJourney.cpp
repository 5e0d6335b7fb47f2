#include "base/TimeUtil.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/MsgBoxSevenDayChipTrader.h"
#include "game/activity/view/MsgBoxSevenDaySearch.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Pieces.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/SevenDays.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/SevenDays.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/NoticeOptionsSpy.h"
#include "tests/support/LogGuard.h"

namespace qf {
namespace {

/// The sandbox's event is on its second day: day 2's tasks are a claim of 2 x 50 for drawing cards with gems, the
/// gamble board under way, energy and card packs still to do; the player holds 1,000 score and 34 pieces of card 500.
class SevenDaysJourney : public JourneyTest {
protected:
    static int64_t score() { return HandlerActivity::getSevenDayScore(); }

    bool openSevenDays() {
        if (!launch() || !open(ScreenId::SevenDay))
            return false;
        wait(0.5f);
        return await("m_List/PanelSevenDayTaskItem");
    }

    /// Opens the treasure hunt and taps one of its hunt buttons with the answer lost on the way: true once the hunt
    /// is under way, waiting for an answer that only a reconnect brings.
    bool huntWithItsAnswerLost(const char* button) {
        if (!openSevenDays())
            return false;
        tap("m_PanelRight/m_BtnScoreSearch");
        if (!await(button))
            return false;
        server().loseAnswerOnce<MsgHappyHuntReq>();
        tap(button);
        wait(0.5f);
        return MsgBoxSevenDaySearch::getInstance()->isHunting();
    }

    /// The connection breaks, and the player takes up the offer to connect again.
    void reconnect() {
        const ToleratedError lost("receive message failed");
        server().cut();
        ASSERT_TRUE(driver().awaitThat("the question about the break", [this] {
            return isShown("MsgBoxCommon/m_LblMessage") &&
                   driver().text("MsgBoxCommon/m_LblMessage").find("Reconnect?") != std::string::npos;
        }));
        tap("MsgBoxCommon/m_BtnYes");
        ASSERT_TRUE(driver().awaitThat("the reconnect",
                                       [this] { return server().received<MsgClientReConnect>().size() == 1; }));
    }

    void confirm() {
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
        tap("MsgBoxCommon/m_BtnYes");
        wait(0.5f);
    }
};

TEST_F(SevenDaysJourney, ATaskIsClaimedAndARefusalLeavesTheListUsable) {
    ASSERT_TRUE(openSevenDays());
    expect("m_LblCurrDay", "Day 2");
    expect("m_LblDayTitle", "Today's tasks (day 2)");
    expect("m_LblDayCost", "Diamonds spent that day: 340");
    expect("m_PanelRight/m_LblScore", "1,000");
    EXPECT_EQ(HandlerActivity::getInstance()->getCurrSevenDayClaimCount(-1), 4);
    // The claim comes first; the task under way and those not begun follow in the server's order.
    expect("m_List/PanelSevenDayTaskItem[0]", "Each card draw with diamonds scores, up to 3");
    expect("m_List/PanelSevenDayTaskItem[0]/m_BtnClaim", "Claim all");
    expect("m_List/PanelSevenDayTaskItem[1]", "Each spin of the wheel scores, up to 10");
    shot("tasks");

    server().refuseOnce<MsgHappyTakeTaskAwardReq, MsgHappyTakeTaskAwardRes>(E_HAPPYDAY_RES::NoClaimsLeft);
    tap("m_List/PanelSevenDayTaskItem[0]/m_BtnClaim");
    wait(0.5f);
    expect("MsgBoxReward", "Nothing is left to claim for this task.");
    dismissNotices();
    EXPECT_EQ(score(), 1'000);

    // Two of three draws are done and none is paid: the claim pays both, at the row's 50 each.
    expect("m_List/PanelSevenDayTaskItem[0]/m_LblScore", "X50");
    expect("m_List/PanelSevenDayTaskItem[0]/m_LblPercent", "2/3");
    tap("m_List/PanelSevenDayTaskItem[0]/m_BtnClaim");
    wait(0.5f);
    dismissNotices();
    const auto& claims = server().received<MsgHappyTakeTaskAwardReq>();
    ASSERT_EQ(claims.size(), 2U);
    EXPECT_EQ(claims[1].day, 1);
    EXPECT_EQ(claims[1].taskType, static_cast<int32_t>(E_HAPPYDAY_TASK_TYPE::CASH_CARD));
    EXPECT_EQ(claims[1].claimFlag, 1);
    EXPECT_EQ(score(), 1'100);
    expect("m_PanelRight/m_LblScore", "1,100");
    // Nothing is left to claim today: the lines show the way to their features.
    EXPECT_FALSE(isShown("m_List/PanelSevenDayTaskItem/m_BtnClaim"));
    EXPECT_EQ(HandlerActivity::getInstance()->getCurrSevenDayClaimCount(-1), 2);

    // Yesterday's tasks can still be claimed, but not pursued.
    tap("m_TabBar/TabButton[0]");
    wait(0.5f);
    expect("m_LblDayTitle", "Past day: claims only");
    expect("m_List/PanelSevenDayTaskItem[0]/m_BtnClaim", "Claim all");
    tap("m_List/PanelSevenDayTaskItem[0]/m_BtnClaim");
    wait(0.5f);
    dismissNotices();
    EXPECT_EQ(score(), 1'140);
    EXPECT_FALSE(driver().find("m_TabBar/TabButton[6]")->isEnabled());
    EXPECT_FALSE(driver().find("m_List/PanelSevenDayTaskItem/m_BtnGo")->isEnabled());

    // Today's way to the gamble board leads to its tab of the hub.
    tap("m_TabBar/TabButton[1]");
    wait(0.5f);
    expect("m_List/PanelSevenDayTaskItem[1]", "spin of the wheel");
    tap("m_List/PanelSevenDayTaskItem[1]/m_BtnGo");
    ASSERT_TRUE(awaitScreen(ScreenId::Activity));
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::SevenDay));
    tap("m_BtnClose");
    EXPECT_TRUE(awaitScreen(ScreenId::Lobby));
}

TEST_F(SevenDaysJourney, CardPackTasksLeaveOnceThePacksClose) {
    ASSERT_TRUE(openSevenDays());
    expect("m_List/PanelSevenDayTaskItem[3]", "Each card pack bought scores, up to 2");

    // The packs' activity closes while the screen is open: its task leaves at the next tick, the others stay.
    constexpr E_ACTIVITY_STATE_TYPE kCardPacks = 1;
    MsgActivityStateRes closed;
    closed.states = {{.key = kCardPacks, .value = HandlerActivity::kStateClosed}};
    server().push(closed);
    wait(1.5f);
    EXPECT_FALSE(isShown("m_List/PanelSevenDayTaskItem[3]"));
    expect("m_List/PanelSevenDayTaskItem[2]", "Each energy purchase scores, up to 2");

    // Nor does a refresh bring it back.
    HandlerActivity::getInstance()->requestSevenDayCfg();
    wait(0.5f);
    EXPECT_FALSE(isShown("m_List/PanelSevenDayTaskItem[3]"));
    expect("m_List/PanelSevenDayTaskItem[0]", "Each card draw with diamonds scores, up to 3");
}

TEST_F(SevenDaysJourney, AHuntHoldsItsPrizesUntilItHasPlayed) {
    ASSERT_TRUE(openSevenDays());
    tap("m_PanelRight/m_BtnScoreSearch");
    ASSERT_TRUE(await("MsgBoxSevenDaySearch/m_BtnBuyTen"));
    expect("MsgBoxSevenDaySearch/m_BtnBuyTen", "900");
    expect("MsgBoxSevenDaySearch/m_BtnBuyOne/m_LbFunction", "Hunt once");
    MsgboxMgr& boxes = *MsgboxMgr::getInstance();

    // A refused hunt tells why and lets the boxes go on.
    server().refuseOnce<MsgHappyHuntReq, MsgHappyHuntRes>(E_HAPPYDAY_RES::Over);
    tap("MsgBoxSevenDaySearch/m_BtnBuyTen");
    wait(0.5f);
    expect("MsgBoxReward", "The seven days are over.");
    EXPECT_FALSE(boxes.isClosed());
    dismissNotices();
    EXPECT_EQ(score(), 1'000);

    tap("MsgBoxSevenDaySearch/m_BtnBuyTen");
    wait(0.2f);
    EXPECT_EQ(score(), 100);
    EXPECT_TRUE(MsgBoxSevenDaySearch::getInstance()->isHunting());
    EXPECT_TRUE(boxes.isClosed());
    EXPECT_FALSE(isShown("MsgBoxReward"));
    shot("hunting");
    wait(1.5f);
    EXPECT_FALSE(boxes.isClosed());
    ASSERT_TRUE(await("MsgBoxReward"));
    dismissNotices();
    // The page behind the box shows what the hunt left.
    expect("m_PanelRight/m_LblScore", "100");

    // Too little score left for ten: the money button says so and sends nothing.
    tap("MsgBoxSevenDaySearch/m_BtnBuyTen");
    wait(0.5f);
    EXPECT_EQ(server().received<MsgHappyHuntReq>().size(), 2U);
    dismissNotices();

    // A box closed before its hunt has played does not keep the others waiting.
    tap("MsgBoxSevenDaySearch/m_BtnBuyOne");
    wait(0.2f);
    EXPECT_TRUE(MsgBoxSevenDaySearch::getInstance()->isHunting());
    tap("MsgBoxSevenDaySearch/m_BtnReturn");
    wait(0.5f);
    EXPECT_FALSE(boxes.isClosed());
    dismissNotices();
    EXPECT_EQ(score(), 0);

    tap("m_PanelRight/m_BtnScoreSearch");
    ASSERT_TRUE(await("MsgBoxSevenDaySearch/m_BtnSearch"));
    tap("MsgBoxSevenDaySearch/m_BtnSearch");
    ASSERT_TRUE(await("MsgboxMulReward"));
    expect("MsgboxMulReward", "A hunt may find");
}

// The table's other pools are not the hunt's.
TEST_F(SevenDaysJourney, WithoutItsPoolTheHuntsPreviewListsNothing) {
    folder().write("data/configs/RewardPool.xml",
                   R"(<root><Record key="TowerGrace"><data><itemtype>0</itemtype><itemid>0</itemid>
                      <itemnum>8000</itemnum></data></Record></root>)");
    ASSERT_TRUE(openSevenDays());
    tap("m_PanelRight/m_BtnScoreSearch");
    ASSERT_TRUE(await("MsgBoxSevenDaySearch/m_BtnSearch"));
    tap("MsgBoxSevenDaySearch/m_BtnSearch");
    ASSERT_TRUE(await("MsgboxMulReward/MulRewardInfo"));
    EXPECT_FALSE(isShown("MsgboxMulReward/MulRewardInfo/PanelRebateAdwardItem"));
}

// A hunt whose answer is lost holds no spinner over the box and seeks no reconnect; the boxes wait for it until the
// player closes the box, and the break that the player answers brings the hunt once.
TEST_F(SevenDaysJourney, ALostHuntHoldsTheBoxesUntilItsBoxClosesAndComesWithTheReconnect) {
    ASSERT_TRUE(huntWithItsAnswerLost("MsgBoxSevenDaySearch/m_BtnBuyOne"));
    MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    MsgBoxSevenDaySearch& search = *MsgBoxSevenDaySearch::getInstance();
    constexpr float kLongWait = 60;
    wait(kLongWait);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_TRUE(server().received<MsgClientReConnect>().empty());
    EXPECT_TRUE(boxes.isClosed());
    EXPECT_TRUE(search.isHunting());
    tap("MsgBoxSevenDaySearch/m_BtnReturn");
    wait(0.5f);
    EXPECT_FALSE(boxes.isClosed()) << "the box closed lets the others go";
    EXPECT_FALSE(search.isHunting());

    reconnect();
    for (int second = 0; second < 10 && score() == 1'000; ++second)
        wait(1);
    EXPECT_EQ(score(), 900);
    EXPECT_EQ(server().received<MsgHappyHuntReq>().size(), 1U);
    dismissNotices();

    // The box hunts again.
    tap("m_PanelRight/m_BtnScoreSearch");
    ASSERT_TRUE(await("MsgBoxSevenDaySearch/m_BtnBuyOne"));
    tap("MsgBoxSevenDaySearch/m_BtnBuyOne");
    wait(2);
    EXPECT_EQ(score(), 800);
    EXPECT_FALSE(boxes.isClosed());
    dismissNotices();

    // A hunt asked for while the last one still plays goes out too, and the boxes wait for its animation.
    ASSERT_TRUE(await("MsgBoxSevenDaySearch/m_BtnBuyOne"));
    tap("MsgBoxSevenDaySearch/m_BtnBuyOne");
    wait(0.2f);
    ASSERT_TRUE(search.isHunting());
    tap("MsgBoxSevenDaySearch/m_BtnBuyOne");
    wait(0.2f);
    EXPECT_EQ(server().received<MsgHappyHuntReq>().size(), 4U);
    EXPECT_EQ(score(), 600);
    EXPECT_TRUE(boxes.isClosed());
    for (int second = 0; second < 5 && boxes.isClosed(); ++second)
        wait(1);
    EXPECT_FALSE(boxes.isClosed());
    EXPECT_FALSE(search.isHunting());
}

TEST_F(SevenDaysJourney, HuntButtonsTappedWhileAHuntsAnswerIsAwaitedSendNothing) {
    // The score shown still holds the 900 that the hunt on its way spends: it buys no second ten, nor any other hunt.
    ASSERT_TRUE(huntWithItsAnswerLost("MsgBoxSevenDaySearch/m_BtnBuyTen"));
    MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    tap("MsgBoxSevenDaySearch/m_BtnBuyTen");
    wait(0.5f);
    tap("MsgBoxSevenDaySearch/m_BtnBuyOne");
    wait(0.5f);
    EXPECT_EQ(server().received<MsgHappyHuntReq>().size(), 1U);
    shot("awaited");

    // The reconnect after a break brings the one answer: its ten prizes, and no refusal among them.
    reconnect();
    for (int second = 0; second < 10 && (boxes.isClosed() || score() == 1'000); ++second)
        wait(1);
    EXPECT_EQ(score(), 100);
    ASSERT_TRUE(await("MsgBoxReward"));
    const std::vector<std::string> shown = dismissNotices();
    // Each of the five prizes is found twice in ten.
    EXPECT_EQ(std::ranges::count_if(
                  shown, [](const std::string& text) { return text.find("Energy x30") != std::string::npos; }),
              2);
    for (const std::string& text : shown)
        EXPECT_EQ(text.find("You do not have enough seven-day score."), std::string::npos) << text;
    EXPECT_EQ(server().received<MsgHappyHuntReq>().size(), 1U);

    // Answered, the box hunts again.
    ASSERT_TRUE(await("MsgBoxSevenDaySearch/m_BtnBuyOne"));
    tap("MsgBoxSevenDaySearch/m_BtnBuyOne");
    wait(2);
    EXPECT_EQ(score(), 0);
    EXPECT_FALSE(boxes.isClosed());
}

TEST_F(SevenDaysJourney, ScoreIsExchangedAtItsRateAndARefusalKeepsTheBox) {
    ASSERT_TRUE(openSevenDays());
    const int64_t gold = HandlerRole::getInstance()->getGold();
    tap("m_PanelRight/m_BtnScoreExchange");
    ASSERT_TRUE(await("MsgBoxSevenDayScoreExchange/m_BtnOk"));
    // Gold at 50,000 for 10,000 score: the whole score buys 5,000.
    expect("MsgBoxSevenDayScoreExchange/m_LblCountTip", "up to 5000");
    expect("MsgBoxSevenDayScoreExchange/m_LblResult", "1000");

    // Gems at 100: the score buys 10.
    tap("MsgBoxSevenDayScoreExchange/m_Panel1/m_ToggleButton");
    wait(0.3f);
    expect("MsgBoxSevenDayScoreExchange/m_LblCountTip", "up to 10.");
    expect("MsgBoxSevenDayScoreExchange/m_LblResult", "1000");
    // Typed amounts are priced as they come, and one the score cannot pay becomes the most it can.
    tap("MsgBoxSevenDayScoreExchange/m_EditBox");
    driver().type("\b\b3");
    wait(0.3f);
    expect("MsgBoxSevenDayScoreExchange/m_LblResult", "300");
    driver().type("000");
    wait(0.3f);
    expect("MsgBoxSevenDayScoreExchange/m_EditBox", "10");
    expect("MsgBoxSevenDayScoreExchange/m_LblResult", "1000");
    shot("exchange");

    server().refuseOnce<MsgHappyExchangeReq, MsgHappyExchangeRes>(E_HAPPYDAY_RES::WrongMoneyType);
    tap("MsgBoxSevenDayScoreExchange/m_BtnOk");
    confirm();
    expect("MsgBoxReward", "The score cannot be exchanged for that.");
    dismissNotices();
    EXPECT_EQ(score(), 1'000);

    tap("MsgBoxSevenDayScoreExchange/m_Panel0/m_ToggleButton");
    wait(0.3f);
    tap("MsgBoxSevenDayScoreExchange/m_BtnOk");
    confirm();
    dismissNotices();
    const auto& exchanges = server().received<MsgHappyExchangeReq>();
    ASSERT_EQ(exchanges.size(), 2U);
    EXPECT_EQ(exchanges[1].moneyType, static_cast<int32_t>(money_type::Gold));
    EXPECT_EQ(exchanges[1].score, 1'000);
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(HandlerRole::getInstance()->getGold(), gold + 5'000);
    expect("MsgBoxSevenDayScoreExchange/m_LblCountTip", "does not buy any");
}

TEST_F(SevenDaysJourney, PiecesAreSoldToTheTraderForScore) {
    ASSERT_TRUE(openSevenDays());
    expect("m_PanelRight/m_LblChipCount", "X34");
    EXPECT_TRUE(driver().find("m_PanelRight/m_BtnChipExchange")->isEnabled());
    const auto* progress = dynamic_cast<RichLabel*>(driver().find("m_PanelRight/m_LblChipProgress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_THAT(progress->getText(),
                testing::MatchesRegex(R"(<font color="NULL">\( </font>[0-9]+<font )"
                                      R"(color="cs_GreenTxt">/[0-9]+</font><font color="NULL"> \)</font>)"))
        << "the brackets in the colour the text gives them";
    tap("m_PanelRight/m_BtnTrader");
    ASSERT_TRUE(await("MsgBoxSevenDayChipTrader/m_BtnOk"));
    expect("MsgBoxSevenDayChipTrader/m_LblTotal", "X1020");
    tap("MsgBoxSevenDayChipTrader/m_BtnInc");
    tap("MsgBoxSevenDayChipTrader/m_BtnOk");
    wait(0.3f);
    expect("MsgBoxReward", "You do not have that many pieces.");
    dismissNotices();
    EXPECT_TRUE(server().received<MsgHappyPiceSellReq>().empty());

    for (int fewer = 0; fewer < 31; ++fewer)
        tap("MsgBoxSevenDayChipTrader/m_BtnDec");
    EXPECT_EQ(MsgBoxSevenDayChipTrader::getInstance()->getCount(), 4);
    tap("MsgBoxSevenDayChipTrader/m_BtnOk");
    confirm();
    dismissNotices();
    EXPECT_EQ(score(), 1'120);
    tap("MsgBoxSevenDayChipTrader/m_BtnClose");
    wait(0.3f);
    // The exchange opens only with more pieces than the card needs: the 30 it needs leave it shut.
    expect("m_PanelRight/m_LblChipCount", "X30");
    EXPECT_FALSE(driver().find("m_PanelRight/m_BtnChipExchange")->isEnabled());

    tap("m_PanelRight/m_BtnTrader");
    ASSERT_TRUE(await("MsgBoxSevenDayChipTrader/m_BtnOk"));
    EXPECT_EQ(MsgBoxSevenDayChipTrader::getInstance()->getCount(), 30);
    for (int fewer = 0; fewer < 30; ++fewer)
        tap("MsgBoxSevenDayChipTrader/m_BtnDec");
    tap("MsgBoxSevenDayChipTrader/m_BtnOk");
    confirm();
    dismissNotices();
    tap("MsgBoxSevenDayChipTrader/m_BtnClose");
    wait(0.3f);
    expect("m_PanelRight/m_LblChipCount", "X29");
    EXPECT_FALSE(driver().find("m_PanelRight/m_BtnChipExchange")->isEnabled());
    EXPECT_EQ(score(), 1'150);
}

TEST_F(SevenDaysJourney, PiecesThatTheServerTellsOfShowOnThePage) {
    ASSERT_TRUE(openSevenDays());
    expect("m_PanelRight/m_LblChipCount", "X34");
    // Pieces come and go beside the event: a prize, a sale told after its answer, an exchange elsewhere.
    MsgChangeCardPieces change;
    change.kind = PieceStockKind::Card;
    change.defId = 500;
    change.needed = 30;
    change.owned = 0;
    server().push(change);
    wait(0.3f);
    expect("m_PanelRight/m_LblChipCount", "X0");
    EXPECT_FALSE(driver().find("m_PanelRight/m_BtnTrader")->isEnabled());
    EXPECT_FALSE(driver().find("m_PanelRight/m_BtnChipExchange")->isEnabled());
}

TEST_F(SevenDaysJourney, TheRewardTimeAsksAgainOnceTheServersClockHasPassedIt) {
    ASSERT_TRUE(openSevenDays());
    const size_t asked = server().received<MsgHappyMainInfoReq>().size();
    // The game was put aside, and its frames' clock stood still while the server's ran past the reward time.
    const int64_t rewardTime = HandlerActivity::getInstance()->getSevenDay().rewardTime;
    HandlerHeartbeat::getInstance()->synchronizeServerTime(rewardTime + kSecondsPerHour,
                                                           static_cast<int32_t>(TimeUtil::getTime()));
    wait(1.5f);
    EXPECT_EQ(server().received<MsgHappyMainInfoReq>().size(), asked + 1);
    wait(2);
    EXPECT_EQ(server().received<MsgHappyMainInfoReq>().size(), asked + 1) << "once";
}

TEST_F(SevenDaysJourney, InTheRewardPeriodTheFreeCashBoxOpensAndPaysOnce) {
    placeSevenDaysInRewardPeriod(sandbox());
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::SevenDay));
    ASSERT_TRUE(await("MsgBoxSevenDayFree/m_BtnClaim"));
    // 2,500 ten-thousandths of the 880 gems spent on day 3.
    expect("MsgBoxSevenDayFree/m_LblClaimNum", "x220");
    expect("MsgBoxSevenDayFree/m_LblCost", "880");
    shot("free_cash");
    const int cash = HandlerRole::getInstance()->getCash();
    tap("MsgBoxSevenDayFree/m_BtnClaim");
    wait(0.5f);
    dismissNotices();
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash + 220);
    EXPECT_TRUE(isShown("MsgBoxSevenDayFree/m_BtnClaim/m_PicDone"));

    // Another day's spending shows what it would have paid, without a claim.
    tap("MsgBoxSevenDayFree/m_BtnDay1");
    wait(0.3f);
    expect("MsgBoxSevenDayFree/m_LblClaimNum", "x85");
    EXPECT_FALSE(driver().find("MsgBoxSevenDayFree/m_BtnClaim")->isEnabled());
    tap("MsgBoxSevenDayFree/m_BtnClose");
    wait(0.3f);
    expect("m_LblCurrDayDesc", "Free day:");
    EXPECT_EQ(server().received<MsgHappyTakeFreeCashReq>().size(), 1U);
}

TEST_F(SevenDaysJourney, TheFreeCashBoxOpensOnEnteringByWhatTheGameHolds) {
    ASSERT_TRUE(launch());
    wait(0.5f);
    ASSERT_EQ(HandlerActivity::getInstance()->getSevenDay().freeDay, SevenDayState::kNoFreeDay);
    // The reward period began after the lobby last asked: the page opens on the task period it knows.
    placeSevenDaysInRewardPeriod(sandbox());
    ASSERT_TRUE(open(ScreenId::SevenDay));
    wait(1.0f);
    expect("m_LblCurrDayDesc", "Free day:");
    EXPECT_FALSE(isShown("MsgBoxSevenDayFree"));
    tap("m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(open(ScreenId::SevenDay));
    EXPECT_TRUE(await("MsgBoxSevenDayFree/m_BtnClaim"));
}

TEST_F(SevenDaysJourney, ATaskWithoutItsConfigurationKeepsTheLinesOwnLook) {
    ASSERT_TRUE(openSevenDays());
    // Line 1 showed the way to the gamble board; now a task the configuration does not know takes its place.
    constexpr int32_t kUnknownTask = 40;
    MsgHappyUserInfoRes user;
    user.score = 1'000;
    user.dailyCash = {0, 340, 0, 0, 0, 0, 0};
    user.taskStates = {{.day = 1, .taskType = static_cast<int32_t>(E_HAPPYDAY_TASK_TYPE::CASH_CARD), .progress = 2},
                       {.day = 1, .taskType = kUnknownTask, .progress = 1}};
    server().push(user);
    wait(0.5f);
    expect("m_List/PanelSevenDayTaskItem[0]/m_BtnClaim", "Claim all");
    expect("m_List/PanelSevenDayTaskItem[1]/m_BtnGo", "Go");
    EXPECT_FALSE(isShown("m_List/PanelSevenDayTaskItem[1]/m_BtnClaim"));
    EXPECT_FALSE(isShown("m_List/PanelSevenDayTaskItem[1]/m_PicDone"));
    shot("unknown_task");
}

TEST_F(SevenDaysJourney, TheWayToTheBoxesBeforeTheirAreaIsPassedIsToldInPlace) {
    ASSERT_TRUE(openSevenDays());
    MsgHappyDayCfgRes config;
    config.tasks = {{.taskType = static_cast<int32_t>(E_HAPPYDAY_TASK_TYPE::COIN_BOX), .target = 3, .score = 20}};
    server().push(config);
    wait(0.5f);
    MsgHappyUserInfoRes user;
    user.score = 1'000;
    user.dailyCash = {0, 340, 0, 0, 0, 0, 0};
    user.taskStates = {{.day = 1, .taskType = static_cast<int32_t>(E_HAPPYDAY_TASK_TYPE::COIN_BOX)}};
    server().push(user);
    wait(0.5f);
    FunctionLockConfig::getInstance()->hooks.isStagePassed = [](const CampaignStage& /*stage*/) { return false; };

    NoticeOptionsSpy notices(Prompts::get());
    tap("m_List/PanelSevenDayTaskItem[0]/m_BtnGo");
    wait(0.3f);
    expect("MsgBoxReward", "Unlocks when you win 1 star(s) in stage 2-6");
    EXPECT_THAT(notices.shownAs, testing::ElementsAre(std::pair{false, false}));
}

TEST_F(SevenDaysJourney, OnceTheEventIsOverThePageKeepsWhatItShowed) {
    ASSERT_TRUE(openSevenDays());
    expect("m_PanelRight/m_LblScore", "1,000");
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    MsgHappyMainInfoRes over;
    over.startTime = now - 8 * kSecondsPerDay;
    over.taskEndTime = now - 2 * kSecondsPerDay;
    over.endTime = now - kSecondsPerDay;
    server().push(over);
    wait(0.5f);
    ASSERT_EQ(HandlerActivity::getInstance()->getCurrSevenDay(), -1);
    // The score moves beside the event, as a hunt's or a sale's would.
    HandlerRole& role = *HandlerRole::getInstance();
    role.setBalance(money_type::SevenDayScore, 2'500);
    role.notifyRoleEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
    wait(0.3f);
    expect("m_PanelRight/m_LblScore", "1,000");
}

} // namespace
} // namespace qf
