#pragma once

#include "base/ClockSpan.h"
#include "base/Saturating.h"
#include "protocol/messages/Tower.h"

#include <cstdint>
#include <vector>

namespace qf {

/// The three moments of a tower season, in server seconds, and what they make of a moment `now`.
struct TowerSeason {
    int64_t start = 0;
    int64_t battleEnd = 0;
    int64_t awardEnd = 0;
    /// The fever that closes the battle phase lasts this long; 0 or less: none.
    int64_t feverDuration = 0;

    bool isTowerEnable(int64_t now) const { return start <= now && now <= awardEnd; }
    bool isBattleEnable(int64_t now) const { return start <= now && now <= battleEnd; }
    bool isAwardEnable(int64_t now) const { return battleEnd <= now && now <= awardEnd; }
    /// 0 outside the season, and during its first second.
    int64_t getTowerLeftTime(int64_t now) const {
        return start < now && now < awardEnd ? saturatingSub(awardEnd, now) : 0;
    }
    int64_t getLeftBattleTime(int64_t now) const { return isBattleEnable(now) ? saturatingSub(battleEnd, now) : 0; }
    int64_t getLeftAwardTime(int64_t now) const { return isAwardEnable(now) ? saturatingSub(awardEnd, now) : 0; }
    /// The closing fever first, then the player's own until `feverEnd`. Below 1: no fever.
    int64_t getLeftFeverTime(int64_t now, int64_t feverEnd) const;
};

/// What one tick of the season's countdown raises, and when it comes again.
struct TowerTick {
    static constexpr int64_t kBattleEndDelay = 5;
    static constexpr int64_t kNoMoreTicks = -1;

    bool countDown = false;
    int64_t seconds = 0; ///< Of the countdown and of the start.
    bool started = false;
    bool battleEnded = false;
    bool ended = false;
    int64_t nextTickIn = kNoMoreTicks;

    /// `span` runs from the server time of the tick before, or of the summary, to now. The start and the battles' end
    /// are raised only by a tick that falls on their second, and once: a tick that comes later does not raise them.
    static TowerTick at(const TowerSeason& season, ClockSpan span);
};

enum class TowerAwardStatus : int32_t { NotClaimable = 0, Claimable = 1, Claimed = 2 };

/// The score award's status: claimed by its bit (its id modulo 32), else claimable once the score reaches the first
/// row of that id.
TowerAwardStatus scoreAwardStatus(const std::vector<TowerScoreAwardEx>& awards, int32_t claimedMask, int32_t score,
                                  int32_t awardId);

/// Rewards that repeat a kind and id become the first of them: its count grows by each later one's count, or by 1
/// for the kinds that are counted as single things.
void mergeRewards(std::vector<RewardItem>& rewards);

} // namespace qf
