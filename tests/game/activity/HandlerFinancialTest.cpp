/*
 * Runs the HandlerFinancial singleton through its messages and its clock, and checks products,
 * cached states, events, prompts and requests sent. State replies build the product list, purchase
 * and claim replies change single products, and ticks compare the stored times with a server clock
 * that the test sets. The fixture copies events into heard and the ids of outgoing messages into
 * sent. Since deliverState clears heard, later checks see only what followed it. The last cases
 * cover what a reset drops and what it keeps for the same player.
 */
#include "game/activity/model/HandlerFinancial.h"

#include "base/TimeUtil.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/ServerTextNames.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Fund.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/RecordingPrompts.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = HandlerFinancial::Product::State;
using Event = HandlerFinancialEvent;

constexpr int32_t kFundId = 7;
constexpr int64_t kHour = 3600;

// Figures not passed in are the same for each product: instalments of 50, a help value of 30 and a
// bonus of 3 from gift box 900. A nextClaim of 0 stands for a product not yet bought.
ZaruvFundClientInfo product(int32_t id, int32_t grade, int32_t price, int32_t instalments, int64_t nextClaim,
                            int32_t claimed = 0) {
    return {.productId = id,
            .fundType = grade,
            .price = price,
            .instalments = instalments,
            .instalmentAmount = 50,
            .helpValue = 30,
            .bonusType = static_cast<int32_t>(ERewardItemType::GiftBox),
            .bonusId = 900,
            .bonusCount = 3,
            .claimedCount = claimed,
            .nextClaimTime = nextClaim};
}

/// The fund as the message queue feeds it, on a server clock that the test sets.
class HandlerFinancialTest : public testing::Test {
protected:
    HandlerFinancialTest() {
        IMsgMgr::getInstance()->initialize();
        fund.initialize();
        setClock(kNow);
        Prompts::connect(&prompts);
        // Registered after the handler has started, so sent holds only requests made from here on.
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
                                              [this](const IMsgMgrEvent& event) { sent.push_back(event.msgId); });
        for (const auto* name :
             {&Event::STATE_UPDATE, &Event::PURCHASE_SUCCEED, &Event::FIRST_CLAIM, &Event::MIDDLE_CLAIM,
              &Event::LAST_CLAIM, &Event::BONUS_ALL_RECEIVED, &Event::BONUS_CARDS_PREVIEW})
            fund.registerEvent(*name, &probe, [this](const Event& event) { heard.push_back(event); });
    }

    // Both registrations refer to the probe and to this fixture, so they are removed before the
    // members go and before either singleton stops.
    ~HandlerFinancialTest() override {
        fund.unregisterEvent(&probe);
        IMsgMgr::getInstance()->unregisterEvent(&probe);
        Prompts::connect(nullptr);
        fund.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    static void setClock(int64_t time) {
        // Ties the wanted server time to the present local time, which makes the server clock read
        // that value from now on.
        HandlerHeartbeat::getInstance()->synchronizeServerTime(time, static_cast<int32_t>(TimeUtil::getTime()));
    }

    // The default window runs from an hour before kNow to an hour after it, so the fund is open
    // unless a test passes other times.
    static MsgZaruvFundInfoRes stateOf(std::vector<ZaruvFundClientInfo> products, int64_t start = kNow - kHour,
                                       int64_t end = kNow + kHour) {
        MsgZaruvFundInfoRes message;
        message.fundId = kFundId;
        message.startTime = start;
        message.endTime = end;
        message.enabled = true;
        message.products = std::move(products);
        return message;
    }

    /// Forgets the STATE_UPDATE that the answer raises, to hear what follows.
    void deliverState(std::vector<ZaruvFundClientInfo> products, int64_t start = kNow - kHour,
                      int64_t end = kNow + kHour) {
        deliverMessage(stateOf(std::move(products), start, end));
        heard.clear();
    }

    /// One tick of the fund's clock at that server time.
    void tickAt(int64_t time) {
        // The clock must move first, because the tick compares the stored times with the server
        // time it finds.
        setClock(time);
        UiSystem::getInstance()->systemUpdate(1.0f);
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const Event& event : heard)
            result.emplace_back(event.getName());
        return result;
    }

    HandlerFinancial& fund = *HandlerFinancial::getInstance();
    /// No server listens: what is sent is only counted.
    const ToleratedError unconnected{"send message"};
    RecordingPrompts prompts;
    EventProbe probe;
    std::vector<MsgId> sent;
    std::vector<Event> heard;
};

TEST_F(HandlerFinancialTest, TheStateAnswerTellsTheViewsThoughItComeUnasked) {
    deliverMessage(stateOf({product(1, 1, 100, 5, 0)}));
    EXPECT_THAT(names(), ElementsAre("STATE_UPDATE"));
}

TEST_F(HandlerFinancialTest, TheStateAnswerBuildsTheProductsAndTheirStatesInOrder) {
    // Five products cover the states: one unbought, one due a second ago, one due in 90 seconds,
    // one with 6 of 6 claimed, and one with no instalments at all.
    deliverState({product(1, 1, 100, 5, 0), product(2, 4, 0, 4, kNow - 1), product(3, 2, 300, 6, kNow + 90, 2),
                  product(4, 3, 300, 6, kNow + 90, 6), product(5, 3, 300, 0, 0)});
    const auto& products = fund.getProducts();
    ASSERT_EQ(products.size(), 5U);
    EXPECT_EQ(products[0].name, "FUND_NAME_1");
    // 50 x 5 x 100 / 100; a price of 0 counts as 1.
    EXPECT_EQ(products[0].rebateRate, 250);
    EXPECT_EQ(products[1].rebateRate, 50 * 4 * 100);
    // Two claims already made at 50 each.
    EXPECT_EQ(products[2].claimedTotal, 100);
    int64_t remaining = 0;
    EXPECT_EQ(products[2].getState(kNow, remaining), State::Waiting);
    EXPECT_EQ(remaining, 90);
    // Being finished goes before the other states: product 4 has a claim time still ahead and
    // product 5 has none, yet both are Finished.
    const State expected[] = {State::NotBought, State::Claimable, State::Waiting, State::Finished, State::Finished};
    for (size_t index = 0; index < products.size(); ++index)
        EXPECT_EQ(products[index].cachedState, expected[index]) << index;
    EXPECT_EQ(fund.getClaimEnableCount(), 1);
    EXPECT_FALSE(fund.hasClaimAll());
    // The top figures come from product 2, the one of grade 4, and not from the first or the
    // dearest product.
    EXPECT_EQ(fund.getTopProduct().instalmentCount, 4);
    EXPECT_EQ(fund.getTopProduct().extraFigure, 30);
    // The name follows the grade, not the id: product 3 has grade 2.
    EXPECT_EQ(ServerTextNames::getInstance()->getName(ServerTextNames::Kind::FundProduct, 3), "FUND_NAME_2");

    // A later answer without the top product keeps its figures, and an empty one empties the list.
    deliverState({});
    EXPECT_THAT(fund.getProducts(), IsEmpty());
    // With no products nothing is left to claim, so an empty list counts as all claimed.
    EXPECT_TRUE(fund.hasClaimAll());
    EXPECT_EQ(fund.getClaimEnableCount(), 0);
    EXPECT_EQ(fund.getTopProduct().instalmentCount, 4);
}

TEST_F(HandlerFinancialTest, FiguresTooLargeForAProductHoldAtItsEnds) {
    // The rebate is INT32_MAX x INT32_MAX x 100, about 4.6e20, which is too large even for 64
    // bits. A wider type alone would not do; the calculation has to stop at the limit of its
    // result.
    ZaruvFundClientInfo huge = product(6, 1, 1, INT32_MAX, 0, INT32_MAX);
    huge.instalmentAmount = INT32_MAX;
    ZaruvFundClientInfo negative = huge;
    // The same sizes with a negative amount must end at the lower limit and not wrap round to a
    // positive figure.
    negative.instalmentAmount = INT32_MIN;
    deliverState({huge, negative});
    const auto& products = fund.getProducts();
    ASSERT_EQ(products.size(), 2U);
    EXPECT_EQ(products[0].rebateRate, INT32_MAX);
    EXPECT_EQ(products[0].claimedTotal, INT32_MAX);
    EXPECT_EQ(products[1].rebateRate, INT32_MIN);
    EXPECT_EQ(products[1].claimedTotal, INT32_MIN);
    // And a claim of one that the server counts on.
    MsgZaruvFundTakeRes claim;
    claim.productId = 6;
    deliverMessage(claim);
    // The count is already at its maximum, so one more claim must leave it there. Adding 1 would
    // overflow a signed integer.
    EXPECT_EQ(products[0].claimedCount, INT32_MAX);
    EXPECT_EQ(products[0].claimedTotal, INT32_MAX);

    // So does the time left between two moments of the server's.
    deliverState({product(7, 1, 100, 5, INT64_MAX)});
    int64_t remaining = 0;
    // The true distance is about twice INT64_MAX, so the plain subtraction would overflow; the
    // result is held at INT64_MAX.
    EXPECT_EQ(fund.getProducts()[0].getState(INT64_MIN + 1, remaining), State::Waiting);
    EXPECT_EQ(remaining, INT64_MAX);
}

TEST_F(HandlerFinancialTest, TheWindowIsOpenFromItsStartToBeforeItsEnd) {
    // The start belongs to the window and the end does not: open at kNow and at kNow + 9, closed
    // at kNow - 1 and at kNow + 10.
    deliverState({}, kNow, kNow + 10);
    EXPECT_TRUE(fund.isOpen());
    setClock(kNow - 1);
    EXPECT_FALSE(fund.isOpen());
    setClock(kNow + 9);
    EXPECT_TRUE(fund.isOpen());
    setClock(kNow + 10);
    EXPECT_FALSE(fund.isOpen());
    EXPECT_EQ(fund.getTimeRemaining(), 0);
}

TEST_F(HandlerFinancialTest, APurchaseIsTakenOnlyForThisFundAndARefusalChangesNothing) {
    deliverState({product(1, 1, 100, 3, 0)});
    MsgZaruvFundBuyRes answer;
    // A reply for another fund is dropped without an event or a prompt, even though its product id
    // exists here.
    answer.fundId = kFundId + 1;
    answer.productId = 1;
    answer.nextClaimTime = kNow;
    deliverMessage(answer);
    EXPECT_THAT(heard, IsEmpty());

    answer.fundId = kFundId;
    answer.result = PlainResult::Failed;
    deliverMessage(answer);
    EXPECT_THAT(prompts.shown, ElementsAre("FINANCIAL_PURCHASE_FAILED_1"));
    EXPECT_EQ(fund.getProduct(1)->getState(kNow), State::NotBought);
    EXPECT_THAT(heard, IsEmpty());

    answer.result = PlainResult::Ok;
    deliverMessage(answer);
    // The purchase is told before the general update, and both come after the product has changed.
    EXPECT_THAT(names(), ElementsAre("PURCHASE_SUCCEED", "STATE_UPDATE"));
    EXPECT_EQ(heard[0].amount, 50);
    EXPECT_EQ(heard[0].productName, "FUND_NAME_1");
    // The first claim is due at kNow exactly, and a time equal to the clock already counts as
    // claimable.
    EXPECT_EQ(fund.getProduct(1)->cachedState, State::Claimable);

    // An unknown product still brings the update.
    heard.clear();
    answer.productId = 99;
    deliverMessage(answer);
    EXPECT_THAT(names(), ElementsAre("STATE_UPDATE"));
}

TEST_F(HandlerFinancialTest, ClaimsRaiseTheFirstTheMiddleAndTheLastInTurn) {
    deliverState({product(1, 1, 100, 3, kNow), product(2, 2, 100, 1, kNow)});
    MsgZaruvFundTakeRes answer;
    answer.productId = 1;
    answer.nextClaimTime = kNow + kHour;
    // The second and third replies arrive while the next claim is still an hour away. They count
    // all the same, since the server has already granted them. With 3 instalments the count goes
    // 1, 2, 3, which gives first, middle and last.
    for (int claim = 0; claim < 3; ++claim)
        deliverMessage(answer);
    // One instalment: its only claim is the first, never the last.
    answer.productId = 2;
    deliverMessage(answer);
    EXPECT_THAT(names(), ElementsAre("FIRST_CLAIM", "STATE_UPDATE", "MIDDLE_CLAIM", "STATE_UPDATE", "LAST_CLAIM",
                                     "STATE_UPDATE", "FIRST_CLAIM", "STATE_UPDATE"));
    EXPECT_EQ(heard[0].bonusKind, static_cast<uint8_t>(ERewardItemType::GiftBox));
    EXPECT_EQ(heard[0].count, 3);
    // Each claim raises two events, so index 4 is the third claim's LAST_CLAIM.
    EXPECT_EQ(heard[4].productName, "FUND_NAME_1");
    EXPECT_EQ(fund.getProduct(1)->claimedTotal, 150);
    EXPECT_EQ(fund.getProduct(1)->cachedState, State::Finished);

    heard.clear();
    answer.result = PlainResult::Failed;
    deliverMessage(answer);
    EXPECT_THAT(prompts.shown, ElementsAre("FINANCIAL_CLAIM_FAILED_1"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(HandlerFinancialTest, TheClockTellsOfTurnedStatesAndOfEdgesThatATickSkipped) {
    // The product falls due at kNow + 5, inside a window from kNow + 3 to kNow + 20, so each tick
    // below crosses at most one edge.
    deliverState({product(1, 1, 100, 3, kNow + 5, 1)}, kNow + 3, kNow + 20);
    tickAt(kNow + 1);
    EXPECT_THAT(heard, IsEmpty());
    // The tick falls a second past the start: the window has opened all the same.
    tickAt(kNow + 4);
    EXPECT_THAT(names(), ElementsAre("STATE_UPDATE"));
    heard.clear();
    tickAt(kNow + 5);
    EXPECT_THAT(names(), ElementsAre("STATE_UPDATE"));
    EXPECT_EQ(fund.getProduct(1)->cachedState, State::Claimable);
    heard.clear();
    // Nothing turned since the last tick, so the views hear nothing; an update is raised for a
    // change, not for each tick.
    tickAt(kNow + 6);
    EXPECT_THAT(heard, IsEmpty());
    // The end at kNow + 20 was passed five seconds ago and is still reported, so the handler
    // compares with its last tick and does not wait for an exact second.
    tickAt(kNow + 25);
    EXPECT_THAT(names(), ElementsAre("STATE_UPDATE"));
}

TEST_F(HandlerFinancialTest, PayoutsAndPreviewsAreKeptUntilReplaced) {
    MsgZaruvFundAllReward payout;
    payout.totalEarned = 120;
    payout.rewards = {{ERewardItemType::Card, 101, 1}};
    deliverMessage(payout);
    // The second payout takes the place of the first: 80 and not 200, and the earlier card is gone
    // as well.
    payout.totalEarned = 80;
    payout.rewards = {};
    deliverMessage(payout);
    EXPECT_EQ(fund.getReceivedCash(), 80);
    EXPECT_THAT(fund.getReceivedRewards(), IsEmpty());
    // Each of the two payouts makes the handler ask for the fund's state again.
    EXPECT_THAT(sent, ElementsAre(MsgZaruvFundInfoReq::ID, MsgZaruvFundInfoReq::ID));
    fund.resetRewards();
    EXPECT_EQ(fund.getReceivedCash(), 0);

    MsgZaruvFundDropDescInfoRes preview;
    preview.packId = 900;
    preview.cardDefIds = {101, 102};
    deliverMessage(preview);
    // Previews are looked up by pack id, the same 900 that the event carries as its key.
    ASSERT_NE(fund.findBonusPreview(900), nullptr);
    EXPECT_THAT(*fund.findBonusPreview(900), ElementsAre(101, 102));
    EXPECT_EQ(heard.back().previewKey, 900);
}

TEST_F(HandlerFinancialTest, AResetForgetsTheLastAccountsFundAndStopsTheClock) {
    deliverState({product(1, 4, 100, 3, kNow + 5, 1)});
    fund.reset();
    EXPECT_THAT(fund.getProducts(), IsEmpty());
    // Unlike an empty state reply, which keeps the top figures, a reset clears them too.
    EXPECT_EQ(fund.getTopProduct().instalmentCount, 0);
    EXPECT_FALSE(fund.isOpen());
    heard.clear();
    // This is past the claim time and the end of the window, so a clock still running on the old
    // state would raise an update here.
    tickAt(kNow + kHour + 10);
    EXPECT_THAT(heard, IsEmpty());
}

// A payout not yet shown waits across a restart for the player it came to; another player never sees it.
TEST_F(HandlerFinancialTest, APayoutOutlivesAResetForTheSamePlayerOnly) {
    constexpr int64_t kPlayer = 5;
    constexpr int64_t kOtherPlayer = 6;
    struct Case {
        int64_t signedInAfter;
        int32_t cash;
        size_t rewards;
    };
    for (const Case& next : {Case{kPlayer, 120, 1}, Case{kOtherPlayer, 0, 0}}) {
        int64_t present = kPlayer;
        HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
        MsgZaruvFundAllReward payout;
        payout.totalEarned = 120;
        payout.rewards = {{ERewardItemType::Card, 101, 1}};
        deliverMessage(payout);
        fund.reset();
        // The player changes only after the reset and no message follows, so the handler must
        // remember whose payout it was and compare when it is read.
        present = next.signedInAfter;
        EXPECT_EQ(fund.getReceivedCash(), next.cash) << next.signedInAfter;
        EXPECT_EQ(fund.getReceivedRewards().size(), next.rewards) << next.signedInAfter;
        // The hook refers to a variable of this pass, so it is removed before that variable goes.
        // Stopping and starting the handler then keeps the first case's payout out of the second.
        HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
        fund.terminate();
        fund.initialize();
    }
}

} // namespace
} // namespace qf
