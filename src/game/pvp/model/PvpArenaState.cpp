#include "game/pvp/model/PvpArenaState.h"

#include <algorithm>

namespace qf {
namespace {

constexpr int32_t kHourDigits = 10000;
constexpr int32_t kMinuteDigits = 100;
constexpr int32_t kSecondsAnHour = 3600;
constexpr int32_t kSecondsAMinute = 60;

int32_t secondsOfClock(int32_t clock) {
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
    for (size_t i = 0; i < battleAwards.size(); ++i)
        battleAwards[i].awardId = kFirstBattleRewardId + static_cast<int32_t>(i);
    std::ranges::reverse(battleAwards);
}

bool PvpArenaState::markClaimed(int32_t kind, int32_t index) {
    int32_t bit = kind;
    if (kind == AWARD_BATTLE) {
        // The index comes from the server: only a tier that is held has a bit.
        if (index < 0 || index >= static_cast<int32_t>(battleAwards.size()) ||
            kFirstBattleRewardId + index >= kClaimBits)
            return false;
        bit = kFirstBattleRewardId + index;
    } else if (kind != AWARD_RANK && kind != AWARD_SEGMENT) {
        return false;
    }
    claimedRewards |= 1 << bit;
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
        return getPvPRPFightAward(award.awardId, now) && !isClaimed(award.awardId);
    }));
}

const ScoreAward* PvpArenaState::getPvPRPSegmentAward(int32_t segmentLevel, int64_t now) const {
    if (!isRewardPhase(now) || bpScore <= 0)
        return nullptr;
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
    case AWARD_RANK: return getPvPBPRankAward(now) && !isClaimed(kRankRewardBit);
    case AWARD_SEGMENT: return getPvPRPSegmentAward(segmentLevel, now) && !isClaimed(kSegmentRewardBit);
    case AWARD_BATTLE:
        // Each battle tier has its own bit; the kind is claimable while any tier is.
        return getPvPBattleRewardCount(now) > 0;
    default: return !isClaimed(kind);
    }
}

int32_t PvpArenaState::getPvPRewardCount(int32_t segmentLevel, int64_t now) const {
    if (!isRewardPhase(now))
        return 0;
    return static_cast<int32_t>(canClaimPvPReward(AWARD_RANK, segmentLevel, now)) +
           static_cast<int32_t>(canClaimPvPReward(AWARD_SEGMENT, segmentLevel, now));
}

int32_t PvpArenaState::crazyLeftTime(const std::vector<KEY_VAL>& windows, int32_t clock) {
    for (const auto& [start, end] : windows) {
        if (start <= clock && clock < end)
            return secondsOfClock(end) - secondsOfClock(clock);
    }
    return 0;
}

bool PvpArenaState::isInCrazyWindow(const std::vector<KEY_VAL>& windows, int32_t clock) {
    return std::ranges::any_of(windows,
                               [clock](const KEY_VAL& window) { return window.key <= clock && clock <= window.value; });
}

} // namespace qf
