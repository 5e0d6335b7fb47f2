#include "base/TimeUtil.h"
#include "game/activity/model/ActivityHubRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/HandlerFinancial.h"
#include "game/activity/view/MsgboxRechargeRebate.h"
#include "game/common/model/Prompts.h"
#include "game/gem/model/GemConfig.h"
#include "game/gem/model/HandlerGem.h"
#include "game/role/model/HandlerRole.h"
#include "gui/core/IWindow.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Fund.h"
#include "protocol/messages/Offers.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Fund.h"
#include "sandbox/server/answers/Recharge.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/Matchers.h"

#include <algorithm>

namespace qf {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using enum ActivityHubRules::TAB_ID;

constexpr int64_t kOneHour = 60 * 60;

class FundJourney : public JourneyTest {
protected:
    static int64_t cash() { return HandlerRole::getInstance()->getBalance(money_type::Cash); }

    bool openFund() { return openHubTab(*this, TAB_FINANCIAL, "m_PanelFinancial/PanelFinancialItem[3]"); }

    /// From the lobby, once its button has had the offer's state.
    bool openDailyOffer() {
        constexpr float kOfferSeconds = 1.1F;
        wait(kOfferSeconds);
        return tap("m_BtnDailyOff") && await("MsgboxDailyOff/PanelRebateAdwardItem[1]");
    }

    /// Buys what the daily offer's box holds, and agrees to its price.
    void buyDailyOffer() {
        tap("MsgboxDailyOff/m_BtnBuy");
        await("MsgBoxCommon");
        tap("MsgBoxCommon/m_BtnYes");
    }

    /// Answers the next purchase with a refusal of this fund.
    void refuseNextPurchase() {
        server().once([](Session& session, const MsgZaruvFundBuyReq& request) {
            MsgZaruvFundBuyRes answer;
            answer.fundId = request.fundId;
            answer.productId = request.productId;
            answer.result = PlainResult::Failed;
            session.send(answer);
        });
    }

    /// The fund as the client holds it.
    static MsgZaruvFundInfoRes heldFund() {
        MsgZaruvFundInfoRes fund;
        fund.fundId = HandlerFinancial::getInstance()->getFundId();
        fund.startTime = TimeUtil::getNowTimeStamp() - kOneHour;
        fund.endTime = TimeUtil::getNowTimeStamp() + kOneHour;
        fund.enabled = true;
        for (const HandlerFinancial::Product& product : HandlerFinancial::getInstance()->getProducts())
            fund.products.push_back({.productId = product.productId,
                                     .fundType = product.grade,
                                     .price = product.price,
                                     .instalments = product.instalmentCount,
                                     .instalmentAmount = product.instalmentAmount,
                                     .bonusType = static_cast<int32_t>(product.bonusKind),
                                     .bonusId = product.bonusId,
                                     .bonusCount = product.bonusCount,
                                     .claimedCount = product.claimedCount,
                                     .nextClaimTime = product.nextClaimTime});
        return fund;
    }

    /// The same, its products in the opposite order.
    static MsgZaruvFundInfoRes reversedFund() {
        MsgZaruvFundInfoRes fund = heldFund();
        std::ranges::reverse(fund.products);
        return fund;
    }
};

TEST_F(FundJourney, AFundIsBoughtAndItsFirstInstalmentClaimedAfterARefusalThatLeftTheRowAsItWas) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openFund());
    expect("PanelFinancialItem[0]/m_RLName", "Fund of grade 1");
    expect("PanelFinancialItem[0]/m_RLRebateRate", "133%");
    expect("m_PanelFinancial/m_RLPurchaseTime", "On sale for");
    EXPECT_TRUE(isShown("PanelFinancialItem[0]/m_BtnPurchase"));
    EXPECT_TRUE(isShown("PanelFinancialItem[2]/m_BtnClaim"));
    EXPECT_TRUE(isShown("PanelFinancialItem[2]/m_RLProgress"));
    shot("rows");

    // The server refuses: the box says so, and the row still offers the purchase.
    const int64_t before = cash();
    refuseNextPurchase();
    tap("PanelFinancialItem[0]/m_BtnPurchase");
    await("MsgBoxCommon");
    tap("MsgBoxCommon/m_BtnYes");
    await("MsgBoxCommon");
    expect("MsgBoxCommon", "could not be bought");
    tap("MsgBoxCommon/m_BtnOk");
    awaitGone("MsgBoxCommon");
    EXPECT_TRUE(isShown("PanelFinancialItem[0]/m_BtnPurchase"));
    EXPECT_TRUE(driver().find("PanelFinancialItem[0]/m_BtnPurchase")->isEnabled());
    EXPECT_EQ(cash(), before);

    tap("PanelFinancialItem[0]/m_BtnPurchase");
    await("MsgBoxCommon");
    tap("MsgBoxCommon/m_BtnYes");
    await("MsgBoxReward");
    expect("MsgBoxReward", "You bought the Fund of grade 1");
    dismissNotice();
    EXPECT_EQ(cash(), before - 300);
    EXPECT_THAT(server().received<MsgZaruvFundBuyReq>(), SizeIs(2));
    await("PanelFinancialItem[0]/m_BtnClaim");
    EXPECT_FALSE(isShown("PanelFinancialItem[0]/m_BtnPurchase"));

    tap("PanelFinancialItem[0]/m_BtnClaim");
    await("MsgBoxReward");
    expect("MsgBoxReward", "You claimed 80 diamonds and 1 card draws");
    dismissNotice();
    EXPECT_EQ(cash(), before - 300 + 80);
    // The next instalment waits a day.
    expect("PanelFinancialItem[0]/m_RLProgress", "Next in");
    EXPECT_FALSE(driver().find("PanelFinancialItem[0]/m_BtnClaim")->isEnabled());
    shot("claimed");
}

// A claim's notice opens over the fund page as its answer comes; one that comes while another notice stands waits in
// the boxes' queue, leaves the standing one as it is, and opens once that one is tapped away.
TEST_F(FundJourney, AClaimsNoticeWaitsBehindTheNoticeThatStandsAndThenOpensOverThePage) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openFund());
    const HandlerFinancial& fund = *HandlerFinancial::getInstance();
    const auto claimable = std::ranges::find_if(fund.getProducts(), [](const HandlerFinancial::Product& product) {
        return product.getState(TimeUtil::getNowTimeStamp()) == HandlerFinancial::Product::Claimable;
    });
    ASSERT_NE(claimable, fund.getProducts().end());
    MsgZaruvFundTakeRes claimed;
    claimed.fundId = fund.getFundId();
    claimed.productId = claimable->productId;
    claimed.nextClaimTime = TimeUtil::getNowTimeStamp() + kOneHour;

    noticeText("Standing first");
    ASSERT_TRUE(await("MsgBoxReward"));
    server().push(claimed);
    wait(1);
    expect("MsgBoxReward", "Standing first");
    shot("standing");
    const std::vector<std::string> told = dismissNotices();
    ASSERT_THAT(told, SizeIs(2));
    EXPECT_THAT(told[0], testing::HasSubstr("Standing first"));
    EXPECT_THAT(told[1], testing::Not(testing::HasSubstr("Standing first")));

    server().push(claimed);
    ASSERT_TRUE(await("MsgBoxReward"));
    EXPECT_TRUE(isShown("m_PanelFinancial/PanelFinancialItem[0]")) << "over the fund page";
    wait(1);
    shot("claimed");
    dismissNotices();
}

TEST_F(FundJourney, TheProgressOfAFundOfTenInstalmentsStaysOnOneLineAboveItsClaim) {
    constexpr int64_t kEnoughForTheTopFund = 5000;
    ASSERT_TRUE(launch());
    playerOf(sandbox()).balances[money_type::Cash] = kEnoughForTheTopFund;
    HandlerRole::getInstance()->setBalance(money_type::Cash, kEnoughForTheTopFund);
    ASSERT_TRUE(openFund());
    constexpr float kRowsUp = -220;
    ASSERT_TRUE(driver().drag("PanelFinancialItem[2]/m_RLName", 0, kRowsUp));
    wait(1);
    tap("PanelFinancialItem[3]/m_BtnPurchase");
    await("MsgBoxCommon");
    tap("MsgBoxCommon/m_BtnYes");
    await("MsgBoxReward");
    dismissNotice();
    ASSERT_TRUE(await("PanelFinancialItem[3]/m_BtnClaim"));
    // At rest, the layout checks see the progress and the claim's glow apart.
    wait(1);
    EXPECT_TRUE(expect("PanelFinancialItem[3]/m_RLProgress", "Claimed 0 of 10"));
    shot("ten instalments");
}

TEST_F(FundJourney, ACardDrawBonusShowsItsCardsAskingTheServerOnlyOnce) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openFund());
    for (int look = 0; look < 2; ++look) {
        tap("PanelFinancialItem[0]/m_PanelReward/m_BtnComon");
        ASSERT_TRUE(await("MsgBoxCardPackPreview"));
        expect("MsgBoxCardPackPreview", "Cards it can give");
        shot("draw");
        back();
        awaitGone("MsgBoxCardPackPreview");
    }
    EXPECT_THAT(server().received<MsgZaruvFundDropDescInfoReq>(), SizeIs(1));
}

TEST_F(FundJourney, TheLastInstalmentEndsTheProductWithItsPayoutInTheLobby) {
    bringToTheLastInstalment(sandbox());
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openFund());
    tap("m_PanelFinancial/PanelFinancialItem[2]/m_BtnClaim");
    dismissNotices();
    EXPECT_FALSE(isShown("MsgBoxActivityEarnings")) << "it waits for the lobby";
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    // Seven instalments of 200, and the card that the first claim brought.
    ASSERT_TRUE(await("MsgBoxActivityEarnings/ActivityEarningsItem"));
    expect("MsgBoxActivityEarnings/m_RLCash", "1400");
    shot("payout");
    tap("MsgBoxActivityEarnings/m_BtnOk");
    awaitGone("MsgBoxActivityEarnings");
}

TEST_F(FundJourney, ThePayoutBoxShowsTheGemsAndTheCardsOnceInTheLobby) {
    ASSERT_TRUE(launch());
    wait(1);
    const size_t asked = server().received<MsgZaruvFundInfoReq>().size();
    MsgZaruvFundAllReward payout;
    payout.totalEarned = 250;
    payout.rewards = {{ERewardItemType::Card, 101, 2}, {ERewardItemType::Gold, 0, 500}};
    server().push(payout);
    ASSERT_TRUE(await("MsgBoxActivityEarnings/ActivityEarningsItem"));
    expect("MsgBoxActivityEarnings/m_RLCash", "250");
    expect("MsgBoxActivityEarnings/ActivityEarningsItem[0]/m_RLName", "X2");
    // Only the card has a row of its own.
    EXPECT_FALSE(isShown("MsgBoxActivityEarnings/ActivityEarningsItem[1]"));
    // The fund's state is asked for again.
    wait(0.5f);
    EXPECT_EQ(server().received<MsgZaruvFundInfoReq>().size(), asked + 1);
    shot("payout");
    tap("MsgBoxActivityEarnings/m_BtnOk");
    awaitGone("MsgBoxActivityEarnings");

    // Shown once: coming back to the lobby shows nothing more.
    ASSERT_TRUE(openFund());
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxActivityEarnings"));

    // Cards without gems are not shown at all; gems paid elsewhere wait for the lobby.
    payout.totalEarned = 0;
    server().push(payout);
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxActivityEarnings"));
    ASSERT_TRUE(openFund());
    payout.totalEarned = 40;
    payout.rewards = {};
    server().push(payout);
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxActivityEarnings"));
    back();
    ASSERT_TRUE(await("MsgBoxActivityEarnings/m_RLCash"));
    expect("MsgBoxActivityEarnings/m_RLCash", "40");
    EXPECT_FALSE(isShown("MsgBoxActivityEarnings/ActivityEarningsItem"));
    tap("MsgBoxActivityEarnings/m_BtnOk");
}

TEST_F(FundJourney, APayoutHeldElsewhereIsShownInALobbyEnteredWhileTheConnectionIsDown) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openFund());
    MsgZaruvFundAllReward payout;
    payout.totalEarned = 60;
    server().push(payout);
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxActivityEarnings")) << "it waits for the lobby";
    // What the lobby asks for while the connection is down cannot leave.
    const ToleratedError unsent("send message");
    IMsgMgr::getInstance()->disconnect();
    ASSERT_FALSE(IMsgMgr::getInstance()->isConnected());
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(await("MsgBoxActivityEarnings/m_RLCash"));
    expect("MsgBoxActivityEarnings/m_RLCash", "60");
    shot("offline");
}

TEST_F(FundJourney, TheDailyOfferIsBoughtThreeAtATimeAndThenSoldOut) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openDailyOffer());
    // 50% of 200; five for the player, 88 left on the server.
    expect("MsgboxDailyOff/m_LblOff", "50% off");
    expect("MsgboxDailyOff/m_LblOriginalCash", "200");
    expect("MsgboxDailyOff/m_LblOffCash", "100");
    expect("MsgboxDailyOff/m_LblTotal", "88");
    expect("MsgboxDailyOff/m_LblMax", "5");
    EXPECT_FALSE(driver().find("MsgboxDailyOff/m_BtnSub")->isEnabled());
    tap("MsgboxDailyOff/m_BtnAdd");
    tap("MsgboxDailyOff/m_BtnAdd");
    expect("MsgboxDailyOff/m_EditBoxInput", "3");
    shot("three");

    const int64_t before = cash();
    buyDailyOffer();
    wait(1);
    ASSERT_THAT(server().received<MsgConditionBuyReq>(), SizeIs(1));
    EXPECT_EQ(server().received<MsgConditionBuyReq>().front().count, 3);
    // Three bundles at 100 each.
    EXPECT_EQ(cash(), before - 300);
    expect("MsgboxDailyOff/m_LblMax", "2");
    expect("MsgboxDailyOff/m_EditBoxInput", "1");
    dismissNotices();

    // Sold out meanwhile: the box says so and stays as it was, ready to buy.
    server().refuseOnce<MsgConditionBuyReq, MsgConditionBuyRes>(MsgConditionBuyRes::Result::SoldOut);
    buyDailyOffer();
    dismissNotice("sold out");
    EXPECT_EQ(cash(), before - 300);
    expect("MsgboxDailyOff/m_LblMax", "2");
    EXPECT_TRUE(driver().find("MsgboxDailyOff/m_BtnBuy")->isEnabled());

    // Asked again, the bundle is bought.
    buyDailyOffer();
    wait(1);
    ASSERT_THAT(server().received<MsgConditionBuyReq>(), SizeIs(3));
    EXPECT_EQ(server().received<MsgConditionBuyReq>().back().count, 1);
    EXPECT_EQ(cash(), before - 400);
    expect("MsgboxDailyOff/m_LblMax", "1");
    dismissNotices();
    tap("MsgboxDailyOff/m_BtnClose");
    awaitGone("MsgboxDailyOff");
}

TEST_F(FundJourney, ABagHoldingMoreThanItsLimitStopsTheDailyOfferThoughTheBundleAddsNothingToIt) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openDailyOffer());
    // The bundle is a card and gold; the gem bag already holds one more than it may.
    GemConfig& gems = *GemConfig::getInstance();
    const int limit = gems.gemBagLimit;
    gems.gemBagLimit = static_cast<int>(HandlerGem::getInstance()->getGemBag().size()) - 1;
    tap("MsgboxDailyOff/m_BtnBuy");
    wait(0.5f);
    gems.gemBagLimit = limit;
    EXPECT_FALSE(isShown("MsgBoxCommon")) << "no spending question";
    EXPECT_THAT(server().received<MsgConditionBuyReq>(), IsEmpty());
}

TEST_F(FundJourney, TheQuantityStopsAtThirtyAndAtNothingOnceTheLimitIsBought) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openDailyOffer());
    MsgConditionBuyInfo offer;
    offer.open = true;
    offer.endTime = TimeUtil::getNowTimeStamp() + kOneHour;
    offer.buyLimit = 60;
    offer.bought = 10;
    offer.price = 99;
    offer.pricePercent = 35;
    offer.rewards = {{ERewardItemType::Gold, 0, 100}};
    server().push(offer);
    wait(0.5f);
    // No stock limit; 35% of 99 is 34 gems; the full price and the discount hide at 100%.
    expect("MsgboxDailyOff/m_LblTotal", "99999");
    expect("MsgboxDailyOff/m_LblOffCash", "34");
    for (int press = 0; press < 40 && driver().find("MsgboxDailyOff/m_BtnAdd")->isEnabled(); ++press)
        tap("MsgboxDailyOff/m_BtnAdd");
    expect("MsgboxDailyOff/m_EditBoxInput", "30");

    offer.bought = offer.buyLimit;
    offer.pricePercent = 100;
    server().push(offer);
    wait(0.5f);
    expect("MsgboxDailyOff/m_EditBoxInput", "0");
    expect("MsgboxDailyOff/m_LblOffCash", "99");
    EXPECT_FALSE(isShown("MsgboxDailyOff/m_LblOriginalCash"));
    EXPECT_FALSE(isShown("MsgboxDailyOff/m_LblOff"));
    for (const char* button : {"MsgboxDailyOff/m_BtnBuy", "MsgboxDailyOff/m_BtnAdd", "MsgboxDailyOff/m_BtnSub"})
        EXPECT_FALSE(driver().find(button)->isEnabled()) << button;
}

TEST_F(FundJourney, TheRechargeRebateIsAskedForByItsButtonAndTheDailyOfferAtEachEntryToTheLobby) {
    ASSERT_TRUE(launch());
    wait(1.1f);
    EXPECT_THAT(server().received<MsgCashShopAwardInfoReq>(), IsEmpty()) << "asked before its button was pressed";
    const size_t offers = server().received<MsgQueryConditionBuyInfo>().size();
    EXPECT_THAT(offers, testing::Ge(1U)) << "the lobby entered without asking for the daily offer";
    ASSERT_TRUE(open(ScreenId::GameMenu));
    ASSERT_TRUE(goToLobby());
    EXPECT_THAT(server().received<MsgQueryConditionBuyInfo>(), SizeIs(offers + 1));

    // Nothing is known of the rebate yet: its button is there to ask.
    ASSERT_TRUE(tap("m_BtnRebate"));
    ASSERT_TRUE(await("MsgboxRechargeRebate/PanelRechargeRebateInfo[1]"));
    EXPECT_THAT(server().received<MsgCashShopAwardInfoReq>(), SizeIs(1));
}

TEST_F(FundJourney, ARebateBoxOpenedBeforeItsDataClosesAtItsFirstTickAndAsksForTheStates) {
    // Nothing has asked for the rebate: nothing is known of it, its end least of all.
    ASSERT_TRUE(launch());
    wait(1.1f);
    ASSERT_EQ(HandlerActivity::getInstance()->getRechargeRebate().endTime, 0);
    const size_t asked = server().received<MsgActivityStateReq>().size();
    MsgboxRechargeRebate::getInstance()->showModal();
    EXPECT_TRUE(awaitGone("MsgboxRechargeRebate"));
    wait(0.5f);
    EXPECT_GT(server().received<MsgActivityStateReq>().size(), asked);
}

TEST_F(FundJourney, RowsFollowTheFundThatTheServerSendsAnew) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openFund());
    EXPECT_TRUE(isShown("PanelFinancialItem[2]/m_BtnClaim"));
    // The server pays the bought product out on its own, and sends the fund again.
    MsgZaruvFundInfoRes fund = heldFund();
    fund.products[2].claimedCount = fund.products[2].instalments;
    server().push(fund);
    wait(0.5f);
    EXPECT_TRUE(isShown("PanelFinancialItem[2]/m_PicDone"));
    EXPECT_FALSE(isShown("PanelFinancialItem[2]/m_BtnClaim"));

    // The products come again in another order, and the rows follow it.
    server().push(reversedFund());
    wait(0.5f);
    expect("PanelFinancialItem[0]/m_RLName", "Fund of grade 4");
    expect("PanelFinancialItem[3]/m_RLName", "Fund of grade 1");
}

TEST_F(FundJourney, APurchaseBuysTheProductThatWasConfirmedThoughItsRowIsRebuiltMeanwhile) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openFund());
    expect("PanelFinancialItem[0]/m_RLName", "Fund of grade 1");
    tap("PanelFinancialItem[0]/m_BtnPurchase");
    ASSERT_TRUE(await("MsgBoxCommon"));

    // While the player is asked, the products come again in another order, and one of them falls due a moment
    // later: the rows are rebuilt, and the first row now shows another product.
    MsgZaruvFundInfoRes fund = reversedFund();
    constexpr int32_t kUnboughtProduct = 402;
    const auto soonDue = std::ranges::find(fund.products, kUnboughtProduct, &ZaruvFundClientInfo::productId);
    ASSERT_NE(soonDue, fund.products.end());
    soonDue->nextClaimTime = TimeUtil::getNowTimeStamp() + 1;
    server().push(fund);
    wait(2.5f);
    expect("PanelFinancialItem[0]/m_RLName", "Fund of grade 4");

    const int64_t before = cash();
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "You bought the Fund of grade 1");
    ASSERT_THAT(server().received<MsgZaruvFundBuyReq>(), SizeIs(1));
    EXPECT_EQ(server().received<MsgZaruvFundBuyReq>().front().productId, 401);
    EXPECT_EQ(cash(), before - 300);
}

TEST_F(FundJourney, APurchaseConfirmedAfterItsRowWasRemovedIsStillSent) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openFund());
    expect("PanelFinancialItem[0]/m_RLName", "Fund of grade 1");
    tap("PanelFinancialItem[0]/m_BtnPurchase");
    ASSERT_TRUE(await("MsgBoxCommon"));

    // While the player is asked, the fund comes again without products: every row goes.
    MsgZaruvFundInfoRes fund = heldFund();
    fund.products.clear();
    server().push(fund);
    wait(0.5f);
    EXPECT_FALSE(isShown("PanelFinancialItem[0]"));

    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    ASSERT_THAT(server().received<MsgZaruvFundBuyReq>(), SizeIs(1));
    EXPECT_EQ(server().received<MsgZaruvFundBuyReq>().front().productId, 401);
}

TEST_F(FundJourney, TheRechargeRebateIsClaimedAndItsNextTierBoughtThroughTheStore) {
    ASSERT_TRUE(launch());
    wait(1.1f);
    ASSERT_TRUE(tap("m_BtnRebate"));
    ASSERT_TRUE(await("MsgboxRechargeRebate/PanelRechargeRebateInfo[1]"));
    // The pages settle on the tier to claim.
    wait(0.5f);
    expect("MsgboxRechargeRebate/PanelRechargeRebateInfo[0]/m_LblRecharge",
           "pack. Recharge this pack to unlock the reward.");
    expect("MsgboxRechargeRebate/PanelRechargeRebateInfo[0]/m_BtnReceive", "Claim");
    expect("MsgboxRechargeRebate/PanelRechargeRebateInfo[1]/m_BtnReceive", "Buy");
    expect("MsgboxRechargeRebate/m_LblCd", "2d");
    shot("tiers");

    // A refused claim changes nothing, and the box stays open.
    server().refuseOnce<MsgGetCashShopAwardReq, MsgGetCashShopAwardRes>(PlainResult::Failed);
    tap("MsgboxRechargeRebate/PanelRechargeRebateInfo[0]/m_BtnReceive");
    dismissNotice();
    EXPECT_TRUE(driver().find("MsgboxRechargeRebate/PanelRechargeRebateInfo[0]/m_BtnReceive")->isEnabled());

    const int64_t before = cash();
    tap("MsgboxRechargeRebate/PanelRechargeRebateInfo[0]/m_BtnReceive");
    wait(0.5f);
    dismissNotices();
    EXPECT_EQ(cash(), before + 60);
    expect("MsgboxRechargeRebate/PanelRechargeRebateInfo[0]/m_BtnReceive", "Claimed");
    EXPECT_FALSE(driver().find("MsgboxRechargeRebate/PanelRechargeRebateInfo[0]/m_BtnReceive")->isEnabled());

    // The second tier's pack goes through the store; once the service has delivered it, the tier can be claimed.
    tap("MsgboxRechargeRebate/m_BtnRight");
    wait(0.5f);
    tap("MsgboxRechargeRebate/PanelRechargeRebateInfo[1]/m_BtnReceive");
    wait(0.5f);
    ASSERT_TRUE(deliverRecharge(sandbox(), "6202"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    tap("MsgBoxCommon/m_BtnOk");
    wait(1);
    expect("MsgboxRechargeRebate/PanelRechargeRebateInfo[1]/m_BtnReceive", "Claim");
    tap("MsgboxRechargeRebate/m_BtnClose");
    awaitGone("MsgboxRechargeRebate");
}

} // namespace
} // namespace qf
