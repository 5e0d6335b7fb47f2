/*
 * Plays the daily tasks, the random events and the offers around the store through the game's own
 * screens, with a sandbox server answering. A test launches the game, brings about a state by
 * tapping, by pushing a message or by running a sandbox event, then compares what the windows show
 * with what the client's handlers hold and what the server received. Task tests go through the
 * assistant's list, where claimable rows lead and a claim opens reward boxes one after another.
 * Event tests build a message with randomEvent() and run it with or without its announcement.
 * Events and pushes need a running session, so launch() comes first.
 */
#include "base/TimeUtil.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/common/model/ModuleMgr.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/quests/view/MsgBoxSendingIo.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/RichLabel.h"
#include "net/local/ServiceMessages.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/GambleBoard.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Quests.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Map.h"
#include "sandbox/server/answers/Quests.h"
#include "sandbox/server/answers/Recharge.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/LoginJourney.h"

namespace qf {
namespace {

class QuestsJourney : public JourneyTest {
protected:
    static HandlerAssistant& tasks() { return *HandlerAssistant::getInstance(); }
    // The client's own count of scroll shades, so a check on it proves that the reward reached the
    // player's profile and not just the reward box.
    static int fragments() { return HandlerRole::getInstance()->getProfile().assistantDebris; }

    static constexpr int64_t kAnHour = 3600;

    /// A random event: its kind, what it is worth as its texts tell, its price (or bonus) in percent, and how long
    /// it runs from now.
    struct Event {
        SandboxRandomEvent::Kind kind;
        uint8_t value;
        // For a sale this is the price still to pay, so 70 shows as 30% off; for the recharge
        // event it is the bonus on top, so 20 means 20% more.
        uint8_t discount;
        int64_t seconds = kAnHour;
    };

    static MsgRandomEventInfo randomEvent(const Event& wanted) {
        MsgRandomEventInfo event;
        // The message carries an absolute end time, not a duration. With seconds at 0 the event is
        // over as soon as it is sent, which is how a test ends one.
        event.endTime = static_cast<int32_t>(TimeUtil::getNowTimeStamp() + wanted.seconds);
        event.eventType = wanted.kind;
        event.value = wanted.value;
        event.discount = wanted.discount;
        return event;
    }

    /// The sandbox runs the event from now on and tells the client.
    void runEvent(const MsgRandomEventInfo& event) {
        // Works on the newest session, so the client must already be connected when this is
        // called.
        server().withNewestSession([&](Session& session) { randomEventOf(sandbox()).announce(session, event); });
    }

    /// The same, with no box to announce it.
    void runQuietly(MsgRandomEventInfo event) {
        // The event is taken by value, so the caller's copy keeps its own silent flag and can be
        // changed and run again.
        event.silent = true;
        runEvent(event);
    }

    bool openTasks() {
        // Waiting for a first row as well as for the screen lets tests address rows by index
        // straight away.
        return await("m_BtnAssistant") && tap("m_BtnAssistant") && awaitScreen(ScreenId::Assistant) &&
               await("PanelAssistantItem");
    }
};

TEST_F(QuestsJourney, AFinishedTaskIsClaimedForItsShadesAndMovesToTheEnd) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnAssistant/m_PicMark"));
    wait(1);
    const size_t finished = tasks().getFinished().size();
    ASSERT_GT(finished, 0U);
    // The mark on the lobby button carries the number of claimable tasks, which must fall by one
    // once the claim below is done.
    EXPECT_EQ(driver().text("m_BtnAssistant/m_PicMark"), std::to_string(finished));
    ASSERT_TRUE(openTasks());
    // Claimable tasks come first, in id order; the friends task gives 30 experience and 3 shades.
    expect("PanelAssistantItem[0]/m_LblName", "Good company");
    expect("PanelAssistantItem[0]/m_LblCount", "5/5");
    shot("before");
    tap("PanelAssistantItem[0]/m_BtnClaim");
    await("MsgBoxReward");
    expect("MsgBoxReward", "You got 3 scroll shades");
    // One claim opens two boxes in turn: the first tap leads from the shades to the experience,
    // and the second closes the last one.
    tap("MsgBoxReward");
    expect("MsgBoxReward", "X30");
    EXPECT_TRUE(isShown("MsgBoxReward/m_PanelCoinOrExp/m_PicExp")) << "the experience alone";
    shot("experience");
    tap("MsgBoxReward");
    wait(1);
    EXPECT_EQ(tasks().getFinished().size(), finished - 1);
    EXPECT_EQ(fragments(), 3);
    // Task 2 is the one claimed here. Task 6 is also in the list when another test claims task 0,
    // so it was claimed before either test began.
    EXPECT_EQ(tasks().getClaimed(), (std::vector<E_DailyTaskType>{2, 6}));
    expect("PanelAssistantItem[0]/m_LblName", "Lucky draw");
    EXPECT_EQ(server().received<MsgRequestFetchDailyTaskAwards>().size(), 1U);
    // The exchange counter shows the three shades just won against the ten that a scroll costs.
    expect("m_Panel0/m_LblCount", "3/10");
    shot("claimed");
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    wait(1);
    EXPECT_EQ(driver().text("m_BtnAssistant/m_PicMark"), std::to_string(finished - 1));
}

TEST_F(QuestsJourney, ATaskPushedBeyondItsTargetLeadsTheListButOffersOnlyItsWay) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTasks());
    expect("PanelAssistantItem[0]/m_LblName", "Good company");
    EXPECT_TRUE(isShown("PanelAssistantItem[0]/m_BtnClaim"));
    MsgDailyTaskUpdateOne beyond;
    beyond.taskId = 2;
    // A single-task update is shown as it comes, so 7 against a target of 5 reads 7/5 and the row
    // offers the way to the task in place of the claim.
    beyond.progress = 7;
    server().push(beyond);
    wait(0.5f);
    expect("PanelAssistantItem[0]/m_LblName", "Good company");
    expect("PanelAssistantItem[0]/m_LblCount", "7/5");
    EXPECT_TRUE(isShown("PanelAssistantItem[0]/m_BtnGo"));
    EXPECT_FALSE(isShown("PanelAssistantItem[0]/m_BtnClaim"));
    shot("beyond");

    // The day's state brings it back to its target, and the claim with it.
    MsgDailyTaskUpdateAll day;
    // The same 7 inside a full day's state is cut to the target: it reads 5/5 and can be claimed
    // again.
    day.tasks[2] = {.target = 5, .progress = 7, .exp = 30, .fragments = 3};
    server().push(day);
    wait(0.5f);
    expect("PanelAssistantItem[0]/m_LblCount", "5/5");
    EXPECT_TRUE(isShown("PanelAssistantItem[0]/m_BtnClaim"));
    EXPECT_FALSE(isShown("PanelAssistantItem[0]/m_BtnGo"));

    // A reward of shades alone still tells its experience: none.
    server().once([](Session& session, const MsgRequestFetchDailyTaskAwards&) {
        MsgFetchDailyTaskAwards shadesAlone;
        shadesAlone.fragments = 3;
        session.send(shadesAlone);
    });
    tap("PanelAssistantItem[0]/m_BtnClaim");
    await("MsgBoxReward");
    expect("MsgBoxReward", "You got 3 scroll shades");
    tap("MsgBoxReward");
    wait(0.4f);
    EXPECT_TRUE(isShown("MsgBoxReward/m_PanelCoinOrExp"));
    expect("m_PanelCoinOrExp/m_LblCoin", "X0");
    shot("no experience");
    tap("MsgBoxReward");
}

TEST_F(QuestsJourney, TheAssistantBeckonsWhileATaskThatCanBeShownIsUnderWay) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnAssistant/m_PicIcon"));
    wait(1);
    ASSERT_GT(tasks().getShowedUnFinishedNum(), 0);
    // The icon is looked up at each call, so the reading is its scale at that moment and not one
    // kept from before.
    const auto iconScale = [&] { return driver().find("m_BtnAssistant/m_PicIcon")->getScale().x; };
    EXPECT_TRUE(driver().awaitThat("the icon swells", [&] { return iconScale() > 1.0F; }));

    // Every task of the day is done: nothing calls the player there any more.
    MsgDailyTaskUpdateAll day;
    // The full state replaces the whole list with one finished task, 5 of 5, which leaves none
    // under way.
    day.tasks[2] = {.target = 5, .progress = 5, .exp = 30, .fragments = 3};
    server().push(day);
    wait(1.5F);
    EXPECT_EQ(tasks().getShowedUnFinishedNum(), 0);
    // The icon must come to rest at exactly its normal size, not stop somewhere in mid-swell.
    EXPECT_FLOAT_EQ(iconScale(), 1.0F);
}

TEST_F(QuestsJourney, TooFewShadesAreToldAndARefusedClaimLeavesTheTaskClaimable) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTasks());
    tap("m_Panel0/m_BtnClaim");
    await("MsgBoxReward");
    expect("MsgBoxReward", "You do not have enough scroll shades");
    tap("MsgBoxReward");
    // The client compares the shades itself, so an exchange that cannot be paid for never reaches
    // the server.
    EXPECT_TRUE(server().received<MsgExchangeScroll>().empty());

    // The server refuses with an empty answer, and sends the day's state again.
    server().once([](Session& session, const MsgRequestFetchDailyTaskAwards&) {
        // An answer without any reward stands for a refusal: it must open no reward box and add no
        // shades.
        session.send(MsgFetchDailyTaskAwards{});
        MsgDailyTaskUpdateAll day;
        day.tasks[2] = {.target = 5, .progress = 5, .exp = 30, .fragments = 3};
        session.send(day);
    });
    tap("PanelAssistantItem[0]/m_BtnClaim");
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxReward"));
    EXPECT_EQ(fragments(), 0);
    // The refusal has to end the fetch too, for the same button is tapped again below and must
    // send a second request.
    EXPECT_FALSE(tasks().isFetching());
    expect("PanelAssistantItem[0]/m_LblName", "Good company");
    tap("PanelAssistantItem[0]/m_BtnClaim");
    await("MsgBoxReward");
    expect("MsgBoxReward", "You got 3 scroll shades");
    tap("MsgBoxReward");
    tap("MsgBoxReward");
    wait(0.5f);
    EXPECT_EQ(fragments(), 3);
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
}

TEST_F(QuestsJourney, ARandomEventIsAnnouncedOnceAndTheQuietOneOfTheStartIsNot) {
    ASSERT_TRUE(launch());
    wait(1);
    EXPECT_EQ(server().received<MsgRandomEventReq>().size(), 1U);
    // An event is already running at the start, so the missing box below shows that it was kept
    // quiet, not that there was none.
    EXPECT_EQ(tasks().getRandomEventType(), ERandomEventType::RANDOM_EVENT_MINE);
    EXPECT_FALSE(isShown("MsgBoxGetRandomEvent"));

    // An hour and a half is announced as 2 hours, so the box rounds a part of an hour up.
    constexpr int64_t kAnHourAndAHalf = 5400;
    server().push(
        randomEvent({.kind = SandboxRandomEvent::Gamble, .value = 2, .discount = 70, .seconds = kAnHourAndAHalf}));
    await("MsgBoxGetRandomEvent");
    expect("m_LblRandomEventTitle", "Wheel sale: 30% off");
    expect("m_LblRandomEventDesc", "For 2 hours");
    // The sale is on the wheel alone; card draws must stay at full price while it runs.
    EXPECT_EQ(tasks().getRandomEventDiscount(ERandomEventType::RANDOM_EVENT_BUY_CARD), HandlerAssistant::kFullPrice);
    tap("MsgBoxGetRandomEvent");
    awaitGone("MsgBoxGetRandomEvent");
    // The lobby is usable again.
    ASSERT_TRUE(openTasks());
}

TEST_F(QuestsJourney, ASaleOnCardDrawsChangesTheCashPriceThatTheRecruitScreenShowsAndCharges) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    ASSERT_TRUE(tap("m_PanelGameMall/m_List/PanelShopItem[2]/m_BtnPurchase0"));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    expect("m_Panel1/m_BtnBuy1", "300");

    // Kept in a variable because the same event is sent again further down to end the sale.
    MsgRandomEventInfo sale = randomEvent({.kind = SandboxRandomEvent::CardDraws, .value = 1, .discount = 70});
    runEvent(sale);
    await("MsgBoxGetRandomEvent");
    // 70 percent of 300 is 210. The open screen takes the new price while the announcement is
    // still up, without being entered again.
    expect("m_Panel1/m_BtnBuy1", "210");
    tap("MsgBoxGetRandomEvent");
    awaitGone("MsgBoxGetRandomEvent");
    const int64_t cash = HandlerRole::getInstance()->getCash();
    ASSERT_TRUE(tap("m_Panel1/m_BtnBuy1"));
    // The confirmation is optional here: the test goes on whether or not the game asks before
    // spending.
    if (await("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    wait(6);
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - 210);

    // The cash cell of the recruit screen marks the sale with its time left, the gold cell does not; the mark goes
    // when the server ends the sale.
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::BuyCardNHero));
    wait(1.5f);
    const std::string cashMark = "m_PanelGameMall/m_List/PanelShopItem[2]/m_Picture2";
    ASSERT_TRUE(isShown(cashMark));
    // The sale was set to run an hour and some seconds have passed, so the time left starts with
    // 59 minutes.
    expect(cashMark + "/m_RichLabel", "59:");
    EXPECT_FALSE(isShown("m_PanelGameMall/m_List/PanelShopItem[0]/m_Picture2"));
    // A value of 0 ends the sale although its end time is still ahead, so the mark goes by the
    // server's word and not by the clock.
    sale.value = 0;
    runQuietly(sale);
    wait(1.5f);
    EXPECT_FALSE(isShown(cashMark));
}

TEST_F(QuestsJourney, ASaleThatRunsOutWhileItsPriceShowsGivesTheFullPriceBackOnTime) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    ASSERT_TRUE(tap("m_PanelGameMall/m_List/PanelShopItem[2]/m_BtnPurchase0"));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    constexpr int64_t kSaleSeconds = 3;
    // The quiet run keeps the announcement box from covering the price. The waits add up to 5.5
    // seconds, well past the 3 that the sale lasts.
    runQuietly(
        randomEvent({.kind = SandboxRandomEvent::CardDraws, .value = 1, .discount = 70, .seconds = kSaleSeconds}));
    wait(1);
    expect("m_Panel1/m_BtnBuy1", "210");
    // The sale's own end, with nothing more from the server, is heard once and stops the count.
    wait(kSaleSeconds + 1.5f);
    expect("m_Panel1/m_BtnBuy1", "300");
    EXPECT_EQ(HandlerAssistant::getInstance()->getRandomEventType(), ERandomEventType::RANDOM_EVENT_NONE);
}

TEST_F(QuestsJourney, ASaleOnTheGambleBoardIsChargedAsTheBoardShowsIt) {
    ASSERT_TRUE(launch());
    runQuietly(randomEvent({.kind = SandboxRandomEvent::Gamble, .value = 1, .discount = 70}));
    ASSERT_TRUE(goToHubTab(*this, ActivityHubRules::TAB_ID::TAB_GAMBLE, "m_PanelGamble/m_BtnGamble0"));
    // 70 is the price at 70 percent, so the full price is 100. The balance below must fall by this
    // shown price.
    expect("m_PanelGamble/m_BtnMoney", "70");
    shot("sale");
    const int64_t cash = HandlerRole::getInstance()->getCash();
    tap("m_PanelGamble/m_BtnSpin");
    if (await("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the spin", [&] { return !server().received<MsgRunGambleReq>().empty(); }, 2));
    // The first landing pays 20 cash back.
    playOut(15);
    // The spin costs 70 and pays 20 back, which leaves the player 50 down.
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - 70 + 20);
}

TEST_F(QuestsJourney, TheRechargeEventsTipShowsOnTheStoresRewardPanelWhileItRuns) {
    ASSERT_TRUE(launch());
    runQuietly(randomEvent({.kind = SandboxRandomEvent::Recharge, .value = 2, .discount = 20}));
    wait(0.5f);
    ASSERT_TRUE(open(ScreenId::Mall));
    ASSERT_TRUE(await("m_LblRandEventDesc"));
    expect("m_LblRandEventDesc", "20% more");
    shot("recharge bonus");
    // The label's text and the button rise to the top, and the tip stands under the text.
    const IWindow* panel = driver().find("PanelFirstRechargeReward");
    // The cast is needed for getTextSize(), and the assertion below also catches a control of
    // another type, since the cast then gives null.
    auto* label = dynamic_cast<RichLabel*>(driver().find("PanelFirstRechargeReward/m_LblFirstRechargeReward"));
    const IWindow* button = driver().find("PanelFirstRechargeReward/m_BtnGetAward");
    const IWindow* tip = driver().find("PanelFirstRechargeReward/m_LblRandEventDesc");
    ASSERT_TRUE(panel && label && button && tip);
    const float textHeight = label->getTextSize().y;
    // The label centres its text, so it is moved until the text's top stands at 3. For example, a
    // label 60 high with text 20 high goes to (20 - 60) / 2 + 3 = -17; its text starts 20 lower,
    // at 3.
    EXPECT_FLOAT_EQ(label->getPosition().y, (textHeight - label->getSize().y) * 0.5F + 3);
    EXPECT_FLOAT_EQ(button->getPosition().y, 3);
    EXPECT_FLOAT_EQ(tip->getPosition().y, textHeight);

    // A recharge while it runs brings the bonus too.
    const int64_t cash = HandlerRole::getInstance()->getCash();
    ASSERT_TRUE(deliverRecharge(sandbox(), "gem_300"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    tap("MsgBoxCommon/m_BtnOk");
    wait(1);
    // The pack gives 300 and the event adds 20 percent of that, 60, for 360 in all.
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash + 300 + 60);

    // Once it is over the tip goes, the label returns to the panel's corner and the button stands mid-height. The
    // client counts the server's clock in whole seconds from the ping it last had answered, so the end may reach it
    // a second late.
    runQuietly(randomEvent({.kind = SandboxRandomEvent::Recharge, .value = 2, .discount = 20, .seconds = 0}));
    ASSERT_TRUE(awaitGone("PanelFirstRechargeReward/m_LblRandEventDesc"));
    ASSERT_TRUE(await("PanelFirstRechargeReward/m_BtnGetAward"));
    // The label and button found earlier are read again, so the panel has to rearrange its
    // controls in place when the event ends, not build new ones.
    EXPECT_EQ(label->getPosition(), (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(button->getPosition().y, (panel->getSize().y - button->getSize().y) * 0.5F);
}

TEST_F(QuestsJourney, AVipSeesOnlyTheFirstRechargeGiftWhoseHeroOpensInDetail) {
    ASSERT_TRUE(launch());
    // Only the client's role is made a VIP, and before the box opens, because the box's contents
    // are checked right after it appears.
    HandlerRole::getInstance()->setVip(true);
    ASSERT_TRUE(tap("m_BtnFirstReserve"));
    ASSERT_TRUE(await("MsgBoxFirstReserve/m_PanelSP"));
    EXPECT_FALSE(isShown("MsgBoxFirstReserve/m_TabBar"));
    EXPECT_FALSE(isShown("MsgBoxFirstReserve/m_PanelBAS"));
    // The gift of the first recharge is a hero: its face has the frame.
    EXPECT_TRUE(isShown("MsgBoxFirstReserve/m_PanelSP/m_Picframe"));
    shot("gift");
    ASSERT_TRUE(tap("MsgBoxFirstReserve/m_PanelSP/m_BtnFirstCard"));
    ASSERT_TRUE(await("MsgBoxHeroView"));
    // Going back closes the hero's view alone and returns to the gift box, while the gift's own
    // button below leads to the store and closes the box.
    back();
    awaitGone("MsgBoxHeroView");
    ASSERT_TRUE(isShown("MsgBoxFirstReserve"));
    tap("MsgBoxFirstReserve/m_PanelSP/m_BtnSP");
    ASSERT_TRUE(awaitScreen(ScreenId::Mall));
    EXPECT_FALSE(isShown("MsgBoxFirstReserve"));
}

TEST_F(QuestsJourney, AnInvitationThatFailsKeepsItsAddressAndASentOneEmptiesAndClosesTheBox) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Mall));
    tap("m_BtnEarnCoin");
    ASSERT_TRUE(await("MsgBoxOffer"));
    tap("MsgBoxOffer/m_BtnSending");
    ASSERT_TRUE(await("MsgBoxSendingIo"));
    tap("MsgBoxSendingIo/m_EditBox");
    driver().type("friend@example.com");
    // Looks the box's field up afresh and gives null when it is not there, so it is asserted
    // before its text is read.
    const auto address = [this] { return driver().find("MsgBoxSendingIo/m_EditBox"); };

    // The desktop has no invitation service: it refuses, and the box keeps what was typed.
    tap("MsgBoxSendingIo/m_BtnSend");
    ASSERT_TRUE(await("MsgBoxCommon"));
    expect("MsgBoxCommon", "could not be sent");
    tap("MsgBoxCommon/m_BtnOk");
    awaitGone("MsgBoxCommon");
    ASSERT_TRUE(address());
    EXPECT_EQ(static_cast<const EditBox*>(address())->getContentText(), "friend@example.com");

    // The spy starts after the refused attempt, so its count of one covers only the second
    // sending. The test then answers in the host's place.
    const HostSpy host;
    tap("MsgBoxSendingIo/m_BtnSend");
    wait(0.1f);
    ASSERT_EQ(host.received<MsgLocSendingIoRequest>().size(), 1U);
    MsgLocSendingIoResponse sent;
    sent.result = MsgLocSendingIoResponse::Result::Sent;
    HostSpy::say(sent);
    ASSERT_TRUE(await("MsgBoxCommon"));
    expect("MsgBoxCommon", "on its way");
    tap("MsgBoxCommon/m_BtnOk");
    awaitGone("MsgBoxSendingIo");
    // The box object outlives its closing, so text left in it would show up the next time it is
    // opened.
    EXPECT_TRUE(MsgBoxSendingIo::getInstance()->find<EditBox>("m_EditBox")->getContentText().empty());
    EXPECT_TRUE(isShown("MsgBoxOffer"));
}

TEST_F(QuestsJourney, ExploringTheCampaignMovesItsTaskUntilItIsClaimed) {
    // An ASSERT in here leaves only the lambda, not the test; the checks after each call are what
    // notice an exploration that stopped early.
    const auto explore = [this] {
        // Area 2 of map 1, which the veteran has won.
        ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::Campaign, "1020"));
        ASSERT_TRUE(awaitScreen(ScreenId::Map));
        tap("m_BtnSearch");
        await("MsgBoxReward");
        dismissNotices();
        // The area's box, then the map.
        back();
        wait(0.5f);
        back();
        ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    };
    // At 1/3 and 2/3 the task keeps the third row. Once claimable it moves to the first, so the
    // checks after the last exploration use index 0.
    constexpr const char* kCampaignLine = "PanelAssistantItem[2]";
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTasks());
    expect(std::string(kCampaignLine) + "/m_LblName", "Campaign explorer");
    expect(std::string(kCampaignLine) + "/m_LblCount", "1/3");
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));

    explore();
    ASSERT_TRUE(openTasks());
    expect(std::string(kCampaignLine) + "/m_LblName", "Campaign explorer");
    expect(std::string(kCampaignLine) + "/m_LblCount", "2/3");
    EXPECT_TRUE(isShown(std::string(kCampaignLine) + "/m_BtnGo"));
    shot("advanced");
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));

    // A refused exploration counts nothing, and the map is usable afterwards.
    server().refuseOnce<MsgSearchMapArea, MsgSearchMapAreaRes>(MsgSearchMapAreaRes::Result::Failed);
    explore();
    EXPECT_EQ(tasks().getDailyTaskInfo(0)->m_sProgress, 2);
    explore();

    ASSERT_TRUE(openTasks());
    // Claimable, it leads the list.
    expect("PanelAssistantItem[0]/m_LblName", "Campaign explorer");
    expect("PanelAssistantItem[0]/m_LblCount", "3/3");
    shot("claimable");
    tap("PanelAssistantItem[0]/m_BtnClaim");
    await("MsgBoxReward");
    expect("MsgBoxReward", "You got 2 scroll shades");
    tap("MsgBoxReward");
    expect("MsgBoxReward", "X50");
    tap("MsgBoxReward");
    wait(1);
    // Task 0 is the campaign's, the same one whose progress was read above; its claim gives 2
    // shades and 50 experience.
    EXPECT_EQ(tasks().getClaimed(), (std::vector<E_DailyTaskType>{0, 6}));
    EXPECT_EQ(fragments(), 2);
}

} // namespace
} // namespace qf
