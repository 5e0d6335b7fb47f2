#include "base/events/Subscriptions.h"
#include "game/activity/model/HandlerActivity.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/core/IWindow.h"
#include "gui/style/PieceInfo.h"
#include "hosts/desktop/DesktopApp.h"
#include "net/local/StoreMessages.h"
#include "platform/system/ISystemUtil.h"
#include "protocol/messages/Trader.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Recharge.h"
#include "tests/journeys/LayoutChecks.h"
#include "tests/journeys/LoginJourney.h"

namespace qf {
namespace {

// The sandbox's trader: favour 90 of the first level's 100, and three orders: 6101 (0 of 2 bought), the festival
// order 6102 (1 of 1) and 6103 (0 of 3). He stands at his second stage.
constexpr const char* kFirstOrder = "MsgBoxTrader/PanelTraderItem[0]";
constexpr const char* kSoldOrder = "MsgBoxTrader/PanelTraderItem[1]";

using Result = MsgLocChargeResponse::Result;

class TraderJourney : public LoginJourney {
protected:
    bool openTrader() { return await("m_BtnTrader") && tap("m_BtnTrader") && await(kFirstOrder) && (wait(1), true); }
    std::string in(std::string_view item, std::string_view control) const {
        return std::string(item) + "/" + std::string(control);
    }
    /// Counts the purchases that reach the host.
    void countPurchases() {
        callerEvents.listen(*ISystemUtil::getInstance(), ISystemUtilEvent::SEND_MESSAGE,
                            [this](const ISystemUtilEvent& sent) {
                                if (sent.msgId == MsgLocChargeRequest::ID)
                                    ++purchases;
                            });
    }

    IEventDispatcher caller;
    Subscriptions callerEvents{caller};
    int purchases = 0;
};

TEST_F(TraderJourney, AnOrderBoughtRaisesTheFavourThroughTheNextLevel) {
    ASSERT_TRUE(launch());
    countPurchases();
    ASSERT_TRUE(await("m_BtnTrader"));
    wait(1);
    const auto* trader = dynamic_cast<Picture*>(driver().find("m_BtnTrader/m_PicIcon"));
    ASSERT_NE(trader, nullptr);
    EXPECT_EQ(trader->getPieceInfo()->getId(), "bs_mysterious_shop_02") << "the lobby shows the trader's stage";
    ASSERT_TRUE(openTrader());
    expect("MsgBoxTrader/m_PanelProgress/m_LblPercent", "Wary");
    expect("MsgBoxTrader/m_PanelProgress/m_LblProgress", "90/100");
    expect(in(kFirstOrder, "m_LblRebate"), "2.50");
    expect(in(kFirstOrder, "m_LblPurchase"), "Bought 0 of 2");
    expect(in(kFirstOrder, "m_BtnBuy"), "$ 1.99");
    // The festival runs and the first order is still to come: favour counts six times.
    expect(in(kFirstOrder, "m_LbDesc"), "x6");
    expect(in(kFirstOrder, "m_List/PanelTraderRewardItem[1]/m_LblMultiple"), "x6");
    EXPECT_TRUE(isShown("MsgBoxTrader/m_PanelProgress/m_Panel0"));
    EXPECT_FALSE(driver().find(in(kSoldOrder, "m_BtnBuy"))->isEnabled()) << "bought as often as allowed";
    shot("orders");

    app().host().answerPurchasesWith({Result::Delivered, ""});
    tap(in(kFirstOrder, "m_BtnBuy"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    tap("MsgBoxCommon/m_BtnOk");
    EXPECT_EQ(purchases, 1);
    const size_t asked = server().received<MsgMysteryInfoReq>().size();
    const auto cardsOf101 = [this] {
        return std::ranges::count(playerOf(sandbox()).cards, 101, &SC_CARDINFO::cardDefId);
    };
    const auto cardsBefore = cardsOf101();
    ASSERT_TRUE(deliverRecharge(sandbox(), "6101"));
    EXPECT_EQ(cardsOf101(), cardsBefore + 1) << "the order's card";
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    tap("MsgBoxCommon/m_BtnOk");
    // Favour 20 counts six times: the bar fills to the end of the first level, starts again on the second and fills
    // to 210; the labels wait.
    ASSERT_TRUE(awaitGone("MsgBoxTrader/m_PanelProgress/m_LblPercent"));
    EXPECT_EQ(server().received<MsgMysteryInfoReq>().size(), asked + 1);
    ASSERT_TRUE(await("MsgBoxTrader/m_PanelProgress/m_LblPercent"));
    expect("MsgBoxTrader/m_PanelProgress/m_LblPercent", "Friendly");
    expect("MsgBoxTrader/m_PanelProgress/m_LblProgress", "210/300");
    expect(in(kFirstOrder, "m_LblPurchase"), "Bought 1 of 2");
    expect(in(kFirstOrder, "m_LbDesc"), "Festival: favour x2");
}

TEST_F(TraderJourney, ADeclinedPurchaseAndAVanishedProductLeaveTheBoxUsable) {
    ASSERT_TRUE(launch());
    countPurchases();
    ASSERT_TRUE(openTrader());
    app().host().answerPurchasesWith({Result::Failed, "declined"});
    tap(in(kFirstOrder, "m_BtnBuy"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    expect("MsgBoxCommon", "declined");
    tap("MsgBoxCommon/m_BtnOk");
    wait(0.5f);
    expect(in(kFirstOrder, "m_LblPurchase"), "Bought 0 of 2");

    // The server now offers a product that the store does not list in place of the first: the row empties and
    // cannot buy it.
    server().once([](Session& session, const MsgMysteryInfoReq&) {
        MsgMysteryInfoRes answer;
        answer.favor = 90;
        answer.orders = {{.orderId = 6199, .bonusText = "0,MSGBOX_TRADER_ITEM_C_GEMS_#0:5"}, {.orderId = 6103}};
        answer.additions = {{.bought = 0, .limit = 2}, {.bought = 0, .limit = 3}};
        session.send(answer);
    });
    HandlerActivity::getInstance()->requestTraderSummary();
    wait(1);
    EXPECT_FALSE(driver().find(in(kFirstOrder, "m_BtnBuy"))->isEnabled());
    EXPECT_FALSE(isShown(in(kFirstOrder, "m_List/PanelTraderRewardItem")));
    EXPECT_EQ(driver().text(in(kFirstOrder, "m_LblPurchase")), "");
    EXPECT_FALSE(isShown("MsgBoxTrader/PanelTraderItem[2]"));
    tap(in(kSoldOrder, "m_BtnBuy"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    tap("MsgBoxCommon/m_BtnOk");
    EXPECT_EQ(purchases, 2);
}

// The favour seen last outlasts a restart for the same player, whose favour gained meanwhile fills the bar as the box
// opens; a restart into another account shows that player's favour settled, as a first look does.
TEST_F(TraderJourney, TheFavourSeenLastOutlastsARestartForTheSamePlayerOnly) {
    constexpr const char* kLevel = "MsgBoxTrader/m_PanelProgress/m_LblPercent";
    int32_t favor = 0;
    for (const bool anotherAccount : {false, true}) {
        SCOPED_TRACE(anotherAccount ? "another account" : "the same account");
        ASSERT_TRUE(launch());
        favor = 90;
        server().replace([&favor](Session& session, const MsgMysteryInfoReq&) {
            MsgMysteryInfoRes answer;
            answer.favor = favor;
            answer.orders = {{.orderId = 6101, .bonusText = "0,MSGBOX_TRADER_ITEM_C_GEMS_#0:120"}};
            answer.additions = {{.bought = 0, .limit = 2}};
            session.send(answer);
        });
        HandlerActivity::getInstance()->requestTraderSummary();
        ASSERT_TRUE(openTrader());
        expect("MsgBoxTrader/m_PanelProgress/m_LblProgress", "90/100");
        tap("MsgBoxTrader/m_BtnClose");
        ASSERT_TRUE(awaitGone("MsgBoxTrader"));

        favor = 150;
        if (anotherAccount)
            admitAsAnotherAccount();
        IApplication::getInstance()->restartGame({});
        ASSERT_TRUE(awaitGame());
        ASSERT_TRUE(await("m_BtnTrader") && tap("m_BtnTrader") && await(kFirstOrder));
        // The bar fills with its labels hidden, and shows them once it has settled.
        EXPECT_EQ(isShown(kLevel), anotherAccount);
        shot(anotherAccount ? "another account's favour" : "favour grown since the last look");
        ASSERT_TRUE(await(kLevel));
        expect("MsgBoxTrader/m_PanelProgress/m_LblProgress", "150/300");
        quit();
    }
}

struct TraderShape {
    const char* name;
    PixelSize size;
};

class TraderShapesJourney : public TraderJourney, public testing::WithParamInterface<TraderShape> {
protected:
    TraderShapesJourney() { deviceSize = GetParam().size; }

    /// What the layout checks find in the box with each order's list resting at `offset` from its end, as a finger
    /// leaves it: at the end, or a little short of it, where the last row shows all but a sliver.
    std::set<std::string> faultsWithTheListsAt(float offset) {
        for (int order = 0;; ++order) {
            auto* list = dynamic_cast<ScrollContainer*>(driver().find(in(orderAt(order), "m_List")));
            if (!list)
                break;
            list->setScrollPosition(0, std::max(list->getMaxScrollPosition().y - offset, 0.0f), 0);
        }
        driver().wait(0.1f);
        std::set<std::string> faults;
        std::ranges::copy(layout_checks::findAll(), std::inserter(faults, faults.end()));
        return faults;
    }
    /// Where the lists start, their signs of more show.
    static constexpr float kAtTheStart = 1000;
    static std::string orderAt(int order) { return "MsgBoxTrader/PanelTraderItem[" + std::to_string(order) + "]"; }
};

// Four orders whose contents fill their lists: the last line a favour's, an experience's, or none that scrolls.
TEST_P(TraderShapesJourney, OrdersThatFillTheirListsShowTheirLinesWholeWhereverTheListsRest) {
    ASSERT_TRUE(start());
    server().once([](Session& session, const MsgMysteryInfoReq&) {
        MsgMysteryInfoRes answer;
        answer.favor = 90;
        answer.orders = {
            {.orderId = 6101, .bonusText = "0,MSGBOX_TRADER_ITEM_C_GEMS_#0:120|1,32_0_20|1,2_101_1"},
            {.orderId = 6102, .bonusText = "0,MSGBOX_TRADER_ITEM_C_GEMS_#0:300|1,32_0_50|1,0_0_20000|1,9_102_10"},
            {.orderId = 6103, .bonusText = "1,4_0_500|1,1_0_20000|1,3_0_50|1,5_0_5|1,0_0_900|1,1_0_300|1,3_0_7"},
            {.orderId = 6101, .bonusText = "0,MSGBOX_TRADER_ITEM_C_GEMS_#0:60|1,4_0_500|1,32_0_20|1,1_0_100|1,3_0_5"}};
        answer.additions = {
            {.bought = 0, .limit = 2}, {.bought = 0, .limit = 1}, {.bought = 0, .limit = 3}, {.bought = 0, .limit = 2}};
        session.send(answer);
    });
    ASSERT_TRUE(awaitGame());
    ASSERT_TRUE(openTrader());
    ASSERT_TRUE(isShown(orderAt(3)));
    shot("four orders");
    for (const float offset : {0.0f, 2.0f, 3.0f, 4.0f}) {
        SCOPED_TRACE(testing::Message() << offset << " short of the lists' ends");
        EXPECT_THAT(faultsWithTheListsAt(offset), testing::IsEmpty());
    }
    shot("four orders at their ends");

    // Three orders stand in one centred row: a finger that holds it pulled sideways, past its start, sees it as it
    // settles.
    HandlerActivity::getInstance()->requestTraderSummary();
    wait(1);
    ASSERT_FALSE(isShown(orderAt(3)));
    EXPECT_THAT(faultsWithTheListsAt(kAtTheStart), testing::IsEmpty());
    constexpr float kPull = 35;
    ASSERT_TRUE(driver().press("MsgBoxTrader/m_ListOrder"));
    driver().moveBy(kPull, 0, 0.3f);
    driver().moveBy(0, 0, 0.5f);
    EXPECT_THAT(layout_checks::findAll(), testing::IsEmpty());
    driver().release();
    wait(1);
}

INSTANTIATE_TEST_SUITE_P(, TraderShapesJourney,
                         testing::Values(TraderShape{"4x3", {1024, 768}}, TraderShape{"16x9", {1138, 640}},
                                         TraderShape{"19_5x9", {2340, 1080}}),
                         [](const testing::TestParamInfo<TraderShape>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qf
