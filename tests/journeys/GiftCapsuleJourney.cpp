/*
 * Plays the capsule tab of the activity hub as a player would: buying keys for cash, exchanging
 * points for them, opening capsules, and failing at a purchase or an opening. The tests tap
 * controls by path, then compare what the sandbox server received, what the handlers hold and what
 * the screen shows. Buying and exchanging share one MsgBoxExchange, so a use of one kind must not
 * disturb the other. Keys, points and capsules run on from step to step within a test, so an
 * inserted step can shift the figures after it.
 */
#include "base/TimeUtil.h"
#include "game/activity/model/HandlerCapsule.h"
#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/activity/view/MsgBoxExchange.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/RichLabel.h"
#include "protocol/messages/Capsule.h"
#include "protocol/messages/PeachHouse.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/Session.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/RecordingPrompts.h"

namespace qf {
namespace {

class GiftCapsuleJourney : public JourneyTest {
protected:
    static HandlerCapsule& capsules() { return *HandlerCapsule::getInstance(); }

    // Skips the move to the tab if the launch fails. `ready` is the path of a control on that tab.
    // Failure comes back as false, so callers wrap the call in ASSERT_TRUE.
    bool openTab(ActivityHubRules::TAB_ID tab, std::string_view ready) {
        return launch() && goToHubTab(*this, tab, ready);
    }

    // Answers Yes to a question that may or may not be there. It looks once without waiting, so
    // the caller must first give the box time to appear.
    void confirmIfAsked() {
        if (isShown("MsgBoxCommon/m_BtnYes"))
            tap("MsgBoxCommon/m_BtnYes");
        wait(0.5f);
    }
};

TEST_F(GiftCapsuleJourney, KeysBoughtAtADiscountAndForPointsOpenCapsules) {
    ASSERT_TRUE(openTab(ActivityHubRules::TAB_ID::TAB_CAPSULE, "m_PanelCapsule/m_BtnOpen"));
    expect("m_PanelCapsule/m_RLBoxCount", "Capsules left: 80");
    expect("m_PanelCapsule/m_LblNeedCount", "95/10");
    expect("m_PanelCapsule/m_LblGetCount", "2");
    EXPECT_EQ(server().received<MsgMazeTreasurePreViewReq>().size(), 1U);
    // Each line of the rules is as tall as its text, one line of it or several.
    const auto& lines = driver().find("m_PanelCapsule/m_ListDes")->getChildren();
    // An empty list would pass the loop below without a single check.
    ASSERT_FALSE(lines.empty());
    for (IWindow* line : lines) {
        auto* text = static_cast<RichLabel*>(line->findChildById("m_RLDes"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(line->getSize().y, text->getTextSize().y) << text->getShownText();
    }
    shot("capsules");

    // Two keys at 80 percent of 100, the third at the full price.
    const int64_t cash = HandlerRole::getInstance()->getCash();
    tap("m_PanelCapsule/m_BtnCapGet");
    ASSERT_TRUE(await("MsgBoxExchange/m_BtnBuy"));
    MsgBoxExchange& box = *MsgBoxExchange::getInstance();
    EXPECT_EQ(box.getCost(), 80);
    EXPECT_TRUE(isShown("MsgBoxExchange/m_PicLine"));
    tap("MsgBoxExchange/m_BtnAdd");
    tap("MsgBoxExchange/m_BtnAdd");
    EXPECT_EQ(box.getCount(), 3);
    EXPECT_EQ(box.getCost(), 260);
    shot("buy_keys");
    // The purchase is always confirmed; the cash check may ask again.
    tap("MsgBoxExchange/m_BtnBuy");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    confirmIfAsked();
    ASSERT_EQ(server().received<MsgMazeTreasureBuyKeyReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgMazeTreasureBuyKeyReq>()[0].keyCount, 3);
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - 260);
    EXPECT_EQ(capsules().getMainInfo().keys, 5);
    // Counts keys, not purchases: one request for 3 keys gives 3.
    EXPECT_EQ(capsules().getBuyCountTodayCount(), 3);
    dismissNotices();
    expect("m_PanelCapsule/m_LblGetCount", "5");

    // Points for keys: the box offers as many as the points cover, and refuses one more.
    tap("m_PanelCapsule/m_BtnCapChange");
    ASSERT_TRUE(await("MsgBoxExchange/m_BtnExchange"));
    // 95 points at 10 a key cover 9 keys, with 5 points over.
    EXPECT_EQ(box.getCount(), 9);
    tap("MsgBoxExchange/m_BtnAdd");
    // Ten keys need 100 points and 95 are held, so the client itself refuses and no request
    // leaves.
    tap("MsgBoxExchange/m_BtnExchange");
    wait(0.5f);
    EXPECT_TRUE(server().received<MsgMazeTreasureExchangeKeyReq>().empty());
    expect("MsgBoxReward", "You need 100 points for that.");
    dismissNotices();
    {
        // The notice stands in place, without sliding in.
        Prompts& boxes = Prompts::get();
        RecordingPrompts recorded;
        Prompts::connect(&recorded);
        tap("MsgBoxExchange/m_BtnExchange");
        Prompts::connect(&boxes);
        ASSERT_EQ(recorded.optionsOf.size(), 1U);
        EXPECT_FALSE(recorded.optionsOf[0].slideIn || recorded.optionsOf[0].keepDoubles);
    }
    // Back to 9 keys, which the points cover: 5 + 9 = 14 keys, and 95 - 90 = 5 points left.
    tap("MsgBoxExchange/m_BtnReduce");
    shot("exchange_keys");
    tap("MsgBoxExchange/m_BtnExchange");
    wait(0.5f);
    dismissNotices();
    EXPECT_EQ(capsules().getMainInfo().keys, 14);
    expect("m_PanelCapsule/m_LblNeedCount", "5/10");

    // The opening takes every key, and shows each capsule's card.
    tap("m_PanelCapsule/m_BtnOpen");
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "Dawn Knight");
    wait(1); // for the box to open
    shot("opened");
    dismissNotices();
    EXPECT_EQ(capsules().getMainInfo().keys, 0);
    // 14 keys open 14 capsules: 80 - 14 = 66.
    expect("m_PanelCapsule/m_RLBoxCount", "Capsules left: 66");
    EXPECT_FALSE(driver().find("m_PanelCapsule/m_BtnOpen")->isEnabled());
}

TEST_F(GiftCapsuleJourney, KeysExchangedWhileTheBuyingBoxIsOpenLeaveItBuying) {
    ASSERT_TRUE(openTab(ActivityHubRules::TAB_ID::TAB_CAPSULE, "m_PanelCapsule/m_BtnOpen"));
    tap("m_PanelCapsule/m_BtnCapGet");
    ASSERT_TRUE(await("MsgBoxExchange/m_BtnBuy"));
    MsgBoxExchange& box = *MsgBoxExchange::getInstance();
    tap("MsgBoxExchange/m_BtnAdd");
    ASSERT_EQ(box.getCost(), 160);
    // The answer to an exchange made just before comes while the player is buying.
    MsgMazeTreasureExchangeKeyRes exchanged;
    // Nothing in this test asked for the answer, so it arrives while the shared box is in its
    // buying mode. If handling it reset the box, the count of 2 and the cost of 2 x 80 = 160 would
    // not survive.
    exchanged.keys = 3;
    server().push(exchanged);
    wait(0.5f);
    EXPECT_TRUE(isShown("MsgBoxExchange/m_BtnBuy"));
    EXPECT_FALSE(isShown("MsgBoxExchange/m_BtnExchange"));
    EXPECT_EQ(box.getCount(), 2);
    EXPECT_EQ(box.getCost(), 160);
    dismissNotices();
    tap("MsgBoxExchange/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxExchange"));
    // Opened for points, it offers what the points now cover.
    tap("m_PanelCapsule/m_BtnCapChange");
    ASSERT_TRUE(await("MsgBoxExchange/m_BtnExchange"));
    // Compared with the handler's own figure, so the check holds whatever points the pushed answer
    // left.
    EXPECT_EQ(box.getCount(), capsules().getExchangeMaxCount());
}

TEST_F(GiftCapsuleJourney, ADeclinedOrUnaffordablePurchaseSendsNothing) {
    // The launch and the move to the tab are separate here, unlike in openTab, because the answer
    // below must be replaced before the tab is opened.
    ASSERT_TRUE(launch());
    // Keys cost more than the player holds.
    server().replace([](Session& session, const MsgMazeTreasureMainReq&) {
        MsgMazeTreasureMain main;
        main.startTime = TimeUtil::getNowTimeStamp() - 60;
        main.endTime = TimeUtil::getNowTimeStamp() + 3600;
        main.pointsPerKey = 10;
        main.unused1 = 10'000'000;
        main.openedCount = 0;
        main.openLimit = 10;
        main.points = 0;
        main.keys = 0;
        main.buyDiscount = 100;
        session.send(main);
    });
    ASSERT_TRUE(goToHubTab(*this, ActivityHubRules::TAB_ID::TAB_CAPSULE, "m_PanelCapsule/m_BtnCapGet"));
    wait(0.5f);
    tap("m_PanelCapsule/m_BtnCapGet");
    ASSERT_TRUE(await("MsgBoxExchange/m_BtnBuy"));

    // No, or the close button, keeps the box as it was.
    for (const char* answer : {"MsgBoxCommon/m_BtnNo", "MsgBoxCommon/m_BtnClose"}) {
        SCOPED_TRACE(answer);
        tap("MsgBoxExchange/m_BtnBuy");
        ASSERT_TRUE(await(answer));
        EXPECT_TRUE(isShown("MsgBoxCommon/m_BtnYes"));
        tap(answer);
        wait(0.5f);
        // The next round, and the Yes after the loop, tap this same button, so the box has to
        // survive both answers.
        EXPECT_TRUE(isShown("MsgBoxExchange/m_BtnBuy"));
    }

    // Yes meets the cash check, which refuses: the box closes and nothing is sent.
    tap("MsgBoxExchange/m_BtnBuy");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    back();
    wait(0.5f);
    // Checked once at the end, so it covers all three answers: No, the close button and Yes.
    EXPECT_TRUE(server().received<MsgMazeTreasureBuyKeyReq>().empty());
    EXPECT_FALSE(isShown("MsgBoxExchange"));
    EXPECT_TRUE(isShown("m_PanelCapsule/m_BtnCapGet"));
}

TEST_F(GiftCapsuleJourney, ARefusedOpeningChangesAndShowsNothingAndTheTabStaysUsable) {
    ASSERT_TRUE(openTab(ActivityHubRules::TAB_ID::TAB_CAPSULE, "m_PanelCapsule/m_BtnOpen"));
    server().refuseOnce<MsgMazeTreasureOpenReq, MsgMazeTreasureOpenRes>(PlainResult::Failed);
    tap("m_PanelCapsule/m_BtnOpen");
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxReward"));
    // The 2 keys are still held: a refused opening must not cost them.
    EXPECT_EQ(capsules().getMainInfo().keys, 2);
    // The tab is not reopened in between, so a button left disabled by the refusal would fail
    // here.
    tap("m_PanelCapsule/m_BtnOpen");
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "Dawn Knight"); // the first of the two capsules' cards
    dismissNotices();
    EXPECT_EQ(capsules().getMainInfo().keys, 0);
    tap("m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
}

} // namespace
} // namespace qf
