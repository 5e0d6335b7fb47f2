/*
 * Works out which season rewards a player can claim at a given server time, and how long a daily
 * window still runs. setAwards has to fill the tiers first, because the lookups check the phase
 * and then search those lists in their stored order. They return pointers into the lists, so
 * another setAwards invalidates earlier results. Claims share one bit mask, which markClaimed sets
 * and the counts read.
 */
#include "game/pvp/model/PvpArenaState.h"

#include <algorithm>

namespace qf {
namespace {

constexpr int32_t kHourDigits = 10000;
constexpr int32_t kMinuteDigits = 100;
constexpr int32_t kSecondsAnHour = 3600;
constexpr int32_t kSecondsAMinute = 60;

int32_t secondsOfClock(int32_t clock) {
    // Splits HHMMSS by its decimal digits: 123045 gives 12 * 3600 + 30 * 60 + 45 = 45045.
    return clock / kHourDigits * kSecondsAnHour + clock / kMinuteDigits % kMinuteDigits * kSecondsAMinute +
           clock % kMinuteDigits;
}

} // namespace

void PvpArenaState::setAwards(std::vector<RankAward> ranks, std::vector<ScoreAward> segments,
                              std::vector<ScoreAward> battles) {
    rankAwards = std::move(ranks);
    segmentAwards = std::move(segments);
    std::ranges::reverse(segmentAwards);
    battleAwards = std::move(battles);
    // Identifiers follow the order received, so they are given before the list is turned: three
    // tiers get 8, 9 and 10 and are then stored as 10, 9, 8.
    for (size_t i = 0; i < battleAwards.size(); ++i)
        battleAwards[i].awardId = kFirstBattleRewardId + static_cast<int32_t>(i);
    std::ranges::reverse(battleAwards);
}

bool PvpArenaState::markClaimed(int32_t kind, int32_t index) {
    // The answer names the bit, whether or not the tier or the kind is one that the client holds; only a bit beyond
    // the mask is none.
    const int64_t bit = kind == AWARD_BATTLE ? int64_t{kFirstBattleRewardId} + index : kind;
    // The sum is 64 bits wide, so a huge index cannot overflow into a valid bit. Battle index 23
    // gives bit 31, the last one accepted.
    if (bit < 0 || bit >= kClaimBits)
        return false;
    claimedRewards = static_cast<int32_t>(static_cast<uint32_t>(claimedRewards) | 1U << bit);
    return true;
}

const ScoreAward* PvpArenaState::getPvPRPFightAward(int32_t id, int64_t now) const {
    if (!isInSeason(now))
        return nullptr;
    const auto found = std::ranges::find(battleAwards, id, &ScoreAward::awardId);
    return found != battleAwards.end() && rpScore >= found->score ? &*found : nullptr;
}

int32_t PvpArenaState::getPvPBattleRewardCount(int64_t now) const {
    return static_cast<int32_t>(std::ranges::count_if(battleAwards, [&](const ScoreAward& award) {
        // The lookup also returns tiers already claimed, so the bit is tested separately.
        return getPvPRPFightAward(award.awardId, now) && !isClaimed(award.awardId);
    }));
}

const ScoreAward* PvpArenaState::getPvPRPSegmentAward(int32_t segmentLevel, int64_t now) const {
    if (!isRewardPhase(now) || bpScore <= 0)
        return nullptr;
    // A tier's score is compared with a grade level here. With the best first, the first match is
    // the highest tier reached: of tiers 5, 3 and 1, level 4 gets 3.
    const auto found =
        std::ranges::find_if(segmentAwards, [&](const ScoreAward& award) { return award.score <= segmentLevel; });
    return found == segmentAwards.end() ? nullptr : &*found;
}

const RankAward* PvpArenaState::getPvPBPRankAward(int64_t now) const {
    if (!isRewardPhase(now))
        return nullptr;
    const auto found = std::ranges::find_if(
        rankAwards, [this](const RankAward& award) { return award.rankFrom <= bpRank && bpRank <= award.rankTo; });
    return found == rankAwards.end() ? nullptr : &*found;
}

bool PvpArenaState::canClaimPvPReward(int32_t kind, int32_t segmentLevel, int64_t now) const {
    switch (kind) {
    case AWARD_RANK:
        if (!getPvPBPRankAward(now))
            return false;
        break;
    case AWARD_SEGMENT:
        if (!getPvPRPSegmentAward(segmentLevel, now))
            return false;
        break;
    case AWARD_BATTLE:
        // The kind asks for the battle reward that bears its own number, and for its own bit.
        if (!getPvPRPFightAward(AWARD_BATTLE, now))
            return false;
        break;
    default: break;
    }
    return !isClaimed(kind);
}

int32_t PvpArenaState::getPvPRewardCount(int32_t segmentLevel, int64_t now) const {
    if (!isRewardPhase(now))
        return 0;
    return static_cast<int32_t>(canClaimPvPReward(AWARD_RANK, segmentLevel, now)) +
           static_cast<int32_t>(canClaimPvPReward(AWARD_SEGMENT, segmentLevel, now)) +
           static_cast<int32_t>(!isClaimed(kBattleRewardsBit));
}

int32_t PvpArenaState::crazyLeftTime(const std::vector<KEY_VAL>& windows, int32_t clock) {
    for (const auto& [start, end] : windows) {
        // Both clocks become seconds before the subtraction: from 125930 to 130000 is 30 seconds,
        // while the plain digits differ by 7070.
        if (start <= clock && clock < end)
            return secondsOfClock(end) - secondsOfClock(clock);
    }
    return 0;
}

// The end counts as inside here but not in crazyLeftTime, so at that very second the time left can
// be 0.
bool PvpArenaState::isInCrazyWindow(const std::vector<KEY_VAL>& windows, int32_t clock) {
    return std::ranges::any_of(windows,
                               [clock](const KEY_VAL& window) { return window.key <= clock && clock <= window.value; });
}

} // namespace qf
