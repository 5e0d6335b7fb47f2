#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/activity/view/MsgBoxGiftCompoundList.h"
#include "game/activity/view/MsgBoxGiftExchange.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/PeachHouse.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/GiftCoupon.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

constexpr std::string_view kFirstSealCount = "m_PanelGiftCoupon/m_BtnGift_1/m_RichLabel";
constexpr std::string_view kFirstBoxCount = "m_PanelGiftBox/m_BtnGiftBox_1/m_RichLabel";

class GiftBoxJourney : public JourneyTest {
protected:
    static HandlerGiftCoupon& gifts() { return *HandlerGiftCoupon::getInstance(); }
    GiftCouponState& event() { return playerOf(sandbox()).state<GiftCouponState>(); }

    bool openTab() {
        return goToHubTab(*this, ActivityHubRules::TAB_ID::TAB_GIFT_COUPON, "m_PanelGiftCoupon/m_BtnGiftShop");
    }

    /// The first seal's box, and from there the compound list at the box that the seal goes into.
    bool composeFromFirstSeal() {
        tap("m_PanelGiftCoupon/m_BtnGift_1");
        if (!await("MsgBoxGiftBox/m_BtnComposeBox"))
            return false;
        tap("MsgBoxGiftBox/m_BtnComposeBox");
        wait(0.5f);
        return await("MsgBoxGiftCompoundList/m_BtnConfirm");
    }

    void typeCount(std::string_view box, std::string_view digits) {
        tap(std::string(box) + "/m_EBExchangeCount");
        for (int erased = 0; erased < GiftCountInput::kMaxDigits; ++erased)
            driver().type("\b");
        driver().type(digits);
        wait(0.2f);
    }

    /// A count, which `expect` would also find inside a larger one.
    void expectCount(std::string_view path, std::string_view count) { EXPECT_EQ(driver().text(path), count) << path; }
};

TEST_F(GiftBoxJourney, SealsAreExchangedAndComposedIntoBoxesThatOpen) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTab());
    expectCount(kFirstSealCount, "12");
    expectCount(kFirstBoxCount, "2");
    expectCount("m_PanelGiftCoupon/m_LblScores", "340");
    shot("tab");

    // Three of the twelve first seals for score and gift points.
    const int64_t points = HandlerRole::getInstance()->getBalance(money_type::PeachHouseCoin);
    tap("m_PanelGiftCoupon/m_BtnGift_1");
    ASSERT_TRUE(await("MsgBoxGiftBox/m_BtnExchange"));
    EXPECT_FALSE(isShown("MsgBoxGiftBox/m_BtnOpen"));
    shot("seal");
    tap("MsgBoxGiftBox/m_BtnExchange");
    ASSERT_TRUE(await("MsgBoxGiftExchange/m_BtnBuy"));
    EXPECT_FALSE(isShown("MsgBoxGiftBox"));
    tap("MsgBoxGiftExchange/m_BtnAdd");
    tap("MsgBoxGiftExchange/m_BtnAdd");
    EXPECT_EQ(MsgBoxGiftExchange::getInstance()->getCount(), 3);
    shot("exchange");
    tap("MsgBoxGiftExchange/m_BtnBuy");
    wait(0.5f);
    ASSERT_EQ(server().received<MsgPHUseItemReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgPHUseItemReq>()[0].itemId, 1001);
    EXPECT_EQ(server().received<MsgPHUseItemReq>()[0].count, 3);
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "3"); // the gift points that the seals brought
    dismissNotices();
    expectCount(kFirstSealCount, "9");
    expectCount("m_PanelGiftCoupon/m_LblScores", "343");
    EXPECT_EQ(HandlerRole::getInstance()->getBalance(money_type::PeachHouseCoin), points + 3);

    // Nine seals make four of the first box at two each; typing more offers only those.
    ASSERT_TRUE(composeFromFirstSeal());
    EXPECT_EQ(gifts().getSelectTypeId(), 2001);
    expect("MsgBoxGiftCompoundList/m_RLDesc", "Copper Gift Box");
    expectCount("MsgBoxGiftCompoundList/m_BtnGift_Cert_1/m_RichLabel", "2");
    EXPECT_FALSE(isShown("MsgBoxGiftCompoundList/m_BtnGift_Cert_2/m_PicIcon"));
    typeCount("MsgBoxGiftCompoundList", "9999");
    EXPECT_EQ(MsgBoxGiftCompoundList::getInstance()->getCount(), 4);
    expectCount("MsgBoxGiftCompoundList/m_BtnGift_Cert_1/m_RichLabel", "8");
    shot("compose");
    tap("MsgBoxGiftCompoundList/m_BtnConfirm");
    wait(0.5f);
    ASSERT_EQ(server().received<MsgPHExchangeGiftBoxReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgPHExchangeGiftBoxReq>()[0].giftTypeId, 2001);
    EXPECT_EQ(server().received<MsgPHExchangeGiftBoxReq>()[0].count, 4);
    EXPECT_FALSE(isShown("MsgBoxGiftCompoundList"));
    expectCount(kFirstSealCount, "1");
    expectCount(kFirstBoxCount, "6");

    // The six boxes open at once, for gold and score.
    const int64_t gold = HandlerRole::getInstance()->getGold();
    tap("m_PanelGiftBox/m_BtnGiftBox_1");
    ASSERT_TRUE(await("MsgBoxGiftBox/m_BtnOpen"));
    tap("MsgBoxGiftBox/m_BtnOpen");
    ASSERT_TRUE(await("MsgBoxGiftExchange/m_BtnBuy"));
    tap("MsgBoxGiftExchange/m_BtnReduce");
    EXPECT_EQ(MsgBoxGiftExchange::getInstance()->getCount(), 6);
    tap("MsgBoxGiftExchange/m_BtnBuy");
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "30,000");
    wait(1); // for the box to open
    shot("opened");
    dismissNotices();
    expectCount(kFirstBoxCount, "0");
    expectCount("m_PanelGiftCoupon/m_LblScores", "403");
    EXPECT_EQ(HandlerRole::getInstance()->getGold(), gold + 6 * 5000);
}

TEST_F(GiftBoxJourney, TooFewSealsAreRefusedAndTheBoxesStayUsable) {
    ASSERT_TRUE(launch());
    // One seal, where the first box takes two of it.
    event().items = {{1001, 1}, {1002, 7}, {1003, 3}};
    ASSERT_TRUE(openTab());
    ASSERT_TRUE(composeFromFirstSeal());
    EXPECT_EQ(MsgBoxGiftCompoundList::getInstance()->getCount(), 1);
    expectCount("MsgBoxGiftCompoundList/m_BtnGift_Cert_1/m_RichLabel", "2");
    tap("MsgBoxGiftCompoundList/m_BtnConfirm");
    wait(0.5f);
    expect("MsgBoxReward", "You do not have enough seals.");
    dismissNotices();
    EXPECT_TRUE(server().received<MsgPHExchangeGiftBoxReq>().empty());

    // None at all is refused too, before anything is sent.
    typeCount("MsgBoxGiftCompoundList", "0");
    tap("MsgBoxGiftCompoundList/m_BtnConfirm");
    wait(0.5f);
    expect("MsgBoxReward", "Choose how many boxes to make.");
    dismissNotices();

    // The second box needs three of the first seal and two of the second: the server refuses it this once, and the
    // counts that it sends again tell the player so.
    tap("MsgBoxGiftCompoundList/m_BtnNext");
    wait(0.5f);
    EXPECT_EQ(gifts().getSelectTypeId(), 2002);
    event().items[1001] = 3;
    HandlerGiftCoupon::requestGiftMainInfo();
    wait(0.5f);
    server().refuseOnce<MsgPHExchangeGiftBoxReq, MsgPHExchangeGiftBoxRes>(1);
    tap("MsgBoxGiftCompoundList/m_BtnConfirm");
    wait(0.5f);
    EXPECT_THAT(dismissNotices(), testing::IsEmpty());
    expectCount(kFirstSealCount, "3");

    // Asked again, it is made.
    ASSERT_TRUE(composeFromFirstSeal());
    tap("MsgBoxGiftCompoundList/m_BtnNext");
    wait(0.5f);
    tap("MsgBoxGiftCompoundList/m_BtnConfirm");
    wait(0.5f);
    expectCount(kFirstSealCount, "0");
    expectCount("m_PanelGiftBox/m_BtnGiftBox_2/m_RichLabel", "1");
    tap("m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
}

TEST_F(GiftBoxJourney, TheTabOpensTheDropListTheRulesAndTheShop) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTab());
    tap("m_PanelGiftCoupon/m_BtnDrop");
    ASSERT_TRUE(await("MsgBoxGiftDropList/PanelGiftDropItem[2]"));
    expect("MsgBoxGiftDropList/PanelGiftDropItem[0]/m_Panel_Gift_0/m_Name", "Copper Seal");
    expect("MsgBoxGiftDropList/PanelGiftDropItem[2]/m_Panel_Gift_0/m_NeedPoint", "Points: 5");
    // Five seals: the last line has one, and each seal names its two sources.
    EXPECT_FALSE(isShown("MsgBoxGiftDropList/PanelGiftDropItem[2]/m_Panel_Gift_1"));
    EXPECT_TRUE(isShown("MsgBoxGiftDropList/PanelGiftDropItem[0]/m_Panel_Gift_1/m_BtnGetFunc_1"));
    EXPECT_FALSE(isShown("MsgBoxGiftDropList/PanelGiftDropItem[0]/m_Panel_Gift_1/m_BtnGetFunc_2"));
    shot("drops");
    tap("MsgBoxGiftDropList/m_BtnReturn");
    ASSERT_TRUE(awaitGone("MsgBoxGiftDropList"));

    // The rules and, while the event runs, the shop that sells for gift points.
    tap("m_PanelGiftCoupon/m_ButtonHelp");
    ASSERT_TRUE(await("MsgBoxHelp"));
    tap("MsgBoxHelp/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxHelp"));
    tap("m_PanelGiftCoupon/m_BtnGiftShop");
    ASSERT_TRUE(await("MsgBoxPeachHouseShop/PanelPeachHouseItem"));
}

TEST_F(GiftBoxJourney, AFinishedEventClosesTheShopAndKeepsItsRankingsOpen) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTab());
    expect("m_PanelGiftCoupon/m_RLTime", "Ends in");
    EXPECT_TRUE(driver().find("m_PanelGiftCoupon/m_BtnGiftShop")->isEnabled());

    event().finish();
    HandlerGiftCoupon::requestGiftMainInfo();
    wait(1.5f);
    expect("m_PanelGiftCoupon/m_RLTime", "The event is over");
    EXPECT_FALSE(driver().find("m_PanelGiftCoupon/m_BtnGiftShop")->isEnabled());
    shot("over");

    // Boxes no longer open once the event is over: the server refuses, and the tab keeps its count.
    tap("m_PanelGiftBox/m_BtnGiftBox_1");
    ASSERT_TRUE(await("MsgBoxGiftBox/m_BtnOpen"));
    tap("MsgBoxGiftBox/m_BtnOpen");
    ASSERT_TRUE(await("MsgBoxGiftExchange/m_BtnBuy"));
    tap("MsgBoxGiftExchange/m_BtnBuy");
    wait(0.5f);
    ASSERT_EQ(server().received<MsgPHUseItemReq>().size(), 1U);
    EXPECT_THAT(dismissNotices(), testing::IsEmpty());
    expectCount(kFirstBoxCount, "2");

    // The rankings pay until their reward time ends: all three tables are asked for before the box opens.
    const size_t asked = server().received<MsgPHRankRewardCfgReq>().size();
    tap("m_PanelGiftCoupon/m_BtnRank");
    ASSERT_TRUE(await("MsgBoxGiftRankList/m_BtnGetAward"));
    wait(0.5f);
    const auto requests = server().received<MsgPHRankRewardCfgReq>();
    ASSERT_EQ(requests.size(), asked + HandlerGiftCoupon::kRankingCount);
    for (int ranking = 0; ranking < HandlerGiftCoupon::kRankingCount; ++ranking)
        EXPECT_EQ(requests[asked + ranking].board, ranking);

    // The player's place in the finished ranking is paid.
    wait(1);
    EXPECT_EQ(gifts().getRanking(gifts().selectedRankIndex).rankFlag, 0);
    tap("MsgBoxGiftRankList/m_BtnGetAward");
    wait(1);
    EXPECT_EQ(server().received<MsgPHGetRewardReq>().size(), 1U);
    EXPECT_EQ(gifts().getRanking(gifts().selectedRankIndex).rankFlag, 1);
    expect("MsgBoxGiftRankList/m_BtnGetAward", "Claimed");
    dismissNotices();
}

TEST_F(GiftBoxJourney, EnteringTheLobbyAsksForTheGiftEvent) {
    ASSERT_TRUE(launch());
    const size_t asked = server().received<MsgPeachHouseInfoReq>().size();
    EXPECT_GE(asked, 1U);
    EXPECT_EQ(gifts().isGiftCouponStart(0), 1);
    ASSERT_TRUE(open(ScreenId::Mall));
    ASSERT_TRUE(goToLobby());
    wait(0.5f);
    EXPECT_EQ(server().received<MsgPeachHouseInfoReq>().size(), asked + 1);
}

} // namespace
} // namespace qf
