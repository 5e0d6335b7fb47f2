/*
 * Feeds the tower handler server messages at a fixed server time and checks three outputs: the
 * state its getters give, the events it raises and the requests it sends. A summary sets the
 * season's times, score and rank; the award configuration, rankings and fight results build on
 * that. Several tests turn on what outlives a reset or a change of player, and the last one drives
 * the one-second countdown against a clock that jumps.
 */
#include "game/tower/model/HandlerTower.h"

#include "base/TimeUtil.h"
#include "game/common/model/HandlerCommon.h"
#include "net/HandlerHeartbeat.h"
#include "tests/support/Deliver.h"
#include "tests/support/HandlerFixture.h"
#include "tests/support/LogGuard.h"
#include "tests/support/TestCatalog.h"

namespace qf {
namespace {

using TowerEvent = HandlerTowerEvent;

// One week in seconds. Adding it to openTime makes a summary belong to another season.
constexpr int64_t kSeasonGap = 7 * 24 * 3600;

/// The handler as the message queue feeds it, at a fixed server time.
class HandlerTowerTest : public HandlerFixture<HandlerTower> {
protected:
    HandlerTowerTest() {
        // These are the events the tests compare in order; the countdown test asks for its own two
        // itself.
        recordEvents({TowerEvent::TOWER_AWARD_CFG, TowerEvent::TOWER_RANK_LIST, TowerEvent::TOWER_CLEAR,
                      TowerEvent::TOWER_FIGHT_REFUSED, TowerEvent::TOWER_FIGHT_RESULT});
    }

    // A season in the middle of its battles: open for 100 seconds, with 100 left to fight and 200
    // until it closes.
    static MsgTowerSummaryRes summary(int32_t score, int32_t rank) {
        MsgTowerSummaryRes message;
        message.openTime = kNow - 100;
        message.battleEndTime = kNow + 100;
        message.closeTime = kNow + 200;
        message.score = score;
        message.rank = rank;
        return message;
    }

    HandlerTower& tower = handler;
};

TEST_F(HandlerTowerTest, TheAwardTablesAreMergedAndTheScoreRowsTurnedAround) {
    MsgTowerAwardCfgRes config;
    config.scoreAwards = {{9, 9, {}}}; // Ignored.
    // The rows arrive with the highest score first and are kept with the lowest first, so award 1
    // ends up at index 0. The two gold rewards of award 2 become one of 500 + 300 = 800.
    config.scoreAwardsEx = {
        {3, 600, {}}, {2, 300, {{ERewardItemType::Gold, 0, 500}, {ERewardItemType::Gold, 0, 300}}}, {1, 100, {}}};
    // Equal cards also become one reward, but their numbers are not added: 3 and 5 give 4, the
    // mean, and not 8.
    config.rankAwardsEx = {{1, 10, {{ERewardItemType::Card, 100, 3}, {ERewardItemType::Card, 100, 5}}}};
    deliverMessage(config);

    ASSERT_EQ(tower.getScoreAwards().size(), 3U);
    EXPECT_EQ(tower.getScoreAwards()[0].awardId, 1);
    EXPECT_EQ(tower.getScoreAwards()[2].awardId, 3);
    EXPECT_EQ(tower.getScoreAwards()[1].rewards, (std::vector<RewardItem>{{ERewardItemType::Gold, 0, 800}}));
    EXPECT_EQ(tower.getRankAwards()[0].rewards, (std::vector<RewardItem>{{ERewardItemType::Card, 100, 4}}));
    EXPECT_THAT(events, testing::ElementsAre("TOWER_AWARD_CFG"));

    // Without a rank there is no row to point to, so callers must be ready for null.
    deliverMessage(summary(0, HandlerTower::kNotRanked));
    EXPECT_EQ(tower.getCurrentRankAward(), nullptr);
    // Rank 3 lies within the row from 1 to 10, so that row is the current award.
    deliverMessage(summary(0, 3));
    ASSERT_NE(tower.getCurrentRankAward(), nullptr);
    EXPECT_EQ(tower.getCurrentRankAward()->rankTo, 10);
}

TEST_F(HandlerTowerTest, ARankingOfAnotherTypeIsFiledAsTheSecondAndLeavesThePlayersPlace) {
    deliverMessage(summary(250, 21));
    MsgTowerRankListRes list;
    // Type 7 is not the current ranking, so its entries go to the second list. Its rank 1 and
    // score 9999 must not replace the 21 and 250 from the summary.
    list.rankType = 7;
    list.rank = 1;
    list.score = 9999;
    list.entries = {{.playerId = 5, .rank = 1}};
    deliverMessage(list);

    EXPECT_EQ(tower.getRank(), 21);
    EXPECT_EQ(tower.getScore(), 250);
    EXPECT_EQ(tower.getRankList(HandlerTower::RANK_TYPE_OTHER).size(), 1U);
    EXPECT_TRUE(tower.getRankList(HandlerTower::RANK_TYPE_CURRENT).empty());

    // The same message as the current ranking does set the player's own place and score.
    list.rankType = HandlerTower::RANK_TYPE_CURRENT;
    deliverMessage(list);
    EXPECT_EQ(tower.getRank(), 1);
    EXPECT_EQ(tower.getScore(), 9999);
}

TEST_F(HandlerTowerTest, ARefusedFightSaysWhyAndKeepsTheLastResult) {
    const TestCatalog catalog{{"TOWER_C_FAIL_NO_TIMES", "No scrolls"}, {"TOWER_C_FAIL_SYS", "Closed"}};
    // The result comes first, so that there is something the two refusals could wrongly clear.
    MsgTowerFightResult result;
    result.towerScore = 120;
    deliverMessage(result);
    ASSERT_TRUE(tower.getFightResult().isPresent);

    MsgTowerFightRes refusal;
    refusal.result = MsgTowerFightRes::Result::NoScrolls;
    deliverMessage(refusal);
    // A code without a text of its own falls back to the general refusal, here "Closed".
    refusal.result = MsgTowerFightRes::Result{77};
    deliverMessage(refusal);

    EXPECT_THAT(prompts.texts(), testing::ElementsAre("No scrolls", "Closed"));
    EXPECT_TRUE(tower.getFightResult().isPresent);
    EXPECT_EQ(tower.getFightResult().score, 120);
    EXPECT_THAT(events, testing::ElementsAre("TOWER_FIGHT_RESULT", "TOWER_FIGHT_REFUSED", "TOWER_FIGHT_REFUSED"));
    // The result asks for the season again; the award table only once until a reset.
    EXPECT_THAT(sent, testing::ElementsAre(MsgTowerSummaryReq::ID, MsgTowerAwardCfgReq::ID, MsgTowerInfoReq::ID));
    // Times(2) matches exactly two, so the check fails if this request asks for the award table a
    // second time.
    tower.requestTower();
    EXPECT_THAT(sent, testing::Not(testing::Contains(MsgTowerAwardCfgReq::ID).Times(2)));
}

TEST_F(HandlerTowerTest, AFightResultIsKeptWhole) {
    MsgTowerFightResult result;
    result.gold = 1500;
    result.exp = 60;
    // The wire carries the adjustment as a plain number; 3 must arrive as Drops.
    result.dropAdjustType = 3;
    result.dropAdjustPercent = 120;
    result.expExtra = 25;
    result.towerScore = 180;
    // The bonus is in hundredths of a percent: 12550 is 125.5%, which the reward cell shows cut to
    // 125%.
    result.scoreBonus = 12550;
    result.fever = true;
    deliverMessage(result);

    const HandlerTower::FightResult& kept = tower.getFightResult();
    EXPECT_TRUE(kept.isPresent);
    EXPECT_EQ(kept.gold, 1500);
    EXPECT_EQ(kept.exp, 60);
    EXPECT_EQ(kept.dropAdjustType, E_ITEM_DROP_ADJUST_TYPE::Drops);
    EXPECT_EQ(kept.dropAdjustPercent, 120);
    EXPECT_EQ(kept.expBonus, 25);
    EXPECT_EQ(kept.score, 180);
    EXPECT_EQ(kept.scoreAddition, 12550);
    EXPECT_TRUE(kept.isFever);
    const std::vector<CombatReward> rewards = tower.getFightRewards();
    // The tower score is the third cell, at index 2, and it carries the fever mark of the result.
    ASSERT_EQ(rewards.size(), 3U);
    EXPECT_EQ(rewards[2].kind, CombatReward::Kind::TowerScore);
    EXPECT_EQ(rewards[2].amount, 180);
    EXPECT_TRUE(rewards[2].isFever);
    EXPECT_THAT(events, testing::ElementsAre("TOWER_FIGHT_RESULT"));

    // Every cell carries the drop adjustment; the score's ratio is told in whole percent.
    EXPECT_EQ(rewards[0].getLook().ratio, "120%");
    EXPECT_EQ(rewards[1].getLook().ratio, "125%");
    EXPECT_EQ(rewards[2].getLook().ratio, "125%");
    for (const CombatReward& reward : rewards)
        EXPECT_EQ(reward.adjustType, E_ITEM_DROP_ADJUST_TYPE::Drops);
    // 99 hundredths are less than one whole percent, so the score cell shows no ratio at all
    // instead of "0%".
    result.scoreBonus = 99;
    deliverMessage(result);
    EXPECT_EQ(tower.getFightRewards()[2].getLook().ratio, "");
}

// Award 32 shares bit 0 with the rank award: the summary's bit 0 tells of both, and a new season's mask frees it.
TEST_F(HandlerTowerTest, AnAwardNumberedAMultipleOf32IsClaimedByBit0OfEverySummary) {
    MsgTowerAwardCfgRes config;
    // The score of 500 delivered below passes both thresholds, 100 and 50, so only a claim can
    // keep either award from being claimable.
    config.scoreAwardsEx = {{32, 100, {}}, {1, 50, {}}};
    deliverMessage(config);
    MsgTowerSummaryRes season = summary(500, 3);
    deliverMessage(season);
    EXPECT_EQ(tower.getScoreAwardStatus(32), HandlerTower::AWARD_STATUS::Claimable);

    // The answer is delivered without naming an award. The summary after it then reports the claim
    // through bit 0, since 32 modulo 32 is 0.
    tower.requestTowerScroeAward(32);
    deliverMessage(MsgTowerGetScoreAwardRes());
    season.claimedMask = towerAwardMask(0);
    deliverMessage(season);
    EXPECT_EQ(tower.getScoreAwardStatus(32), HandlerTower::AWARD_STATUS::Claimed);
    // Award 1 has bit 1, which is not set, so the claim of award 32 leaves it alone.
    EXPECT_EQ(tower.getScoreAwardStatus(1), HandlerTower::AWARD_STATUS::Claimable);

    // After a new login only the server's mask tells of the claim.
    tower.reset();
    deliverMessage(config);
    deliverMessage(season);
    EXPECT_EQ(tower.getScoreAwardStatus(32), HandlerTower::AWARD_STATUS::Claimed);

    // The later opening time makes this a new season, and its empty mask makes the award claimable
    // again.
    season.openTime += kSeasonGap;
    season.claimedMask = 0;
    deliverMessage(season);
    EXPECT_EQ(tower.getScoreAwardStatus(32), HandlerTower::AWARD_STATUS::Claimable);
}

TEST_F(HandlerTowerTest, OnlyABoughtScrollAsksForTheBattleInfo) {
    HandlerCommon& common = *HandlerCommon::getInstance();
    common.initialize();
    common.dispatchEvent(HandlerCommonEvent::NORMAL_BUY_UPDATE, {.type = E_NORMAL_BUY_TYPE::Energy});
    // dispatchEvent only queues the event, so the queue has to run before the sent messages tell
    // anything.
    EventDispatcherMgr::getInstance()->dispatchEvents();
    // Checked before the second purchase, so that a request made for energy could not pass for the
    // scroll's.
    EXPECT_TRUE(sent.empty());
    common.dispatchEvent(HandlerCommonEvent::NORMAL_BUY_UPDATE, {.type = E_NORMAL_BUY_TYPE::TowerFight});
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_THAT(sent, testing::ElementsAre(MsgTowerInfoReq::ID));
    common.terminate();
}

// The season's score awards are the same for every player and stay until the next configuration replaces them; the
// last fight result stays for the same player's return, and another account finds none.
TEST_F(HandlerTowerTest, AResetKeepsTheScoreAwardsAndTheSamePlayersLastResult) {
    int64_t present = 7;
    HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
    deliverMessage(summary(250, 21));
    MsgTowerAwardCfgRes config;
    config.scoreAwardsEx = {{1, 100, {}}};
    config.rankAwardsEx = {{1, 10, {}}};
    deliverMessage(config);
    MsgTowerFightResult result;
    result.towerScore = 120;
    // A type other than the default Experience, so that the later checks show whether the old
    // result leaks to the next player.
    result.dropAdjustType = 3;
    deliverMessage(result);

    tower.reset();
    // TOWER_CLEAR is queued by the reset and reaches the recorder only when the queue runs.
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_EQ(tower.getScore(), 0);
    // The rank awards go with the reset while the score awards stay, although both came in one
    // configuration.
    EXPECT_TRUE(tower.getRankAwards().empty());
    ASSERT_EQ(tower.getScoreAwards().size(), 1U);
    EXPECT_TRUE(tower.getFightResult().isPresent);
    EXPECT_EQ(tower.getFightResult().score, 120);
    EXPECT_EQ(tower.getScrollPrice(), HandlerTower::kScrollPrice);
    // The reset drops the season's times too, so the tower counts as closed until the next
    // summary.
    EXPECT_FALSE(tower.isTowerEnable());
    EXPECT_EQ(events.back(), "TOWER_CLEAR");

    // No reset happens here: the change of id alone hides the result, so its owner is compared
    // when it is read.
    present = 8;
    EXPECT_FALSE(tower.getFightResult().isPresent);
    EXPECT_EQ(tower.getFightResult().score, 0);
    EXPECT_EQ(tower.getFightResult().dropAdjustType, E_ITEM_DROP_ADJUST_TYPE::Experience);
    // The reward list keeps its cells for a player without a result; the score cell just holds 0.
    EXPECT_EQ(tower.getFightRewards()[2].amount, 0);
    EXPECT_EQ(tower.getScoreAwards().size(), 1U) << "the season's table is every player's";
    deliverMessage(MsgTowerFightRes{}); // Another account's fight begins: its result is still to come.
    EXPECT_FALSE(tower.getFightResult().isPresent);
    EXPECT_EQ(tower.getFightResult().dropAdjustType, E_ITEM_DROP_ADJUST_TYPE::Experience);
    // This result arrives while player 8 is signed in and becomes that player's own, replacing the
    // hidden one of player 7.
    result.towerScore = 60;
    deliverMessage(result);
    EXPECT_EQ(tower.getFightResult().score, 60);
    // The new table replaces the old one instead of adding to it: two rows remain, not three, and
    // award 3 comes first because the order is turned around.
    config.scoreAwardsEx = {{2, 200, {}}, {3, 300, {}}};
    deliverMessage(config);
    ASSERT_EQ(tower.getScoreAwards().size(), 2U);
    EXPECT_EQ(tower.getScoreAwards()[0].awardId, 3);
    // The hook refers to the local id, so it is cleared before the test returns.
    HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
}

// The countdown tells of the start and of the battles' end on the tick that reads their second. A tick that reads a
// later one, after a slow frame or a new reading of the server's clock, tells of neither.
TEST_F(HandlerTowerTest, TheStartAndTheBattlesEndAreToldOnlyOnTheirSecond) {
    // The first tick reads kNow + 1, the second kNow + 2 unless the clock has been moved on between them.
    constexpr int64_t kSecondTick = kNow + 2;
    // Each row places one moment on the second tick and keeps the other away from both ticks. The
    // end of the battles is told kBattleEndDelay seconds after battleEndTime, so that delay is
    // subtracted here.
    const struct {
        std::string_view event;
        int64_t start, battleEnd;
    } moments[] = {
        {"TOWER_START", kSecondTick, kSecondTick + 100},
        {"TOWER_BATTER_END", kNow - 100, kSecondTick - TowerTick::kBattleEndDelay},
    };
    recordEvents({TowerEvent::TOWER_START, TowerEvent::TOWER_BATTER_END});
    HandlerHeartbeat& heartbeat = *HandlerHeartbeat::getInstance();
    for (const auto& moment : moments) {
        for (const int64_t skipped : {0, 2}) {
            SCOPED_TRACE(testing::Message() << moment.event << ", " << skipped << " seconds skipped");
            // One local reading serves both synchronisations, so the second moves the server's
            // clock by exactly the skipped seconds, however long the steps between took.
            const auto synchronisedAt = static_cast<int32_t>(TimeUtil::getTime());
            heartbeat.synchronizeServerTime(kNow, synchronisedAt);
            // The list is shared by the passes, so events from the one before are dropped.
            events.clear();
            MsgTowerSummaryRes season = summary(0, HandlerTower::kNotRanked);
            season.openTime = moment.start;
            season.battleEndTime = moment.battleEnd;
            deliverMessage(season);
            // Stops half a second after the first tick and half a second before the second, so the
            // clock changes clearly between them.
            driver.wait(1.5F);
            // With 2 skipped, the second tick reads kNow + 4 and never sees kNow + 2. With 0
            // nothing moves, and the tick falls on the moment itself.
            heartbeat.synchronizeServerTime(kNow + skipped, synchronisedAt);
            driver.wait(1.0F);
            // Proves that the season was taken in; otherwise an empty event list could pass for
            // the wrong reason.
            ASSERT_EQ(tower.getSeason().start, moment.start);
            if (skipped == 0)
                EXPECT_THAT(events, testing::ElementsAre(moment.event));
            else
                EXPECT_TRUE(events.empty());
        }
    }
}

} // namespace
} // namespace qf
