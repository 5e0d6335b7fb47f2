/*
 * Checks the season's arithmetic, the tick that drives its countdown, and the awards' bits and
 * merging. The season takes the present moment as an argument and the tick takes the last and the
 * present one, so no clock is needed and each edge can be hit to the second. Most tests run a
 * table of moments placed around one shared season. One test goes to the ends of the 64-bit range,
 * where plain subtraction would overflow.
 */
#include "game/tower/model/TowerSeason.h"

#include <gtest/gtest.h>

#include <limits>

namespace qf {
namespace {

constexpr int64_t kStart = 1'000'000;
constexpr int64_t kBattleEnd = kStart + 1000;
constexpr int64_t kAwardEnd = kBattleEnd + 500;

// The battle lasts 1000 seconds and the award phase 500 more, so the whole season is 1500 long.
// The closing fever fills the last 100 seconds of the battle.
constexpr TowerSeason kSeason{.start = kStart, .battleEnd = kBattleEnd, .awardEnd = kAwardEnd, .feverDuration = 100};

TEST(TowerSeason, PhasesMeetAtTheirEdgesAndTheSeasonTimeIsNoneInItsFirstSecond) {
    // The phases include both of their edges, so battle and award hold together at the battle's
    // end, and the tower is still on at the award's end with 0 seconds left. In the start second
    // the tower is on but its time left is 0, while the battle already shows 1000; one second
    // later it is 1500 - 1 = 1499. An empty time left therefore does not mean that the tower is
    // off.
    const struct {
        int64_t now;
        bool tower, battle, award;
        int64_t towerLeft, battleLeft, awardLeft;
    } cases[] = {
        {kStart - 1, false, false, false, 0, 0, 0},       {kStart, true, true, false, 0, 1000, 0},
        {kStart + 1, true, true, false, 1499, 999, 0},    {kBattleEnd, true, true, true, 500, 0, 500},
        {kBattleEnd + 1, true, false, true, 499, 0, 499}, {kAwardEnd, true, false, true, 0, 0, 0},
        {kAwardEnd + 1, false, false, false, 0, 0, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.now - kStart);
        EXPECT_EQ(kSeason.isTowerEnable(expected.now), expected.tower);
        EXPECT_EQ(kSeason.isBattleEnable(expected.now), expected.battle);
        EXPECT_EQ(kSeason.isAwardEnable(expected.now), expected.award);
        EXPECT_EQ(kSeason.getTowerLeftTime(expected.now), expected.towerLeft);
        EXPECT_EQ(kSeason.getLeftBattleTime(expected.now), expected.battleLeft);
        EXPECT_EQ(kSeason.getLeftAwardTime(expected.now), expected.awardLeft);
    }
}

TEST(TowerSeason, TheClosingFeverComesBeforeThePlayersOwn) {
    // The closing window opens 99 seconds before the battle's end, not 100. Until then the answer
    // is the player's own fever end minus now, which is negative when that end is 0. Callers have
    // to take anything below 1 as no fever and must not show it as a time.
    const struct {
        int64_t now;
        int64_t feverEnd;
        int64_t left;
    } cases[] = {
        {kStart + 10, kStart + 50, 40},             // The player's own.
        {kBattleEnd - 99, 0, 99},                   // The closing window.
        {kBattleEnd - 99, kBattleEnd + 500, 99},    // It wins over a longer one of the player's.
        {kBattleEnd - 100, 0, -(kBattleEnd - 100)}, // Not yet within it.
        {kStart + 10, 0, -kStart - 10},             // None: below 1.
        {kBattleEnd + 1, kAwardEnd, 0},             // No fever outside the battle phase.
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.now - kStart);
        EXPECT_EQ(kSeason.getLeftFeverTime(expected.now, expected.feverEnd), expected.left);
        EXPECT_EQ(kSeason.getLeftFeverTime(expected.now, expected.feverEnd) > 0, expected.left > 0);
    }
}

TEST(TowerTick, TheStartAndTheBattlesEndAreToldOnlyByATickOnTheirSecond) {
    // The end of the battle is told some seconds after it, by a fixed delay, so the cases below
    // are placed around that later moment.
    const int64_t battleOver = kBattleEnd + TowerTick::kBattleEndDelay;
    // An event is told when now is exactly its second and the last tick came before it. A tick
    // that jumps over the second never tells of it later, and one that starts on the second has
    // already missed it. The last row passes over the start on its way and tells only of the
    // battle's end.
    const struct {
        int64_t lastTick, now;
        bool started, battleEnded;
    } cases[] = {
        {kStart - 1, kStart, true, false},
        {kStart - 100, kStart, true, false},    // The wait before the start ends on it.
        {kStart - 1, kStart + 3, false, false}, // Late: the start second has gone by.
        {kStart, kStart + 1, false, false},     // A summary in the start second has missed it.
        {kStart + 1, kStart + 2, false, false},
        {battleOver - 1, battleOver, false, true},
        {battleOver - 3, battleOver, false, true},
        {battleOver - 2, battleOver + 7, false, false}, // Late.
        {battleOver, battleOver + 1, false, false},     // Only once,
        {battleOver, battleOver, false, false},         // even when a new reading of the clock shows it again.
        {kStart - 10, battleOver, false, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.lastTick - kStart << " to " << expected.now - kStart);
        const TowerTick tick = TowerTick::at(kSeason, {expected.lastTick, expected.now});
        EXPECT_EQ(tick.started, expected.started);
        EXPECT_EQ(tick.battleEnded, expected.battleEnded);
        EXPECT_TRUE(tick.countDown);
        // The countdown runs to the award's end throughout, also while the battle is still on.
        EXPECT_EQ(tick.seconds, kAwardEnd - expected.now);
        EXPECT_EQ(tick.nextTickIn, 1);
    }
}

TEST(TowerTick, BeforeTheStartOneTickAWaitAndAfterTheEndNone) {
    // Before the start the seconds count to the start, not to the award's end. The next tick is
    // set for the full 100 seconds, so that it lands on the start second and can tell of it.
    const TowerTick waiting = TowerTick::at(kSeason, {kStart - 101, kStart - 100});
    EXPECT_TRUE(waiting.countDown);
    EXPECT_EQ(waiting.seconds, 100);
    EXPECT_EQ(waiting.nextTickIn, 100);
    EXPECT_FALSE(waiting.started);

    // The award's end itself still belongs to the season, so one second later is the first moment
    // that counts as over.
    const TowerTick over = TowerTick::at(kSeason, {kAwardEnd, kAwardEnd + 1});
    EXPECT_TRUE(over.ended);
    EXPECT_FALSE(over.countDown);
    EXPECT_EQ(over.nextTickIn, TowerTick::kNoMoreTicks);
}

TEST(TowerSeason, MomentsAtTheEndsOfTheClockHoldTheTimeLeftAtItsEnds) {
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Everything that can be is at an end of the range, so a time left is the full range unless it
    // is held at the maximum.
    constexpr TowerSeason kEndless{.start = kMin, .battleEnd = kMax, .awardEnd = kMax, .feverDuration = kMax};
    // At -1 the true time left is one more than the type can hold, so it stays at kMax; at 0 it
    // fits exactly. The first row is kMin + 1, because in the start second itself the tower's time
    // left would be 0.
    const struct {
        int64_t now;
        int64_t towerLeft, battleLeft, feverLeft;
    } cases[] = {
        {kMin + 1, kMax, kMax, kMax},
        {-1, kMax, kMax, kMax},
        {0, kMax, kMax, kMax},
        {kMax - 1, 1, 1, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.now);
        EXPECT_EQ(kEndless.getTowerLeftTime(expected.now), expected.towerLeft);
        EXPECT_EQ(kEndless.getLeftBattleTime(expected.now), expected.battleLeft);
        EXPECT_EQ(kEndless.getLeftFeverTime(expected.now, kMax), expected.feverLeft);
        const TowerTick tick = TowerTick::at(kEndless, {kMin, expected.now});
        EXPECT_EQ(tick.seconds, expected.towerLeft);
        // The battle's end plus its delay must not wrap round to an early moment, or a tick near
        // kMin could take it as reached.
        EXPECT_FALSE(tick.battleEnded);
    }

    // From one end of the clock to the other the wait is about twice what the type holds, so both
    // the seconds shown and the next tick stop at kMax.
    constexpr TowerSeason kFarAhead{.start = kMax, .battleEnd = kMax, .awardEnd = kMax};
    const TowerTick waiting = TowerTick::at(kFarAhead, {kMin, kMin});
    EXPECT_EQ(waiting.seconds, kMax);
    EXPECT_EQ(waiting.nextTickIn, kMax);
}

TEST(TowerAwards, AScoreAwardsBitIsItsNumberModulo32) {
    // The remainder is taken so that it is not negative: -1 gives bit 31 and -32 gives bit 0. Bit
    // 31 is the sign bit, so those rows use towerAwardMask and not a written number.
    const struct {
        int32_t id;
        int32_t mask;
    } cases[] = {
        {1, 1 << 1},
        {31, towerAwardMask(31)},
        {33, 1 << 1},
        {63, towerAwardMask(31)},
        {-1, towerAwardMask(31)},
        {0, 1},
        {32, 1}, // The server sets the rank award's bit for it too.
        {64, 1},
        {-32, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.id);
        EXPECT_EQ(towerScoreAwardMask(expected.id), expected.mask);
    }
}

TEST(TowerAwards, AScoreAwardIsClaimedByItsBitElseClaimableOnceItsScoreIsReached) {
    // Id 2 stands twice, with 300 and then 50. Were the later row used, a score of 299 would be
    // enough to claim it.
    const std::vector<TowerScoreAwardEx> awards{{2, 300, {}}, {32, 1000, {}}, {2, 50, {}}};
    const int32_t rankClaimed = towerAwardMask(kTowerRankAwardBit);
    const int32_t secondClaimed = towerScoreAwardMask(2);
    using enum TowerAwardStatus;
    // The bit is looked at before the score, so a claimed award stays claimed at score 0. Another
    // award's bit changes nothing, as id 32 shows with the bit of id 2 set. An id without a row
    // can't be claimed at any score.
    const struct {
        int32_t id, mask, score;
        TowerAwardStatus status;
    } cases[] = {
        {2, 0, 299, NotClaimable}, // The first row of the id decides.
        {2, 0, 300, Claimable},
        {2, secondClaimed, 0, Claimed},
        {32, rankClaimed, 0, Claimed}, // Bit 0, as for the rank award: what the server sets, a new login reads.
        {32, secondClaimed, 1000, Claimable},
        {7, 0, 5000, NotClaimable},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.id << " " << expected.mask << " " << expected.score);
        EXPECT_EQ(scoreAwardStatus(awards, expected.mask, expected.score, expected.id), expected.status);
    }
}

TEST(TowerAwards, RepeatedRewardsMergeIntoTheFirstAndSingleThingsCountOneEach) {
    // Rewards are the same when both type and id agree. Cash adds its amounts, 500 + 300 = 800,
    // but a repeated card or hero piece adds just 1 whatever its own count: 3 + 1 = 4 for card 100
    // and 10 + 1 = 11 for the piece. The merged entry keeps the place of the first.
    std::vector<RewardItem> rewards{{ERewardItemType::Card, 100, 3},    {ERewardItemType::Cash, 0, 500},
                                    {ERewardItemType::Card, 100, 5},    {ERewardItemType::Cash, 0, 300},
                                    {ERewardItemType::Card, 101, 2},    {ERewardItemType::HeroPiece, 7, 10},
                                    {ERewardItemType::HeroPiece, 7, 10}};
    mergeRewards(rewards);
    EXPECT_EQ(rewards, (std::vector<RewardItem>{{ERewardItemType::Card, 100, 4},
                                                {ERewardItemType::Cash, 0, 800},
                                                {ERewardItemType::Card, 101, 2},
                                                {ERewardItemType::HeroPiece, 7, 11}}));
}

} // namespace
} // namespace qf
