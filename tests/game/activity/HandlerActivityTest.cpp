/*
 * Delivers server replies to the activity handler and checks what it stores, tells, reveals,
 * requests and raises. The cases are independent of each other and cover open states, daily
 * rewards, money boxes, the trader, rebates, the daily offer, consumption, the festival and
 * cross-promotion tasks. The handler and its helpers are singletons, so the fixture connects
 * recorders in its constructor and removes them in its destructor, and a case undoes what it
 * changes beyond that. Cases that count events run the dispatcher before they read the count. The
 * two reset cases change the present player through a hook to show which data belongs to a player
 * and which to the event.
 */
#include "game/activity/model/HandlerActivity.h"

#include "base/TimeUtil.h"
#include "base/events/EventDispatcherMgr.h"
#include "base/events/Subscriptions.h"
#include "game/activity/model/ActivityConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/ServerTextNames.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Capsule.h"
#include "protocol/messages/CardCollection.h"
#include "protocol/messages/ConsumeRanking.h"
#include "protocol/messages/GambleBoard.h"
#include "protocol/messages/Giveaways.h"
#include "protocol/messages/LuckyBag.h"
#include "protocol/messages/MoneyBox.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Pieces.h"
#include "protocol/messages/Welfare.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/RecordingPrompts.h"
#include "timeline/TimeLine.h"

#include <limits>

namespace qf {
namespace {

using testing::ElementsAre;

/// The handler as the message queue feeds it, at a fixed server time, with the player's words recorded.
class HandlerActivityTest : public testing::Test {
protected:
    // Messages are delivered without a connection, so the recorders connected here are what the
    // cases read. The server clock is set to kNow because opening windows in the messages are
    // offsets from it.
    HandlerActivityTest() {
        IMsgMgr::getInstance()->initialize();
        activity.initialize();
        activity.hooks.reveal = [this](const RewardReveal& reward) {
            // Kind and id are packed into one number: 1077 is kind 1 with id 77, and 3006 is kind
            // 3 with id 6. This reads back clearly as long as test ids stay below 1000.
            revealed.push_back(static_cast<int>(reward.kind) * 1000 + reward.id);
        };
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
        Prompts::connect(&prompts);
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
                                              [this](const IMsgMgrEvent& event) { sent.push_back(event.msgId); });
    }

    // The reveal hook and the send listener hold `this`, and the prompts are a member, so all
    // three are detached before the fixture is gone. The switches are cleared because some cases
    // set them.
    ~HandlerActivityTest() override {
        IMsgMgr::getInstance()->unregisterEvent(&probe);
        Prompts::connect(nullptr);
        activity.hooks.reveal = nullptr;
        activity.terminate();
        IMsgMgr::getInstance()->terminate();
        FeatureSwitches::getInstance()->clear();
    }

    void deliverStates(std::vector<KEY_VAL> states) {
        MsgActivityStateRes message;
        message.states = std::move(states);
        deliverMessage(message);
    }

    HandlerActivity& activity = *HandlerActivity::getInstance();
    RecordingPrompts prompts;
    EventProbe probe;
    // Declared after `probe`, which it refers to: members are built in order and destroyed in
    // reverse, so the probe exists for the whole life of the subscriptions.
    Subscriptions probeEvents{probe};
    std::vector<MsgId> sent;
    std::vector<int> revealed;
};

TEST_F(HandlerActivityTest, TheFirstStateOfATypeWinsAndUnreportedTypesAreOpenWithoutADot) {
    // The second number of a pair is the state: 0 and -1 are closed, 1 and 3 are open without a
    // dot, 2 is open with one. Type 3 comes twice, and taking its second entry would make it open
    // with a dot. Type 7, checked below, is not in the list.
    deliverStates({{3, 0}, {3, 2}, {1, 1}, {2, 2}, {5, -1}, {6, 3}});
    struct Case {
        int32_t type;
        bool open;
        bool dot;
    };
    for (const Case& expected : {Case{3, false, false}, Case{1, true, false}, Case{2, true, true},
                                 Case{5, false, false}, Case{6, true, false}, Case{7, true, false}}) {
        EXPECT_EQ(activity.activityIsOpen(expected.type), expected.open) << expected.type;
        EXPECT_EQ(activity.activityNotify(expected.type), expected.dot) << expected.type;
    }

    // An empty list replaces the former one instead of adding nothing to it, so types 3 and 2 fall
    // back to the default of an unreported type.
    deliverStates({});
    EXPECT_TRUE(activity.activityIsOpen(3));
    EXPECT_FALSE(activity.activityNotify(2));
}

// A restart keeps the states and the day's rewards for the same player's return; another account finds nothing of
// them until its own replies come. The lucky bag is the event's, the same for every player.
TEST_F(HandlerActivityTest, AResetKeepsTheStatesAndTheDayForTheSamePlayerOnly) {
    constexpr int64_t kPlayer = 7;
    constexpr int64_t kOtherPlayer = 8;
    constexpr int32_t kShakePrice = 30;
    int64_t present = kPlayer;
    // The hook reads `present` on every call, so a plain assignment to the variable is enough to
    // stand for another player.
    HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
    // Both states differ from the default of an unreported type, a dot on 2 and a closed 4, so
    // losing either would show.
    deliverStates({{2, 2}, {4, 0}});
    MsgSignInCount count;
    count.daysSigned = 5;
    // After a reset this flag reads true, so false is delivered here to make the change visible.
    count.signedToday = false;
    deliverMessage(count);
    MsgBoonInfo boons;
    // This total is read back as boonValues[2].
    boons.rechargeTotal = 7;
    deliverMessage(boons);
    MsgSysEnergyInfoRes energy;
    energy.gifts = {{.startTime = 1, .endTime = 2}, {.startTime = 3, .endTime = 4, .state = 1}};
    deliverMessage(energy);
    MsgMoneyTreeInfoRes tree;
    tree.tree.shakePrice = kShakePrice;
    deliverMessage(tree);
    MsgMoneyTreeBroadcast winner;
    winner.playerName = "Ann";
    winner.coins = 5;
    deliverMessage(winner);
    MsgOnlineBoxInfoRes online;
    online.boxLevel = 3;
    deliverMessage(online);
    MsgDragonGachaInfoR bag;
    bag.result = PlainResult::Ok;
    // The window lies around kNow, which makes the bag open now.
    bag.startTime = kNow - 10;
    bag.endTime = kNow + 10;
    bag.rewards = {{ERewardItemType::Card, 101, 1}};
    deliverMessage(bag);
    // Confirms the starting point. Without it, the checks after the reset could not tell a kept
    // bag from one that was open for another reason.
    ASSERT_TRUE(activity.isLuckyBagOpen());

    activity.reset();

    // These start again.
    EXPECT_EQ(activity.getDailyRewards().signIn.signedDays, 0);
    EXPECT_TRUE(activity.getDailyRewards().signIn.signedToday);
    EXPECT_EQ(activity.getDailyRewards().moneyTree.lastWinnerName, "");
    EXPECT_EQ(activity.getOnLineCurrLevel(), 0);
    // No trader message was delivered in this case: 4 is the stage that the handler holds after a
    // reset.
    EXPECT_EQ(activity.getTrader().stage, 4);
    // The rest stands for the same player until the next replies.
    EXPECT_FALSE(activity.activityIsOpen(4));
    EXPECT_TRUE(activity.activityNotify(2));
    EXPECT_EQ(activity.getDailyRewards().boonValues[2], 7);
    EXPECT_EQ(activity.getDailyRewards().energy.slots.size(), 2U);
    EXPECT_EQ(activity.getDailyRewards().moneyTree.info.shakePrice, kShakePrice);
    EXPECT_TRUE(activity.isLuckyBagOpen());
    EXPECT_EQ(activity.getDailyRewards().luckyBag.preview.size(), 1U);

    present = kOtherPlayer;
    // No reset and no reply lies between the two players. The change of id alone must hide the
    // first player's data, so it shows at the next read.
    EXPECT_TRUE(activity.getActivityStates().empty());
    // Closed for the first player, but unreported for this one, and therefore open.
    EXPECT_TRUE(activity.activityIsOpen(4));
    EXPECT_FALSE(activity.activityNotify(2));
    EXPECT_EQ(activity.getDailyRewards().boonValues[2], 0);
    EXPECT_TRUE(activity.getDailyRewards().energy.slots.empty());
    EXPECT_EQ(activity.getDailyRewards().moneyTree.info.shakePrice, 0);
    EXPECT_TRUE(activity.isLuckyBagOpen());
    EXPECT_EQ(activity.getDailyRewards().luckyBag.preview.size(), 1U);
    // The other player's own replies bring only their own.
    energy.gifts.resize(1);
    // One slot in place of two, so a mix with the first player's slots would give a different
    // count.
    deliverMessage(energy);
    deliverStates({{4, 1}});
    EXPECT_EQ(activity.getDailyRewards().energy.slots.size(), 1U);
    // The new reply must not bring the first player's total of 7 back along with the slots.
    EXPECT_EQ(activity.getDailyRewards().boonValues[2], 0);
    EXPECT_TRUE(activity.activityIsOpen(4));
    // The hook refers to a local variable of this body but sits in a singleton, so it has to be
    // removed before the body ends.
    HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
}

TEST_F(HandlerActivityTest, TheBatchAsksForEveryStateTheLobbyShowsAndReportsTheLastSend) {
    const ToleratedError unconnected("send message");
    EXPECT_FALSE(activity.requestActivityInfo()); // Not connected: every send fails, the batch goes on.
    // The match is on order as well as content, so a request added to the batch, or moved within
    // it, has to be changed here too.
    EXPECT_THAT(sent, ElementsAre(MsgMazeTreasureMainReq::ID, MsgUniversalPieceQuery::ID, MsgSysEnergyInfoReq::ID,
                                  MsgGetSpecialPiecesInfoReq::ID, MsgMoneyTreeInfoReq::ID, MsgQueryGambleStateReq::ID,
                                  MsgQueryCollectionReqEx::ID, MsgActivityStateReq::ID, MsgDragonGachaInfo::ID));
}

TEST_F(HandlerActivityTest, EachRewardKindTakesItsOwnNotice) {
    FeatureSwitches::getInstance()->set(Feature::Trader, false);
    MsgRewardItem message;
    // Fifteen rewards give twelve notices. The card piece goes to the reveal hook instead, and the
    // favour score and the VIP reward add nothing to either record.
    message.rewards = {
        {ERewardItemType::Cash, 0, 50},
        {ERewardItemType::Gold, 300, 1},
        {ERewardItemType::Experience, 40, 1},
        // Universal pieces are told by their count, not by their id.
        {ERewardItemType::UniversalPiece, 14, 3},
        {ERewardItemType::UniversalPiece, 5, 14},
        {ERewardItemType::UniversalPiece, 14, 5},
        {ERewardItemType::UniversalPiece, 4, 15},
        {ERewardItemType::UniversalPiece, 15, 4},
        {ERewardItemType::PvpTicket, 900, 3},
        {ERewardItemType::FavorScore, 0, 8},
        {ERewardItemType::MonopolyProp, 6, 2},
        {ERewardItemType::Vip, 1, 1},
        {ERewardItemType::CardPiece, 77, 4},
        {ERewardItemType::GuildScore, 12, 1},
        // Honour has a notice of its own, not the card's.
        {ERewardItemType::Honor, 0, 20},
    };
    deliverMessage(message);
    // For the universal pieces, counts 3 and 4 take tip 24, 5 takes 25, 14 takes 26 and 15 takes
    // 27. Ids such as 14 and 5 are swapped with counts in the input so that choosing by id would
    // give other tips. The ticket is shown with id 41, not with the 900 it came with.
    EXPECT_THAT(prompts.described(),
                ElementsAre("tip 7 0x50", "coins 300", "exp 40", "tip 24 14x3", "tip 26 5x14", "tip 25 14x5",
                            "tip 27 4x15", "tip 24 15x4", "tip 42 41x3", "item 6 2", "amount 14 12", "tip 9 0x20"));
    EXPECT_THAT(revealed, ElementsAre(1077));

    // The experience notice is the gold-and-experience form, and keeps the text that it came with.
    prompts.notices.clear();
    // Called directly, since the title is an argument of this method and the reward entries above
    // carry none.
    activity.notifyRewardItem(ERewardItemType::Experience, 40, 1, "From the board");
    ASSERT_EQ(prompts.notices.size(), 1U);
    // get_if gives null when the notice is of another form, so the assertion has to come before
    // the fields are read.
    const auto* experience = std::get_if<CoinsAndExpTip>(&prompts.notices.front());
    ASSERT_NE(experience, nullptr);
    EXPECT_EQ(experience->experience, 40);
    EXPECT_EQ(experience->coins, 0);
    EXPECT_EQ(experience->title, "From the board");
}

TEST_F(HandlerActivityTest, AnAwardsMessageTellsCoinsScrollsCardsHeroesAndThenThePieces) {
    MsgAwardsInfo message;
    message.gold = 10;
    message.scrolls = 2;
    message.cards = {{101, 1}};
    message.heroes = {{5, 1}};
    message.heroPieces = {{6, 2}};
    message.cardPieces = {{7, 3}};
    deliverMessage(message);
    // One message yields a notice for each of these four parts, in this fixed order, while the two
    // lists of pieces go to the reveal hook.
    EXPECT_THAT(prompts.described(), ElementsAre("coins 10", "tip 6 0x2", "tip 2 101x1", "tip 3 5x1"));
    // Card pieces are revealed before hero pieces: 1007 is kind 1 with id 7, and 3006 is kind 3
    // with id 6.
    EXPECT_THAT(revealed, ElementsAre(1007, 3006));
    // The coins keep the marks of doubled rewards for what follows; the rest clear them.
    std::vector<bool> keptMarks;
    for (const RewardShowOptions& options : prompts.optionsOf) {
        EXPECT_TRUE(options.slideIn);
        keptMarks.push_back(options.keepDoubles);
    }
    EXPECT_THAT(keptMarks, ElementsAre(true, false, false, false));
}

TEST_F(HandlerActivityTest, MoneyBoxesAreBuiltFromTheConfigurationAndFilledByTheStatus) {
    MsgMoneyBoxCfgRes config;
    config.endTime = kNow + 100;
    config.boxes = {{.boxType = 0, .fullCash = 500}, {.boxType = 1, .fullCash = 900}};
    // Each pair is a product and the type of its box. The repeated 6001 must be listed once, and
    // 6003 names type 4, for which no box is configured.
    config.products = {{6001, 0}, {6001, 0}, {6002, 1}, {6003, 4}};
    // A text belongs to the box type of its position. The first has two entries split by a bar but
    // gives one preview item, since "10_5" has two fields where the others have three. In "9_7_1"
    // the middle field is the item's id, 7.
    config.previewTexts = {"2_101_1|10_5", "9_7_1"};
    const ToleratedError unconnected("send message");
    deliverMessage(config);
    // The configuration holds no player state, so its arrival triggers the request for the status.
    EXPECT_THAT(sent, ElementsAre(MsgMoneyBoxStatusReq::ID));
    const MONEY_BOX_INFO& first = *activity.findMoneyBoxByType(0);
    EXPECT_THAT(first.productIds, ElementsAre(6001));
    ASSERT_EQ(first.preview.size(), 1U);
    EXPECT_EQ(activity.findMoneyBoxByType(1)->preview.at(0).defId, 7);
    EXPECT_EQ(activity.findMoneyBoxByType(1)->name, "MONEY_BOX_NAME_TYPE_1");
    // The name is also published under the box type, so that texts elsewhere can look it up
    // without the handler.
    EXPECT_EQ(ServerTextNames::getInstance()->getName(ServerTextNames::Kind::MoneyBox, 1), "MONEY_BOX_NAME_TYPE_1");
    // No status has come yet and the box is not bought, so its product is for sale. Product 6003
    // is refused as it has no box.
    EXPECT_TRUE(activity.canBuyMoneyBox(6002));
    EXPECT_FALSE(activity.canBuyMoneyBox(6003));

    MsgMoneyBoxStatusRes status;
    status.endTime = kNow + 100;
    // The collected cash of 900 is above the box's full 500, so 500 is kept. The buying time is
    // what makes the box count as filling.
    status.states = {{.boxType = 0, .buyTime = kNow, .collectedCash = 900},
                     {.boxType = 1, .opened = true},
                     {.boxType = 5, .buyTime = kNow}};
    deliverMessage(status);
    EXPECT_EQ(activity.findMoneyBoxByType(0)->currentCash, 500);
    EXPECT_EQ(activity.findMoneyBoxByType(0)->status, MONEY_BOX_INFO::Filling);
    EXPECT_EQ(activity.findMoneyBoxByType(1)->status, MONEY_BOX_INFO::NotBought);
    EXPECT_EQ(activity.getMoneyBoxCount(true), 1);
    // Box 0 is filling already, so its product can't be bought a second time.
    EXPECT_FALSE(activity.canBuyMoneyBox(6001));

    // The box waits for every answer, refusals included, with the queue of boxes closed.
    std::vector<int> openFlags;
    probeEvents.listen(activity, HandlerActivityEvent::MONEY_BOX_OPEN,
                       [&openFlags](const HandlerActivityEvent& event) { openFlags.push_back(event.flag); });
    MsgMoneyBoxOpenRes refused;
    refused.boxType = 0;
    refused.result = MsgMoneyBoxOpenRes::Result::Closed;
    // A known refusal is told with its own text and leaves the box filling, so it can be opened
    // later.
    deliverMessage(refused);
    EXPECT_EQ(activity.findMoneyBoxByType(0)->status, MONEY_BOX_INFO::Filling);
    refused.result = static_cast<MsgMoneyBoxOpenRes::Result>(6);
    // A result without a text of its own tells the player nothing, but the event must still be
    // raised.
    deliverMessage(refused);
    MsgMoneyBoxOpenRes unknownKind;
    unknownKind.boxType = 7;
    // The result is left at its default, yet no box has type 7. The answer counts as a failure,
    // with flag 0 and no notice.
    deliverMessage(unknownKind);
    MsgMoneyBoxOpenRes opened;
    opened.boxType = 0;
    opened.cash = 500;
    deliverMessage(opened);
    // The dispatcher runs before the flags are read, so that events still waiting in it are
    // counted.
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_EQ(activity.findMoneyBoxByType(0)->status, MONEY_BOX_INFO::Opened);
    EXPECT_THAT(prompts.described(), ElementsAre("MONEY_BOX_RES_FAIL_CLOSE", "amount 7 500"));
    // Four answers give four events: refused, unknown result, unknown box, and then the one that
    // opened.
    EXPECT_THAT(openFlags, ElementsAre(0, 0, 0, 1));
    // The box's answers stand in place over the breaking box, neither sliding in nor keeping doubled marks.
    for (const RewardShowOptions& options : prompts.optionsOf) {
        EXPECT_FALSE(options.slideIn);
        EXPECT_FALSE(options.keepDoubles);
    }
}

TEST_F(HandlerActivityTest, TheTraderKeepsALimitPerOrderByPlace) {
    MsgMysteryInfoRes summary;
    // Order 11 stands at places 0 and 2 on purpose, to show which of its limits decides.
    summary.orders = {{.orderId = 11}, {.orderId = 12}, {.orderId = 11}};
    // Limits match orders by position. Order 11 finds 2 of 2 bought at its first place and is
    // closed, although place 2 would still allow 5. Order 12 has 1 of 2 and stays open. The fourth
    // entry has no order and is ignored.
    summary.additions = {{.bought = 2, .limit = 2}, {.bought = 1, .limit = 2}, {.bought = 0, .limit = 5}, {}};
    deliverMessage(summary);
    EXPECT_FALSE(activity.canBuyTraderOrder(11));
    EXPECT_TRUE(activity.canBuyTraderOrder(12));
    // An order that the summary doesn't list can't be bought.
    EXPECT_FALSE(activity.canBuyTraderOrder(13));
}

TEST_F(HandlerActivityTest, RebateTiersFollowTheMasksAndARefusedClaimChangesNothing) {
    MsgCashAwardInfoRes info;
    info.awardType = 1;
    info.total = 150;
    // Bit n belongs to the tier at position n, so 0b101 marks the first and the third tier.
    info.claimedMask = 0b101;
    info.tiers = {{.tierId = 1, .condition = 100}, {.tierId = 2, .condition = 100}, {.tierId = 3, .condition = 200}};
    deliverMessage(info);
    // Reads the handler anew on each call, so the same check works before and after the refused
    // claim.
    const auto claimed = [this] {
        std::vector<bool> flags;
        for (const auto& tier : activity.getRebate().tiers)
            flags.push_back(tier.claimed);
        return flags;
    };
    EXPECT_EQ(activity.getRebate().kind, E_CASH_AWARD_TYPE::Consumption);
    EXPECT_THAT(claimed(), ElementsAre(true, false, true));
    // The total of 150 reaches the condition of 100, and the tier is unclaimed. The third tier
    // fails on both counts: it is claimed, and its condition is 200.
    EXPECT_TRUE(activity.getRebate().tiers[1].isClaimable());
    EXPECT_FALSE(activity.getRebate().tiers[2].isClaimable());

    MsgGetCashAwardRes refused;
    refused.result = static_cast<PlainResult>(4);
    // This mask would mark the second tier as well if a refusal were allowed to write it.
    refused.claimedMask = 0b111;
    deliverMessage(refused);
    EXPECT_THAT(claimed(), ElementsAre(true, false, true));
    // The server's code stands alone in the notice, as an amount of a plain notice.
    EXPECT_THAT(prompts.described(), ElementsAre("amount 0 4"));
    EXPECT_TRUE(prompts.optionsOf.back().slideIn);
    EXPECT_FALSE(prompts.optionsOf.back().keepDoubles);

    MsgCashShopAwardInfoRes recharge;
    // Bought and claimed are separate masks here. The first tier is bought and unclaimed, so it
    // can be claimed. The second has its claimed bit set without being bought and stays not
    // reached, so the bought bit counts first.
    recharge.boughtMask = 0b01;
    recharge.claimedMask = 0b10;
    recharge.tiers = {{.tierId = 1, .condition = 6001}, {.tierId = 2, .condition = 6002}};
    deliverMessage(recharge);
    using Tier = RECHARGE_REBATE_AWARD_INFO_tag;
    EXPECT_EQ(activity.getRechargeRebate().tiers[0].state, Tier::Claimable);
    EXPECT_EQ(activity.getRechargeRebate().tiers[1].state, Tier::NotReached);
    // The condition of a recharge tier is a product number, and it is kept as text.
    EXPECT_EQ(activity.getRechargeRebate().tiers[1].productId, "6002");
}

TEST_F(HandlerActivityTest, TheDailyOfferTellsASellOutAndAnnouncesEveryOtherAnswer) {
    MsgConditionBuyInfo info;
    info.stock = 100;
    info.pricePercent = 50;
    deliverMessage(info);
    EXPECT_EQ(activity.getDailyOff().discountPercent, 50);

    MsgConditionBuyRes answer;
    // All the answers in this case carry the same 5 sold, so a total still at 0 proves that the
    // refusals didn't write it.
    answer.sold = 5;
    answer.bought = 1;
    answer.result = MsgConditionBuyRes::Result::SoldOut;
    // Delivered before the listener is added below, so its effect is seen in the notices and not
    // in the count of updates.
    deliverMessage(answer);
    answer.result = static_cast<MsgConditionBuyRes::Result>(5);
    int updates = 0;
    probeEvents.listen(activity, HandlerActivityEvent::DAILY_OFF_BUY_UPDATE, [&updates] { ++updates; });
    // Code 5 has no text for the player, but listeners are still told, so a waiting view can go
    // on.
    deliverMessage(answer);
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_EQ(activity.getDailyOff().totalSold, 0);
    // Read before the accepted answer is delivered, so the single update belongs to code 5.
    EXPECT_EQ(updates, 1);
    answer.result = MsgConditionBuyRes::Result::Ok;
    deliverMessage(answer);
    EXPECT_EQ(activity.getDailyOff().totalSold, 5);
    EXPECT_THAT(prompts.described(), ElementsAre("DAILY_OFF_SOLD_OUT"));
}

TEST_F(HandlerActivityTest, TheConsumptionChainFetchesItsTableOnceAndNoticesRefusals) {
    const ToleratedError unconnected("send message");
    FeatureSwitches::getInstance()->set(Feature::Consume, false);
    // With the feature switched off the request is dropped before anything is sent.
    activity.requestConsumeSummary();
    EXPECT_TRUE(sent.empty());
    FeatureSwitches::getInstance()->set(Feature::Consume, true);
    activity.requestConsumeSummary();
    // An empty summary is enough to carry the chain on to the award table, and the table's reply
    // then asks for the player's info.
    deliverMessage(MsgConsumeSummaryRes{});
    MsgConsumeAwardCfgRes awards;
    // One row makes the table count as fetched, so the next request goes straight to the player's
    // info. That is why the info request is expected twice and the other two once.
    awards.rankAwards = {{1, 3, {}}};
    deliverMessage(awards);
    activity.requestConsumeSummary();
    EXPECT_THAT(sent, ElementsAre(MsgConsumeSummaryReq::ID, MsgConsumeAwardCfgReq::ID, MsgConsumeInfoReq::ID,
                                  MsgConsumeInfoReq::ID));

    MsgConsumeGetAwardRes answer;
    answer.result = MsgConsumeGetAwardRes::Result::NoReward;
    deliverMessage(answer);
    answer.result = static_cast<MsgConsumeGetAwardRes::Result>(5);
    // A code without a text of its own is told through the general error text with its number,
    // here 5.
    deliverMessage(answer);
    // Checked after both refusals: neither may mark the award as taken, or the player could not
    // claim it any more.
    EXPECT_FALSE(activity.getConsume().awardTaken);
    answer.result = MsgConsumeGetAwardRes::Result::Ok;
    deliverMessage(answer);
    EXPECT_TRUE(activity.getConsume().awardTaken);
    EXPECT_THAT(prompts.described(), ElementsAre("CONSUME_C_RES_FAIL_NO_REWARD", "CONSUME_C_RES_FAIL_ERROR_5"));
    // Both stand in place, without sliding in.
    for (const RewardShowOptions& options : prompts.optionsOf)
        EXPECT_FALSE(options.slideIn || options.keepDoubles);
}

TEST_F(HandlerActivityTest, TheFestivalRankingPutsTheLastEntryFirstAndFindsThePlayer) {
    MsgFestivalRankingResult ranking;
    ranking.myPieceCount = 4;
    // The reply lists the ranking from last to first. Reversed, C has rank 1, B rank 2 and A rank
    // 3.
    ranking.entries = {{.playerId = 1, .name = FixedText<32>("A")},
                       {.playerId = 0, .name = FixedText<32>("B")},
                       {.playerId = 3, .name = FixedText<32>("C")}};
    deliverMessage(ranking); // The player is still nobody: id 0.
    const auto& entries = activity.getFestival().ranking;
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].name, "C");
    EXPECT_EQ(entries[2].name, "A");
    EXPECT_EQ(entries[2].rank, 3);
    // Found by comparing ids: B carries id 0, the same as the present player, and stands second.
    EXPECT_EQ(activity.getFestival().ownRank, 2);

    MsgFestivalSoloPieceAllPasv own;
    // Both counters share kind 9 and differ in the definition, so an update must match on the
    // pair.
    own.totals = {{.count = 1, .pieceKind = 9, .pieceDefId = 5}, {.count = 1, .pieceKind = 9, .pieceDefId = 6}};
    deliverMessage(own);
    MsgFestivalSoloPieceOnePasv one;
    one.total = {.count = 8, .pieceKind = 9, .pieceDefId = 6};
    deliverMessage(one); // Only the first counter is compared.
    // The update named (9, 6), the second counter, so its 8 is dropped and the count stays at 1.
    // The next one names (9, 5), the first counter, and is stored.
    EXPECT_EQ(activity.getIndividualPiece(9, 6), 1);
    one.total = {.count = 8, .pieceKind = 9, .pieceDefId = 5};
    deliverMessage(one);
    EXPECT_EQ(activity.getIndividualPiece(9, 5), 8);
}

TEST_F(HandlerActivityTest, AResetKeepsTheRebatesOfferAndFestivalForTheSamePlayerOnly) {
    constexpr int64_t kPlayer = 7;
    constexpr int64_t kOtherPlayer = 8;
    int64_t present = kPlayer;
    // As in the other reset case, the variable behind the hook stands for the player who is logged
    // in.
    HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
    MsgCashAwardInfoRes rebate;
    rebate.total = 150;
    rebate.tiers = {{.tierId = 1, .condition = 100}};
    deliverMessage(rebate);
    MsgConditionBuyInfo offer;
    offer.pricePercent = 50;
    deliverMessage(offer);
    MsgConsumeInfoRes consume;
    consume.cashSpent = 300;
    deliverMessage(consume);
    MsgFestivalSummaryResult summary;
    summary.pieceDefId = 5;
    summary.festivalStart = kNow - 10;
    summary.festivalEnd = kNow + 10;
    // Two claims are set here so that the cleared flag after the reset means something.
    summary.claimedMask = 0b11;
    deliverMessage(summary);
    MsgFestivalRankingResult ranking;
    ranking.myPieceCount = 4;
    // The entry has the present player's id, so the ranking gives that player a rank for the reset
    // to clear.
    ranking.entries = {{.playerId = kPlayer, .name = FixedText<32>("A")}};
    deliverMessage(ranking);
    MsgFestivalSoloPieceAllPasv own;
    own.totals = {{.count = 3, .pieceKind = 9, .pieceDefId = 5}};
    deliverMessage(own);

    activity.reset();
    // The same player comes back to its rebates, offer and pieces; its rank and claims wait for the next replies.
    EXPECT_EQ(activity.getRebate().tiers.size(), 1U);
    EXPECT_EQ(activity.getDailyOff().discountPercent, 50);
    EXPECT_EQ(activity.getConsume().spent, 0);
    EXPECT_EQ(activity.getFestival().pieceDefId, 5);
    EXPECT_TRUE(activity.isFestivalOpen());
    // -1 means that the player has no rank, which differs from any place in the list.
    EXPECT_EQ(activity.getFestival().ownRank, -1);
    EXPECT_FALSE(activity.getIsGetReward(0));
    // The 4 came with the ranking reply whose rank was just cleared: the piece count outlives the
    // reset, while the rank doesn't.
    EXPECT_EQ(activity.getFestival().ownPieceCount, 4);
    EXPECT_EQ(activity.getIndividualPiece(9, 5), 3);
    // Another finds none of the player's own, but the same festival.
    present = kOtherPlayer;
    // As before, nothing is delivered between the change of player and these reads.
    EXPECT_TRUE(activity.getRebate().tiers.empty());
    EXPECT_EQ(activity.getDailyOff().discountPercent, 0);
    EXPECT_EQ(activity.getFestival().ownPieceCount, 0);
    EXPECT_EQ(activity.getIndividualPiece(9, 5), 0);
    // The festival's dates belong to the event and not to a player, so they stay.
    EXPECT_TRUE(activity.isFestivalOpen());
    // That player's own reply starts from nothing of the last.
    MsgFestivalSoloPieceOnePasv one;
    one.total = {.count = 8, .pieceKind = 9, .pieceDefId = 5};
    // An update changes a counter that is already there. It names (9, 5), the first player's
    // counter, but this player has had no list of totals, so there is none to change and the 8 is
    // dropped.
    deliverMessage(one);
    EXPECT_EQ(activity.getIndividualPiece(9, 5), 0);
    EXPECT_EQ(activity.getFestival().ownPieceCount, 0);
    // Removed for the same reason as in the other reset case: `present` ends with this body, and
    // the singleton stays.
    HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
}

TEST_F(HandlerActivityTest, ACrossPromotionExchangeMarksEveryTaskOfItsIdAndTellsTheOutcome) {
    MsgZTRewardRes answer;
    answer.result = MsgZTRewardRes::Result::WrongSerial;
    deliverMessage(answer);
    // The first refusal has a text of its own. Code 9 has none and is told by its number in the
    // general text.
    answer.result = static_cast<MsgZTRewardRes::Result>(9);
    deliverMessage(answer);
    EXPECT_THAT(prompts.described(),
                ElementsAre("PELMORA_REWARD_EXCHANGE_C_WRONG_SERIAL", "PELMORA_REWARD_EXCHANGE_C_Fail_Code_9"));
    for (const RewardShowOptions& options : prompts.optionsOf)
        EXPECT_FALSE(options.slideIn || options.keepDoubles);
}

TEST_F(HandlerActivityTest, OnlyTheTasksThatTheMaskCanNameAreMarkedClaimed) {
    // Four tasks test the edges of a 32-bit mask: ids 0 and 31 are its lowest and highest bits,
    // while 32 and -1 lie just outside. The other two files hold an empty root.
    const MemoryFiles files{
        {"configs/CapsuleDes.xml", "<r/>"}, {"configs/UniversalPiece.xml", "<r/>"}, {"configs/ZTRewardCfg.xml", R"(<r>
        <TaskReward><TaskId>0</TaskId></TaskReward><TaskReward><TaskId>31</TaskId></TaskReward>
        <TaskReward><TaskId>32</TaskId></TaskReward><TaskReward><TaskId>-1</TaskId></TaskReward></r>)"}};
    ASSERT_TRUE(ActivityConfig::getInstance()->initialize());
    MsgZTRewardInfoRes states;
    states.rewardedMask = -1; // every bit
    deliverMessage(states);
    std::vector<int> marks;
    for (const ActivityConfig::ZT_Reward& task : activity.getCrossPromotion().tasks)
        marks.push_back(task.state);
    // A shift by 32 or by a negative id would be undefined; those tasks stay open.
    EXPECT_THAT(marks, ElementsAre(2, 2, 0, 0));
    // The configuration is a singleton, so these four tasks would otherwise still be there for the
    // next case.
    ActivityConfig::getInstance()->terminate();
}

TEST_F(HandlerActivityTest, TheDailyRewardsFollowTheirAnswersAndRefusalsRaiseNothing) {
    int heard = 0;
    // One counter listens to both events, so a single accepted answer counts as 2.
    for (const auto& name : {HandlerActivityEvent::ENERGY_TAKE_RESULT, HandlerActivityEvent::ACTIVITY_INFO_UPDATE})
        probeEvents.listen(activity, name, [&heard] { ++heard; });
    MsgTakeSysEnergyRes refused;
    refused.result = PlainResult::Failed;
    // A non-zero index in the refusal, so that takenIndex staying at 0 shows it was not copied.
    refused.giftIndex = 2;
    deliverMessage(refused);
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(activity.getDailyRewards().energy.takenIndex, 0);
    MsgTakeSysEnergyRes taken;
    taken.giftIndex = 1;
    taken.energy = 30;
    deliverMessage(taken);
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(activity.getDailyRewards().energy.takenAmount, 30);

    MsgSignInRes signedIn;
    signedIn.result = MsgSignInRes::Result::AlreadySigned;
    MsgSignInCount count;
    count.daysSigned = -3; // 253 days, as the server's byte is unsigned.
    count.signedToday = false;
    deliverMessage(count);
    // An answer of already signed leaves the flag as the count message set it, false. An Ok is
    // what turns it to true.
    deliverMessage(signedIn);
    EXPECT_FALSE(activity.getDailyRewards().signIn.signedToday);
    EXPECT_EQ(activity.getDailyRewards().signIn.signedDays, 253);
    signedIn.result = MsgSignInRes::Result::Ok;
    deliverMessage(signedIn);
    EXPECT_TRUE(activity.getDailyRewards().signIn.signedToday);
    count.signedToday = 2; // Any non-zero byte is a sign-in done, and the byte is kept as it came.
    deliverMessage(count);
    EXPECT_EQ(activity.getDailyRewards().signIn.signedToday, 2);

    MsgOnlineBoxInfoRes box;
    box.boxLevel = 2;
    box.onlineSeconds = 1000;
    box.requiredSeconds = 1600;
    deliverMessage(box);
    // 1600 required less 1000 online leaves 600 seconds. The tolerance of 1 allows for the clock
    // moving on between the delivery and this read.
    EXPECT_NEAR(activity.getOnLineCurrEndTime(), 600, 1);
    // A box further off than the seconds can count is far off, not wrapped round into due.
    box.onlineSeconds = std::numeric_limits<int32_t>::min();
    box.requiredSeconds = std::numeric_limits<int32_t>::max();
    deliverMessage(box);
    EXPECT_EQ(activity.getOnLineCurrEndTime(), std::numeric_limits<int32_t>::max());

    MsgDragonGachaInfoR bag;
    bag.result = PlainResult::Ok;
    bag.price = 50;
    bag.startTime = kNow - 100;
    bag.endTime = kNow + 100;
    bag.rewards = {{ERewardItemType::Card, 101, 1}, {ERewardItemType::Hero, 5, 2}, {ERewardItemType::Cash, 0, 9}};
    deliverMessage(bag);
    ASSERT_EQ(activity.getDailyRewards().luckyBag.preview.size(), 3U);
    EXPECT_EQ(activity.getDailyRewards().luckyBag.preview[1].defId, 5);
    // The hero reward has a count of 2, and this field stays 0 regardless.
    EXPECT_EQ(activity.getDailyRewards().luckyBag.preview[1].unused, 0);
    // One coin short of the price of 50 gives no opening, and exactly 50 gives one.
    HandlerRole::getInstance()->setDragonCoins(49);
    EXPECT_EQ(activity.getLuckyBagCanOpenCount(), 0);
    HandlerRole::getInstance()->setDragonCoins(50);
    EXPECT_EQ(activity.getLuckyBagCanOpenCount(), 1);
    bag.endTime = kNow - 1;
    // The bag ended a second ago. The 50 coins still cover the price, but a closed bag can't be
    // opened, so the count is 0.
    deliverMessage(bag);
    EXPECT_FALSE(activity.isLuckyBagOpen());
    EXPECT_EQ(activity.getLuckyBagCanOpenCount(), 0);
    // The role is a singleton which this fixture's destructor doesn't reset, so the coins are put
    // back here.
    HandlerRole::getInstance()->setDragonCoins(0);

    // The tree's coins slide in and keep the marks of doubled rewards; a refused shake tells of nothing.
    MsgMoneyTreeShakeRes shaken;
    shaken.result = PlainResult::Failed;
    deliverMessage(shaken);
    shaken.result = PlainResult::Ok;
    shaken.coins = 40;
    deliverMessage(shaken);
    EXPECT_THAT(prompts.described(), ElementsAre("amount 7 40"));
    ASSERT_EQ(prompts.optionsOf.size(), 1U);
    EXPECT_TRUE(prompts.optionsOf[0].slideIn);
    EXPECT_TRUE(prompts.optionsOf[0].keepDoubles);
}

} // namespace
} // namespace qf
