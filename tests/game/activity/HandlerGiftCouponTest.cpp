/*
 * Checks the HandlerGiftCoupon singleton against small item and formula tables held in memory,
 * with server messages and a clock set by the test. The main reply supplies the held items and the
 * event's times; item changes, rank replies, reward tables and claims then build on it. The
 * fixture also runs HandlerRole, since the ranking has to know which row is the player's own.
 * Counts and phases are worked out from the stored state when asked for, so moving the clock is
 * enough to change the answers.
 */
#include "game/activity/model/HandlerGiftCoupon.h"

#include "base/TimeUtil.h"
#include "game/activity/model/GiftCouponConfig.h"
#include "game/common/model/DefineConfig.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/PeachHouse.h"
#include "protocol/messages/Player.h"
#include "tests/support/Deliver.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/RecordingPrompts.h"
#include "timeline/TimeLine.h"

namespace qf {
namespace {

using testing::ElementsAre;

constexpr int64_t kOwnId = 77;

/// Boxes 2001 (two of 1001 each) and 2002 (one each of 1001, 1002 and 1003).
constexpr const char* kItems = R"(<r><e><PeachHouseItem>
        <ItemType><type>1</type><TypeId>1001</TypeId></ItemType><ItemType><type>1</type><TypeId>1002</TypeId></ItemType>
        <ItemType><type>1</type><TypeId>1003</TypeId></ItemType><ItemType><type>2</type><TypeId>2001</TypeId></ItemType>
        <ItemType><type>2</type><TypeId>2002</TypeId></ItemType></PeachHouseItem></e></r>)";
constexpr const char* kFormulas = R"(<r><e><Formulas>
        <Formula><Id>1</Id><TypeId>2001</TypeId><Item0>1001</Item0><Num0>2</Num0></Formula>
        <Formula><Id>2</Id><TypeId>2002</TypeId><Item0>1001</Item0><Num0>1</Num0><Item1>1002</Item1><Num1>1</Num1>
        <Item2>1003</Item2><Num2>1</Num2></Formula></Formulas></e></r>)";

// The rank is left unset on purpose, so a rank read back later is one the handler gave from the
// row's place.
WQXUserBetScoreInfo row(int64_t playerId, int32_t score) {
    WQXUserBetScoreInfo line;
    line.playerId = playerId;
    line.score = score;
    return line;
}

class HandlerGiftCouponTest : public testing::Test {
protected:
    HandlerGiftCouponTest() {
        IMsgMgr::getInstance()->initialize();
        // HandlerRole has to be running before the player message below, or the own id would not
        // be known to the ranking tests.
        HandlerRole::getInstance()->initialize();
        gifts.initialize();
        // The tables are read here from the files member, which exists before the constructor's
        // body runs.
        GiftCouponConfig::getInstance()->initialize();
        at(kNow);
        Prompts::connect(&prompts);
        for (const auto* name :
             {&HandlerGiftCouponEvent::ACT_GIFT_MAIN_INFO, &HandlerGiftCouponEvent::ACT_GIFT_ITEM_CHANGE,
              &HandlerGiftCouponEvent::ACT_GIFT_BOX_EXCHANGE, &HandlerGiftCouponEvent::ACT_GIFT_ITEM_USE,
              &HandlerGiftCouponEvent::ACT_GIFT_RANK_INFO, &HandlerGiftCouponEvent::ACT_GIFT_RANK_AWARD_CFG,
              &HandlerGiftCouponEvent::ACT_GIFT_RANK_GET_AWARD})
            gifts.registerEvent(*name, &probe, [this, name] { raised.emplace_back(name->text); });
        MsgPlayerInfo player;
        player.playerId = kOwnId;
        deliverMessage(player);
    }

    ~HandlerGiftCouponTest() override {
        gifts.unregisterEvent(&probe);
        Prompts::connect(nullptr);
        // Stops in the reverse of the starting order, with the probe and the prompts already
        // detached.
        gifts.terminate();
        HandlerRole::getInstance()->terminate();
        IMsgMgr::getInstance()->terminate();
    }

    static void at(int64_t time) {
        HandlerHeartbeat::getInstance()->synchronizeServerTime(time, static_cast<int32_t>(TimeUtil::getTime()));
    }

    /// Running from an hour ago for a day; ranking 0 pays for a day after that.
    void deliverMainInfo(std::vector<KEY_VAL> items) {
        MsgPeachHouseInfoRes info;
        info.startTime = kNow - 3600;
        info.endTime = kNow + 86400;
        info.rankRewardEndTime = kNow + 2 * 86400;
        info.open = 1;
        info.ownScore = 12;
        info.giftItems = std::move(items);
        deliverMessage(info);
    }

    MemoryFiles files{{"configs/PeachHouseItem.xml", kItems}, {"configs/PeachHouseFormula.xml", kFormulas}};
    HandlerGiftCoupon& gifts = *HandlerGiftCoupon::getInstance();
    RecordingPrompts prompts;
    EventProbe probe;
    std::vector<std::string> raised;
};

TEST_F(HandlerGiftCouponTest, ItemChangesSetTheScoreOrTheCountAndKeepEmptiedEntries) {
    deliverMainInfo({{1001, 4}, {1002, 1}});
    const auto change = [](int32_t type, int32_t count) {
        MsgPHItemChange message;
        message.itemType = type;
        message.count = count;
        deliverMessage(message);
    };
    // Type 9999 is the score and not an item: it replaces the 12 from the main reply and adds no
    // entry.
    change(9999, 55);
    // A count of 0 for an item not held adds no entry, while the same count for the held 1002
    // keeps its entry at 0.
    change(1003, 0);
    change(1002, 0);
    change(2001, 3);
    EXPECT_EQ(gifts.getScore(), 55);
    EXPECT_THAT(gifts.getGiftItems(), ElementsAre(KEY_VAL{1001, 4}, KEY_VAL{1002, 0}, KEY_VAL{2001, 3}));
    // Each of the four changes is told, even the one for 1003 that altered nothing.
    EXPECT_THAT(raised, ElementsAre("ACT_GIFT_MAIN_INFO", "ACT_GIFT_ITEM_CHANGE", "ACT_GIFT_ITEM_CHANGE",
                                    "ACT_GIFT_ITEM_CHANGE", "ACT_GIFT_ITEM_CHANGE"));

    // The main reply replaces the whole list, so an empty one leaves nothing of the earlier items.
    deliverMainInfo({});
    EXPECT_TRUE(gifts.getGiftItems().empty());
}

TEST_F(HandlerGiftCouponTest, MaximumCountsAreCappedAndAtLeastOneAndComposeCountsWholeBoxes) {
    deliverMainInfo({{1001, 7}, {1002, 3}, {1003, 12}, {2001, 5000}});
    EXPECT_EQ(gifts.getExchangeMaxCount(1001), 7);
    EXPECT_EQ(gifts.getExchangeMaxCount(2001), DefineConfig::kDefaultGiftMaxOpenCount);
    // Item 1005 is not held, yet the answer is 1: the maximum never falls below one, so it does
    // not prove that anything can be exchanged.
    EXPECT_EQ(gifts.getExchangeMaxCount(1005), 1);
    // The scarcest ingredient decides: of 7, 3 and 12, each needed once, only 3 boxes can be made.
    EXPECT_EQ(gifts.getGiftBoxExchangeMaxCount(2002), 3);
    // Each box takes two: seven make three.
    EXPECT_EQ(gifts.getGiftBoxExchangeMaxCount(2001), 3);
    // No formula exists for 2005, so the lower limit of 1 applies here too.
    EXPECT_EQ(gifts.getGiftBoxExchangeMaxCount(2005), 1);
}

TEST_F(HandlerGiftCouponTest, ComposingNeedsEachIngredientTimesItsNumber) {
    // Box 2001 takes two of 1001 a box; box 2002 one each of 1001, 1002 and 1003.
    deliverMainInfo({{1001, 3}, {1002, 1}, {1003, 0}});
    const GiftCouponConfig::Ingredient twoOfTheFirst{1001, 2};
    EXPECT_TRUE(gifts.holdsIngredient(twoOfTheFirst, 1));
    // Three held are enough for two units, not for two boxes of two.
    EXPECT_FALSE(gifts.holdsIngredient(twoOfTheFirst, 2));
    EXPECT_TRUE(gifts.canCompose(2001, 1));
    EXPECT_FALSE(gifts.canCompose(2001, 2));
    // A held count of 0 is short whatever is asked; a box without a formula is the server's to judge.
    EXPECT_FALSE(gifts.canCompose(2002, 1));
    // Zero units need nothing, and comparing 0 held with 0 needed would pass; an empty stock is
    // refused before that comparison.
    EXPECT_FALSE(gifts.holdsIngredient({1003, 1}, 0));
    EXPECT_TRUE(gifts.canCompose(2005, 3));
}

TEST_F(HandlerGiftCouponTest, PhasesFollowTheClock) {
    deliverMainInfo({});
    const int64_t end = kNow + 86400;
    struct Case {
        int64_t time;
        int coupon;
        int ending;
        int rankPhase;
    };
    // The coupon phase turns at the end itself. The ending value stays -1 for the next 59 seconds,
    // is 0 at exactly 60 and 1 afterwards. The reward phase is still 0 at the end, is 1 by 59
    // seconds later and turns to -1 at the moment its own period closes.
    for (const Case& test : {Case{kNow, 1, -2, 0}, Case{end, -1, -1, 0}, Case{end + 59, -1, -1, 1},
                             Case{end + 60, -1, 0, 1}, Case{end + 61, -1, 1, 1}, Case{kNow + 2 * 86400, -1, 1, -1}}) {
        at(test.time);
        EXPECT_EQ(gifts.isGiftCouponStart(0), test.coupon) << test.time - kNow;
        EXPECT_EQ(gifts.getGiftRankEndingTime(0), test.ending) << test.time - kNow;
        EXPECT_EQ(gifts.isGiftRankRewardStart(0), test.rankPhase) << test.time - kNow;
    }
    // Index 3 lies past the last ranking and answers 0 rather than reading beyond the stored ones.
    EXPECT_EQ(gifts.isGiftCouponStart(3), 0);
    EXPECT_EQ(gifts.getGiftRankEndingTime(3), 0);

    // Forgetting the player keeps the event's times, and the box and ranking tab last chosen.
    at(kNow);
    gifts.setSelectTypeId(7);
    gifts.selectedRankIndex = 2;
    gifts.reset();
    EXPECT_EQ(gifts.isGiftCouponStart(0), 1);
    EXPECT_EQ(gifts.getSelectTypeId(), 7);
    EXPECT_EQ(gifts.selectedRankIndex, 2);
}

TEST_F(HandlerGiftCouponTest, ALiveRankingPutsTheOwnScoreInPlace) {
    deliverMainInfo({});
    MsgPHRankInfoRes answer;
    answer.board = 0;
    answer.listKey = 9;
    answer.myRank = 3;
    answer.myScore = 55;
    // The own row arrives with an old score of 40, in second place by chance of sending. The newer
    // 55 replaces it and belongs between 60 and 50.
    answer.rows = {row(1, 60), row(kOwnId, 40), row(2, 50)};
    deliverMessage(answer);

    const GiftRankData& ranking = gifts.getRanking(0);
    // The sent rank of 3 is overruled by the place that the own row takes after sorting.
    EXPECT_EQ(ranking.selfRank, 2);
    EXPECT_EQ(gifts.getRankUserInfo(2, 0).playerId, kOwnId);
    EXPECT_EQ(gifts.getRankUserInfo(2, 0).score, 55);
    EXPECT_EQ(gifts.getRankUserInfo(3, 0).rank, 3);
    EXPECT_EQ(gifts.getRankUserInfo(3, 0).playerId, 2);
    // Ranks count from 1, so 0 and 4 fall outside the three rows and give an empty row with player
    // id 0.
    EXPECT_EQ(gifts.getRankUserInfo(0, 0).playerId, 0);
    EXPECT_EQ(gifts.getRankUserInfo(4, 0).playerId, 0);
    // The rank reply carries no such time; it comes from the main reply delivered first.
    EXPECT_EQ(ranking.rewardEndTime, kNow + 2 * 86400);

    // Another list is stored as sent.
    answer.listKey = 10;
    deliverMessage(answer);
    EXPECT_EQ(gifts.getRankUserInfo(2, 0).score, 40);
    EXPECT_EQ(gifts.getRanking(0).selfRank, 3);

    // An unchanged list, or a fourth ranking, is not heard.
    raised.clear();
    answer.listMode = RankPageBody::Mode::Unchanged;
    deliverMessage(answer);
    // Back to a replacing list, so that the silence that follows can come only from the ranking's
    // number.
    answer.listMode = RankPageBody::Mode::Replace;
    answer.board = 3;
    deliverMessage(answer);
    EXPECT_TRUE(raised.empty());
}

TEST_F(HandlerGiftCouponTest, RewardTablesSurviveRankRepliesAndNameTheLastRewardedRank) {
    deliverMainInfo({});
    MsgPHRankRewardCfgRes tiers;
    tiers.board = 0;
    tiers.tiers = {{1, 1, {}}, {2, 5, {}}};
    deliverMessage(tiers);
    // With append set, the new tier joins the two already stored; otherwise ranks 1 to 5 would be
    // lost.
    tiers.append = true;
    tiers.tiers = {{6, 10, {}}};
    deliverMessage(tiers);
    EXPECT_EQ(gifts.getMaxRewardRank(), 10);

    MsgPHRankInfoRes answer;
    answer.board = 0;
    answer.myRank = 7;
    deliverMessage(answer);
    // Rank 7 lies in the tier from 6 to 10. Rank 11 is past the last tier and ranking 3 does not
    // exist, so both give an empty tier that starts at 0.
    EXPECT_EQ(gifts.getGiftRankAwardItemData(7, 0).rankFrom, 6);
    EXPECT_EQ(gifts.getGiftRankAwardItemData(11, 0).rankFrom, 0);
    EXPECT_EQ(gifts.getGiftRankAwardItemData(1, 3).rankFrom, 0);

    // While the event runs the state is -1, even for rank 7 that has a tier; one second after the
    // end it is 1.
    EXPECT_EQ(gifts.getRewardState(0), -1);
    at(kNow + 86400 + 1);
    EXPECT_EQ(gifts.getRewardState(0), 1);
}

TEST_F(HandlerGiftCouponTest, RefusedComposeAndUseShowNothingAndAClaimMarksOnlyWhenGranted) {
    MsgPHExchangeGiftBoxRes composed;
    composed.result = 5;
    deliverMessage(composed);
    MsgPHUseItemRes used;
    used.result = PlainResult::Failed;
    deliverMessage(used);
    MsgPHGetRewardRes claimed;
    claimed.result = PlainResult::Failed;
    deliverMessage(claimed);
    EXPECT_EQ(gifts.getRanking(0).rankFlag, 0);
    claimed.result = PlainResult::Ok;
    deliverMessage(claimed);
    EXPECT_EQ(gifts.getRanking(0).rankFlag, 1);

    EXPECT_THAT(prompts.texts(), testing::IsEmpty()) << "a refused box or item shows no text of its own";
    // A refused box and a refused claim still raise their events, so views can react, but a
    // refused item use raises none. The claim event alone therefore does not mean that the reward
    // was granted; rankFlag does.
    EXPECT_THAT(raised, ElementsAre("ACT_GIFT_BOX_EXCHANGE", "ACT_GIFT_RANK_GET_AWARD", "ACT_GIFT_RANK_GET_AWARD"));
}

} // namespace
} // namespace qf
