/*
 * Works out what a moment of server time means for a tower season, and holds the rules for score
 * awards and merged rewards. The functions keep no state: the caller passes in the season, the
 * clock span and the claimed bits. Time sums and differences saturate, so extreme timestamps
 * cannot overflow.
 */
#include "game/tower/model/TowerSeason.h"

#include "base/Saturating.h"

#include <algorithm>

namespace qf {
namespace {

/// Of these each repeat adds one, whatever its count.
constexpr ERewardItemType kCountedOnce[] = {ERewardItemType::Card, ERewardItemType::CardPiece,
                                            ERewardItemType::HeroPiece, ERewardItemType::Hero,
                                            ERewardItemType::DungeonMaterial};

} // namespace

int64_t TowerSeason::getLeftFeverTime(int64_t now, int64_t feverEnd) const {
    if (!isBattleEnable(now))
        return 0;
    // With `battleEnd` 1000 and a duration of 100, moment 901 is in the closing fever with 99
    // seconds left. At 900 the sum only equals the end, so the player's own fever still counts.
    if (feverDuration > 0 && saturatingAdd(now, feverDuration) > battleEnd)
        return saturatingSub(battleEnd, now);
    return saturatingSub(feverEnd, now);
}

TowerTick TowerTick::at(const TowerSeason& season, ClockSpan span) {
    const int64_t now = span.upTo;
    TowerTick tick;
    // Before the season a single wait leads straight to the start, where ticks begin to come each
    // second.
    if (now < season.start) {
        tick.countDown = true;
        tick.seconds = saturatingSub(season.start, now);
        tick.nextTickIn = saturatingSub(season.start, now);
        return tick;
    }
    // The second of `awardEnd` itself still counts down, with 0 left. The end is raised from the
    // next second on, and `nextTickIn` keeps `kNoMoreTicks`.
    if (now > season.awardEnd) {
        tick.ended = true;
        return tick;
    }
    // Told only by the tick that reads the moment's own second, once: a later one passes it by.
    const auto fallsOn = [&span](int64_t moment) { return span.upTo == moment && span.reaches(moment); };
    tick.battleEnded = fallsOn(saturatingAdd(season.battleEnd, kBattleEndDelay));
    tick.started = fallsOn(season.start);
    tick.countDown = true;
    tick.seconds = saturatingSub(season.awardEnd, now);
    tick.nextTickIn = 1;
    return tick;
}

TowerAwardStatus scoreAwardStatus(const std::vector<TowerScoreAwardEx>& awards, int32_t claimedMask, int32_t score,
                                  int32_t awardId) {
    // The bit is tested before the table, so a claimed award stays claimed even if its row is
    // gone. Ids 1 and 33 share a bit.
    if ((claimedMask & towerScoreAwardMask(awardId)) != 0)
        return TowerAwardStatus::Claimed;
    const auto row = std::ranges::find(awards, awardId, &TowerScoreAwardEx::awardId);
    if (row == awards.end() || score < row->score)
        return TowerAwardStatus::NotClaimable;
    return TowerAwardStatus::Claimable;
}

void mergeRewards(std::vector<RewardItem>& rewards) {
    std::vector<RewardItem> merged;
    for (const RewardItem& reward : rewards) {
        const auto kept = std::ranges::find_if(
            merged, [&](const RewardItem& item) { return item.kind == reward.kind && item.id == reward.id; });
        // The first of a kind and id keeps its position. Counts 3 and 5 merge to 8, but to 4 for a
        // kind in `kCountedOnce`.
        if (kept == merged.end())
            merged.push_back(reward);
        else
            kept->count += std::ranges::find(kCountedOnce, reward.kind) != std::end(kCountedOnce) ? 1 : reward.count;
    }
    rewards = std::move(merged);
}

} // namespace qf
