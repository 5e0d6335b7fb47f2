#include "base/StringBuilder.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/MsgBoxSignInfo.h"
#include "game/activity/view/PanelCashCow.h"
#include "game/activity/view/PanelGetWelfare.h"
#include "game/activity/view/PanelLuckyBag.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/activity/view/WelfareItem.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/List.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/UiParser.h"
#include "net/HandlerHeartbeat.h"
#include "platform/settings/Cache.h"
#include "protocol/messages/LuckyBag.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/NoticeOptionsSpy.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using enum ActivityHubRules::TAB_ID;

class WelfareJourney : public JourneyTest {
protected:
    static HandlerRole& player() { return *HandlerRole::getInstance(); }

    /// The lobby's entries settle first: one that the server's answers bring in moves those after it.
    bool openSignIn() {
        wait(1.1f);
        return tap("m_BtnSignIn") && await("MsgBoxSignInfo/ButtonSignInItem");
    }

    bool openTab(ActivityHubRules::TAB_ID tab, std::string_view view) { return openHubTab(*this, tab, view); }

    /// The server's word on how many days of the month are signed, and whether today is.
    static constexpr int64_t kADay = 24 * 60 * 60;

    /// The tree's next record, of a window that began a minute ago.
    void answerWithATreeEndingIn(int64_t seconds) {
        const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
        server().once([now, seconds](Session& session, const MsgMoneyTreeInfoReq&) {
            MsgMoneyTreeInfoRes answer;
            answer.tree = {.shakePrice = 20, .startTime = now - 60, .endTime = now + seconds};
            session.send(answer);
        });
        HandlerActivity::getInstance()->requestCashCowInfo();
        wait(0.5f);
    }

    /// The server's word on the activities without a type of their own: the tree, the energy, the gamble board.
    void answerWithTheUntypedActivities(bool open) {
        constexpr int32_t kUntyped = 0;
        constexpr int32_t kClosed = 0;
        server().once([open](Session& session, const MsgActivityStateReq&) {
            MsgActivityStateRes answer;
            if (!open)
                answer.states = {{kUntyped, kClosed}};
            session.send(answer);
        });
        HandlerActivity::getInstance()->requestActivityState();
        wait(0.5f);
    }

    static void sendSignedDays(Session& session, int8_t days, bool signedToday) {
        MsgSignInCount count;
        count.daysSigned = days;
        count.signedToday = signedToday;
        session.send(count);
    }
};

TEST_F(WelfareJourney, TodayIsSignedAfterARefusalAsSignedAlreadyAndTheBoxStaysUsable) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openSignIn());
    // Three days are signed: the fourth, of 5,000 gold, is today's.
    expect("MsgBoxSignInfo/m_LblTitle", "Days signed in this month: 3");
    expect("ButtonSignInItem[3]/m_LblNum", "X5,000");
    EXPECT_TRUE(isShown("ButtonSignInItem[3]/m_Sprite"));
    shot("calendar");

    server().refuseOnce<MsgSignInReq, MsgSignInRes>(MsgSignInRes::Result::AlreadySigned);
    tap("ButtonSignInItem[3]/m_PicBg");
    dismissNotice("already");

    const int64_t gold = player().getBalance(money_type::Gold);
    tap("ButtonSignInItem[3]/m_PicBg");
    // What the day gave is told, as every claim's reward is.
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "5,000");
    shot("told");
    tap("MsgBoxReward");
    wait(1);
    EXPECT_THAT(server().received<MsgSignInReq>(), SizeIs(2));
    EXPECT_EQ(player().getBalance(money_type::Gold), gold + 5000);
    EXPECT_TRUE(isShown("ButtonSignInItem[3]/m_PicSign"));
    EXPECT_FALSE(isShown("ButtonSignInItem[3]/m_Sprite"));
    expect("MsgBoxSignInfo/m_LblTitle", "Days signed in this month: 4");
    shot("signed");
    tap("MsgBoxSignInfo/m_BtnClose");
    awaitGone("MsgBoxSignInfo");
    wait(1.1f);
    EXPECT_FALSE(MsgBoxSignInfo::couldSignInToday());
}

TEST_F(WelfareJourney, ADaySignedElsewhereNoLongerClaims) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openSignIn());
    EXPECT_TRUE(isShown("ButtonSignInItem[3]/m_Sprite"));
    // Today is signed on another device: the calendar is built anew, and the day it armed claims no more.
    server().withNewestSession([](Session& session) { sendSignedDays(session, 4, true); });
    wait(0.5f);
    EXPECT_TRUE(isShown("ButtonSignInItem[3]/m_PicSign"));
    EXPECT_FALSE(isShown("ButtonSignInItem[3]/m_Sprite"));
    tap("ButtonSignInItem[3]/m_PicBg");
    wait(0.5f);
    EXPECT_THAT(server().received<MsgSignInReq>(), IsEmpty());
    // A new day arms the next cell; the stamped one still claims nothing, so it cannot sign today's day in its place.
    server().withNewestSession([](Session& session) { sendSignedDays(session, 4, false); });
    wait(0.5f);
    EXPECT_TRUE(isShown("ButtonSignInItem[4]/m_Sprite"));
    tap("ButtonSignInItem[3]/m_PicBg");
    wait(0.5f);
    EXPECT_THAT(server().received<MsgSignInReq>(), IsEmpty());
    EXPECT_FALSE(isShown("ButtonSignInItem[4]/m_PicSign"));
}

TEST_F(WelfareJourney, EveryDayOfTheMonthHasItsCellInTurn) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openSignIn());
    EXPECT_EQ(driver().find("MsgBoxSignInfo/m_PanelSign")->getChildCount(), 28);
    for (int day = 1; day <= 28; ++day)
        expect(formatText("ButtonSignInItem[#0]/m_LblDay", day - 1), formatText(day % 7 ? "Day #0" : "Day #0!", day));
    shot("month");
}

TEST_F(WelfareJourney, TheCalendarLeavesOutADayOfNothingAndMarksDaysByTheirIndex) {
    ASSERT_TRUE(launch());
    // A month whose sixth day gives nothing: that day has no cell, and the seventh, a special day, takes its place.
    server().withNewestSession([](Session& session) {
        MsgSignInConfig month;
        month.monthCode = 3;
        month.rewardKinds.assign(29, static_cast<int32_t>(ERewardItemType::Gold));
        month.rewardAmounts.assign(29, 1000);
        month.rewardKinds[6] = static_cast<int32_t>(ERewardItemType::Nothing);
        session.send(month);
        sendSignedDays(session, 3, false);
    });
    ASSERT_TRUE(openSignIn());
    EXPECT_EQ(driver().find("MsgBoxSignInfo/m_PanelSign")->getChildCount(), 27);
    expect("ButtonSignInItem[4]/m_LblDay", "Day 5");
    expect("ButtonSignInItem[5]/m_LblDay", "Day 7!");
    expect("ButtonSignInItem[12]/m_LblDay", "Day 14!");
    EXPECT_TRUE(isShown("ButtonSignInItem[2]/m_PicSign"));
    EXPECT_FALSE(isShown("ButtonSignInItem[4]/m_PicSign"));

    // Every day signed: none is armed, and the title counts them all.
    server().withNewestSession([](Session& session) { sendSignedDays(session, 28, true); });
    wait(0.5f);
    expect("MsgBoxSignInfo/m_LblTitle", "Days signed in this month: 28");
    EXPECT_FALSE(isShown("ButtonSignInItem[3]/m_Sprite"));
    EXPECT_TRUE(isShown("ButtonSignInItem[26]/m_PicSign"));
    shot("month");
}

TEST_F(WelfareJourney, ACardDayWithAFullBagSendsNothing) {
    ASSERT_TRUE(launch());
    wait(0.5f);
    // Today is the third day, a card, and the bag holds no more.
    server().withNewestSession([this](Session& session) {
        playerOf(sandbox()).setProperty(session, PlayerProperty::CardSoftLimit, 1);
        sendSignedDays(session, 2, false);
    });
    ASSERT_TRUE(openSignIn());
    wait(0.5f);
    tap("ButtonSignInItem[2]/m_PicBg");
    // The bag says why.
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "card bag is full");
    tap("MsgBoxReward");
    wait(0.5f);
    EXPECT_THAT(server().received<MsgSignInReq>(), IsEmpty());
    EXPECT_TRUE(isShown("MsgBoxSignInfo"));

    // With room in the bag, the same day is signed.
    server().withNewestSession(
        [this](Session& session) { playerOf(sandbox()).setProperty(session, PlayerProperty::CardSoftLimit, 500); });
    wait(0.5f);
    tap("ButtonSignInItem[2]/m_PicBg");
    wait(1);
    EXPECT_THAT(server().received<MsgSignInReq>(), SizeIs(1));
    EXPECT_TRUE(isShown("ButtonSignInItem[2]/m_PicSign"));
}

TEST_F(WelfareJourney, TheOpenSlotOfEnergyIsRefusedAtTheLimitThenCollectedOnce) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTab(TAB_WELFARE, "m_PanelGetWelfare/PanelEnergyItem"));
    wait(0.5f);
    // Of three slots, the first is taken, the second open now and the third later in the day.
    EXPECT_TRUE(isShown("PanelEnergyItem[0]/m_PicDone"));
    EXPECT_TRUE(isShown("PanelEnergyItem[2]/m_PicAction"));
    EXPECT_TRUE(driver().find("m_BtnGetWelfare")->isEnabled());

    // With energy to spare, nothing is asked for and the button stays.
    constexpr int kSpare = 250;
    server().withNewestSession(
        [this](Session& session) { playerOf(sandbox()).earn(session, money_type::Energy, kSpare); });
    wait(0.5f);
    NoticeOptionsSpy notices(Prompts::get());
    tap("m_BtnGetWelfare");
    dismissNotice("plenty of energy");
    // The refusal stands still; the energy granted slides in and keeps the marks of doubled rewards.
    EXPECT_THAT(notices.shownAs, testing::ElementsAre(std::pair{false, false}));
    EXPECT_THAT(server().received<MsgTakeSysEnergyReq>(), IsEmpty());
    EXPECT_TRUE(driver().find("m_BtnGetWelfare")->isEnabled());

    server().withNewestSession(
        [this](Session& session) { playerOf(sandbox()).charge(session, money_type::Energy, kSpare); });
    wait(0.5f);
    const int energy = player().getEnergy();
    tap("m_BtnGetWelfare");
    await("MsgBoxReward");
    tap("MsgBoxReward");
    wait(0.5f);
    EXPECT_EQ(player().getEnergy(), energy + 30);
    expect("m_PicActionBg/m_LblAction", formatText("#0/", energy + 30));
    EXPECT_FALSE(driver().find("m_BtnGetWelfare")->isEnabled());
    EXPECT_TRUE(isShown("PanelEnergyItem[1]/m_PicDone"));
    EXPECT_THAT(server().received<MsgTakeSysEnergyReq>(), SizeIs(1));
    EXPECT_THAT(notices.shownAs, testing::ElementsAre(std::pair{false, false}, std::pair{true, true}));
    shot("collected");
}

TEST_F(WelfareJourney, TheEnergyListHoldsOnlyTheDaysSlotsWhateverItsLayoutPutBesideTheSample) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTab(TAB_WELFARE, "m_PanelGetWelfare/PanelEnergyItem"));
    const size_t slots = HandlerActivity::getInstance()->getDailyRewards().energy.slots.size();
    ASSERT_GT(slots, 0u);
    PanelGetWelfare welfare;
    ASSERT_TRUE(UiParser::getInstance()->attachFromXml(R"(
        <Panel implement_class="PanelGetWelfare" width="900" height="450">
            <List id="m_LstEnergyItem" width="480" height="400" look="column">
                <Panel id="m_PanelItem0" implement_class="PanelEnergyItem" template="ui/quests/energy_row.ui"/>
                <Panel id="m_PanelItem1" implement_class="PanelEnergyItem" template="ui/quests/energy_row.ui"/>
                <Panel id="m_Spacer" width="480" height="20"/>
            </List>
            <Panel id="m_PicActionBg"><RichLabel id="m_LblAction"/></Panel>
            <Button id="m_BtnGetWelfare"><Panel id="m_PanelGetWelfare"><RichLabel id="m_LblGetAction"/></Panel></Button>
            <RichLabel id="m_LblJoinAction"/>
            <Button id="m_BtnBeingVip"/>
        </Panel>)",
                                                       &welfare));
    auto& list = *welfare.find<List>("m_LstEnergyItem");
    EXPECT_EQ(list.getChildCount(), 0);
    welfare.refreshEnergyList();
    EXPECT_EQ(static_cast<size_t>(list.getChildCount()), slots);
    // A rebuild leaves no row behind, whoever made it.
    list.addChild(std::make_unique<Panel>());
    welfare.refreshEnergyList();
    EXPECT_EQ(static_cast<size_t>(list.getChildCount()), slots);
}

TEST_F(WelfareJourney, TheTreeIsShakenForCashAndItsWinnerIsKeptAsText) {
    Cache::setString(PanelCashCow::LAST_CASHCOW_WINNER_INFO, "");
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTab(TAB_CASH_COW, "m_PanelCashCow/m_BtnGetCash"));
    expect("m_PanelCashCow/m_LbCD", "3 days left");
    // A shake the server refuses changes nothing and tells nothing; the tree can be shaken again.
    const int64_t cash = player().getBalance(money_type::Cash);
    server().refuseOnce<MsgMoneyTreeShakeReq, MsgMoneyTreeShakeRes>(PlainResult::Failed);
    tap("m_PanelCashCow/m_BtnGetCash");
    await("MsgBoxCommon");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxReward"));
    EXPECT_EQ(player().getBalance(money_type::Cash), cash);
    EXPECT_TRUE(isShown("m_PanelCashCow/m_BtnGetCash"));

    tap("m_PanelCashCow/m_BtnGetCash");
    await("MsgBoxCommon");
    tap("MsgBoxCommon/m_BtnYes");
    await("MsgBoxReward");
    tap("MsgBoxReward");
    wait(0.5f);
    EXPECT_EQ(player().getBalance(money_type::Cash), cash - 20 + 30);
    // A winner whose name looks like markup is shown, and stored, as the text it is.
    MsgMoneyTreeBroadcast rival;
    rival.playerName = "<b>Pip|&Co</b>";
    rival.coins = 1234567;
    server().push(rival);
    wait(0.5f);
    expect("m_PanelCashCow/WinnerInfoItem[0]", "<b>Pip|&Co</b> shook the tree");
    expect("m_PanelCashCow/WinnerInfoItem[0]", "won 1234567 diamonds");
    shot("shaken");

    ASSERT_TRUE(relaunch());
    ASSERT_TRUE(openTab(TAB_CASH_COW, "m_PanelCashCow/WinnerInfoItem"));
    expect("m_PanelCashCow/WinnerInfoItem[0]", "<b>Pip|&Co</b> shook the tree");
    expect("m_PanelCashCow/WinnerInfoItem[1]", "shook the tree");
}

TEST_F(WelfareJourney, TheTreeKeepsItsTabUntilARecordSaysItsLastDayHasCome) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTab(TAB_CASH_COW, "m_PanelCashCow/m_BtnGetCash"));
    PanelActivityAll& hub = ScreenMgr::getInstance()->getScreen<ScreenActivity>()->panel();
    answerWithATreeEndingIn(kADay + 2);
    EXPECT_TRUE(hub.isTabShown(TAB_CASH_COW));
    // Its last day begins, and the hub refreshes its tabs: the tab stays until the tree's next record.
    wait(3);
    HandlerActivity::getInstance()->requestActivityState();
    wait(0.5f);
    EXPECT_TRUE(hub.isTabShown(TAB_CASH_COW));
    answerWithATreeEndingIn(kADay - 1);
    EXPECT_FALSE(hub.isTabShown(TAB_CASH_COW));
}

TEST_F(WelfareJourney, TheTreesTabFollowsWhicheverSpokeLastTheServerOrTheTree) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTab(TAB_CASH_COW, "m_PanelCashCow/m_BtnGetCash"));
    PanelActivityAll& hub = ScreenMgr::getInstance()->getScreen<ScreenActivity>()->panel();
    // The days left are counted as the tree's record comes, not by the clock while the tab stays chosen.
    answerWithATreeEndingIn(2 * kADay + 2);
    expect("m_PanelCashCow/m_LbCD", "2 days left");
    wait(3);
    expect("m_PanelCashCow/m_LbCD", "2 days left");

    answerWithTheUntypedActivities(false);
    EXPECT_FALSE(hub.isTabShown(TAB_CASH_COW));
    answerWithATreeEndingIn(3 * kADay);
    EXPECT_TRUE(hub.isTabShown(TAB_CASH_COW));
    answerWithATreeEndingIn(kADay - 1);
    EXPECT_FALSE(hub.isTabShown(TAB_CASH_COW));
    answerWithTheUntypedActivities(true);
    EXPECT_TRUE(hub.isTabShown(TAB_CASH_COW));
}

TEST_F(WelfareJourney, TheTreeListsTheFiftyNewestWinnersAndTheListShrinksAsTheOldestGoes) {
    Cache::setString(PanelCashCow::LAST_CASHCOW_WINNER_INFO, "");
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTab(TAB_CASH_COW, "m_PanelCashCow/m_BtnGetCash"));
    const int rows = static_cast<int>(PanelCashCow::kMaxRows);
    for (int winner = 1; winner <= rows + 1; ++winner) {
        MsgMoneyTreeBroadcast win;
        win.playerName = "Rook " + std::to_string(winner);
        win.coins = winner;
        server().push(win);
    }
    wait(1);
    auto* list = dynamic_cast<List*>(driver().find("m_PanelCashCow/m_LstWinInfo"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getChildCount(), rows);
    expect("m_PanelCashCow/WinnerInfoItem[0]", "Rook 51 shook");
    // The oldest has gone from the bottom, and the list is as tall as the rows it holds.
    auto* oldest = list->getChildByIndex(rows - 1)->find<RichLabel>("m_RichLabel");
    ASSERT_TRUE(oldest);
    EXPECT_THAT(oldest->getText(), HasSubstr("Rook 2 shook"));
    float height = 0;
    for (IWindow* row : list->getChildren())
        height += row->getHeight();
    EXPECT_FLOAT_EQ(list->getContentSize().y, height);
    // Each broadcast is kept as it came, the ten newest of them.
    const std::vector<WinnerCache::Entry> kept =
        WinnerCache::parse(Cache::getString(PanelCashCow::LAST_CASHCOW_WINNER_INFO));
    ASSERT_THAT(kept, SizeIs(WinnerCache::kMaxEntries));
    EXPECT_THAT(kept.front().winner, HasSubstr("Rook 42 "));
    EXPECT_THAT(kept.back().reward, HasSubstr("won 51 diamonds"));
}

TEST_F(WelfareJourney, TheLuckyBagIsDrawnWhenTheCoinsPayAndItsWinnerIsListed) {
    Cache::setString(PanelLuckyBag::LAST_LUNCKY_BAG_INFO, "");
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTab(TAB_LUCKY_BAG, "PanelLuckyBag/m_BtnGetCash"));
    // Without the coins for a draw the button is off; the bag's prizes can still be looked at.
    EXPECT_FALSE(driver().find("PanelLuckyBag/m_BtnGetCash")->isEnabled());
    expect("PanelLuckyBag/m_LbNum", "50");
    tap("PanelLuckyBag/m_BtnAwardPrew");
    await("MsgBoxCardPackPreview");
    expect("MsgBoxCardPackPreview/m_LblTitle", "Lucky bag");
    shot("prizes");
    EXPECT_EQ(driver().find("MsgBoxCardPackPreview/m_GridList")->getChildCount(), 3);
    // A prize shows what it is, not how many: the diamonds carry no count.
    ASSERT_NE(driver().find("MsgBoxCardPackPreview/m_GridList/ButtonReward"), nullptr);
    EXPECT_FALSE(isShown("MsgBoxCardPackPreview/m_GridList/ButtonReward/m_RichLabel"));
    tap("MsgBoxCardPackPreview/m_BtnClose");
    awaitGone("MsgBoxCardPackPreview");
    server().withNewestSession(
        [this](Session& session) { playerOf(sandbox()).earn(session, money_type::DragonCoin, 100); });
    wait(0.5f);
    selectHubTab(*this, TAB_WELFARE);
    selectHubTab(*this, TAB_LUCKY_BAG);
    wait(0.5f);
    const int64_t coins = player().getBalance(money_type::DragonCoin);
    tap("PanelLuckyBag/m_BtnGetCash");
    wait(1);
    EXPECT_EQ(player().getBalance(money_type::DragonCoin), coins - 50);
    expect("PanelLuckyBag/LuckyBagGetAwardItem[0]", "opened the lucky bag");
    expect("PanelLuckyBag/LuckyBagGetAwardItem[0]", "found the card");
    shot("drawn");

    // A new price reaches the open tab at once.
    const LuckyBagState& bag = HandlerActivity::getInstance()->getDailyRewards().luckyBag;
    MsgDragonGachaInfoR offer;
    offer.result = PlainResult::Ok;
    offer.startTime = bag.startTime;
    offer.endTime = bag.endTime;
    offer.price = 10;
    offer.rewards = bag.prizes;
    server().push(offer);
    wait(0.5f);
    expect("PanelLuckyBag/m_LbNum", "10");
    EXPECT_TRUE(driver().find("PanelLuckyBag/m_BtnGetCash")->isEnabled());
}

TEST_F(WelfareJourney, EveryLuckyBagWinnerGetsItsRewardLineLaidOutEvenAnEmptyOne) {
    // One kept winner with an empty reward line, one without any.
    ASSERT_TRUE(launch());
    Cache::setString(PanelLuckyBag::LAST_LUNCKY_BAG_INFO, "Ann opened&|Bo opened|");
    Cache::flush();
    ASSERT_TRUE(relaunch());
    ASSERT_TRUE(openTab(TAB_LUCKY_BAG, "PanelLuckyBag/LuckyBagGetAwardItem"));
    const auto rowAt = [this](int index) {
        auto* list = dynamic_cast<List*>(driver().find("PanelLuckyBag/m_LstWinInfo"));
        return list ? list->getChildByIndex(index) : nullptr;
    };
    // The reward line sits right under the winner line, and the row ends just below it.
    const auto expectRewardLineLaidOut = [](IWindow* row) {
        ASSERT_TRUE(row);
        auto* winner = row->find<RichLabel>("m_RichLabel");
        auto* reward = row->find<RichLabel>("m_RichLabel1");
        ASSERT_TRUE(winner && reward);
        constexpr float kRewardPadding = 5;
        const float top = winner->getPosition().y + winner->getTextSize().y;
        EXPECT_FLOAT_EQ(reward->getPosition().y, top);
        EXPECT_FLOAT_EQ(row->getHeight(), top + reward->getTextSize().y + kRewardPadding);
    };
    ASSERT_TRUE(rowAt(1));
    expect("PanelLuckyBag/LuckyBagGetAwardItem[0]", "Bo opened");
    expectRewardLineLaidOut(rowAt(1));

    // Gold has no name to show; a card the table lacks still says that a card was found.
    constexpr int32_t kGold = 0;
    constexpr int32_t kCard = 2;
    constexpr int32_t kUnknownCard = 999999;
    for (const auto& [kind, id] : {std::pair{kGold, 0}, std::pair{kCard, kUnknownCard}}) {
        MsgDragonBroadcastPasv win;
        win.playerName = "Rook";
        win.prizeKind = kind;
        win.prizeId = id;
        server().push(win);
        wait(0.5f);
        expectRewardLineLaidOut(rowAt(0));
    }
    expect("PanelLuckyBag/LuckyBagGetAwardItem[0]", "and found the card");
    shot("winners");
    // Kept as they came: the entry without a reward line stays without one.
    EXPECT_THAT(
        Cache::getString(PanelLuckyBag::LAST_LUNCKY_BAG_INFO),
        HasSubstr("Ann opened&|Bo opened|Rook opened the lucky bag&|Rook opened the lucky bag&and found the card"));
}

TEST_F(WelfareJourney, ALevelBoonLineClaimsItsBoonCountedFromOneAndClaimAllAsksForEvery) {
    ASSERT_TRUE(launch());
    WelfareItem line;
    line.onApplyClicked();
    HandlerActivity::getInstance()->getAllReward();
    wait(0.5f);
    const std::vector<MsgReqGetBoon> claims = server().received<MsgReqGetBoon>();
    ASSERT_THAT(claims, SizeIs(2));
    EXPECT_EQ(claims[0].group, MsgReqGetBoon::Group::Level);
    EXPECT_EQ(claims[0].index, 1);
    EXPECT_EQ(claims[1].group, MsgReqGetBoon::Group::Level);
    EXPECT_EQ(claims[1].index, MsgReqGetBoon::kAllOpenRewards);
}

TEST_F(WelfareJourney, TheFirstRechargeBoxLeadsToTheStore) {
    ASSERT_TRUE(launch());
    tap("m_BtnFirstReserve");
    await("MsgBoxFirstReserve");
    expect("MsgBoxFirstReserve/m_LblCashGet", "X300");
    tap("MsgBoxFirstReserve/m_BtnBAS");
    ASSERT_TRUE(awaitScreen(ScreenId::Mall));
    EXPECT_FALSE(isShown("MsgBoxFirstReserve"));
}

} // namespace
} // namespace qf
