#pragma once

#include "protocol/records/Common.h"
#include "protocol/records/Ranking.h"

#include <vector>

namespace qf {

/// The real-time arena's season, the player's standing in it and its reward tiers, with the rules that read them
/// at a given server time. A season fights from `seasonBegin` to `fightEnd`, and pays its rank and segment rewards
/// from `fightEnd` to `seasonEnd`; battle rewards are paid all season.
struct PvpArenaState {
    /// The first identifier of a battle reward, which is also its claimed bit.
    static constexpr int32_t kFirstBattleRewardId = 8;
    static constexpr int32_t kRankRewardBit = 0;
    static constexpr int32_t kSegmentRewardBit = 1;
    /// Counted among the season's rewards while it is clear; a battle tier's claim sets its own bit instead.
    static constexpr int32_t kBattleRewardsBit = 2;
    /// The claimed rewards' mask holds this many bits.
    static constexpr int32_t kClaimBits = 32;

    enum E_PVP_AWARD_TYPE : int32_t { AWARD_RANK = 0, AWARD_SEGMENT = 1, AWARD_BATTLE = 2 };

    int64_t seasonBegin = 0;
    int64_t fightEnd = 0;
    int64_t seasonEnd = 0;
    int32_t bpScore = 0;
    int32_t bpRank = 0;
    int32_t rpScore = 0;
    int32_t rpRank = 0;
    int32_t claimedRewards = 0;
    int64_t nextTicketTime = 0;
    int32_t tickets = 0;
    std::vector<KEY_VAL> crazyWindows; ///< Daily (start, end) as HHMMSS.
    std::vector<RankAward> rankAwards;
    std::vector<ScoreAward> segmentAwards; ///< The best first.
    std::vector<ScoreAward> battleAwards;  ///< The best first; identifiers from kFirstBattleRewardId.

    bool isInSeason(int64_t now) const { return seasonBegin <= now && now <= seasonEnd; }
    bool isFightingPhase(int64_t now) const { return seasonBegin <= now && now <= fightEnd; }
    bool isRewardPhase(int64_t now) const { return fightEnd <= now && now <= seasonEnd; }
    bool isClaimed(int32_t bit) const { return bit >= 0 && bit < kClaimBits && (claimedRewards & (1 << bit)) != 0; }

    /// Takes the tables as the server sends them.
    void setAwards(std::vector<RankAward> ranks, std::vector<ScoreAward> segments, std::vector<ScoreAward> battles);
    /// Sets the bit of the claim: a battle tier's from kFirstBattleRewardId, any other kind's its own. False where
    /// that bit lies beyond the mask.
    bool markClaimed(int32_t kind, int32_t index);

    const ScoreAward* getPvPRPFightAward(int32_t id, int64_t now) const;
    int32_t getPvPBattleRewardCount(int64_t now) const;
    /// `segmentLevel` is the level of the player's RP grade, 0 without grades.
    const ScoreAward* getPvPRPSegmentAward(int32_t segmentLevel, int64_t now) const;
    const RankAward* getPvPBPRankAward(int64_t now) const;
    bool canClaimPvPReward(int32_t kind, int32_t segmentLevel, int64_t now) const;
    /// The rank and segment rewards that wait to be claimed, and one more while kBattleRewardsBit is clear.
    int32_t getPvPRewardCount(int32_t segmentLevel, int64_t now) const;

    /// Seconds to the end of the window that holds the clock value (HHMMSS); 0 outside every window.
    static int32_t crazyLeftTime(const std::vector<KEY_VAL>& windows, int32_t clock);
    static bool isInCrazyWindow(const std::vector<KEY_VAL>& windows, int32_t clock);
};

} // namespace qf
