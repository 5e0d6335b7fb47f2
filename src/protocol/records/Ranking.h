#pragma once

// The rank lists and reward tiers of the tower, which the arena and several events share.

#include "protocol/codec/Fields.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedText.h"

namespace qf {

struct TowerUserRankInfo {
    static constexpr size_t kWireSize = 64;

    int64_t playerId = 0;
    int32_t rank = 0; ///< From 1.
    NameBlock<36> name;
    int32_t heroId = 0;
    int32_t level = 0;
    int32_t power = 0; ///< In the board game, the floor reached.
    int32_t score = 0;

    void fields(auto& io) { io(playerId, rank, name, heroId, level, power, score); }
};

struct RankAward {
    int32_t rankFrom = 0; ///< In the board game's floor rewards, a floor.
    int32_t rankTo = 0;
    std::vector<RewardItem> rewards;

    void fields(auto& io) { io(rankFrom, rankTo, wire::streamList(rewards)); }
};

struct ScoreAward {
    int32_t awardId = 0; ///< Modulo 32, its bit in the mask of claimed awards.
    int32_t score = 0;   ///< In the arena's segment list, the segment level.
    std::vector<RewardItem> rewards;

    void fields(auto& io) { io(awardId, score, wire::streamList(rewards)); }
};

} // namespace qf
