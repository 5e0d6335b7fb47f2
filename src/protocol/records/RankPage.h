#pragma once

// The paged rankings and reward tiers of the betting tournament, the dig rooms, the peach house and the guild war.

#include "protocol/codec/Fields.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedText.h"

namespace qf {

struct WQXUserBetScoreInfo {
    static constexpr size_t kWireSize = 60;

    int32_t rank = 0; ///< From 1; 0 marks an empty row.
    int64_t playerId = 0;
    NameBlock<36> name;
    int32_t heroId = 0;
    int32_t level = 0;
    int32_t score = 0;

    void fields(auto& io) { io(rank, playerId, name, heroId, level, score); }
};

struct WQXReward {
    int32_t rankFrom = 0; ///< For a bet-point milestone, its number from 1.
    int32_t rankTo = 0;   ///< For a bet-point milestone, the points that it needs.
    std::vector<RewardItem> rewards;

    void fields(auto& io) { io(rankFrom, rankTo, wire::shortList<int32_t>(rewards)); }
};

/// A page or table of these messages holds as many entries as its count byte says: those that a short body leaves
/// out are empty ones.
inline constexpr wire::ListRule kByteCountedPage{.cap = UINT8_MAX};

struct RankPageBody {
    /// Any other mode appends the rows.
    enum class Mode : uint8_t { Replace = 0, Append = 1, Unchanged = 3 };

    int32_t listKey = 0; ///< Sent back in the next request.
    int32_t myRank = 0;  ///< Below 1: none.
    int32_t myScore = 0;
    bool rewardTaken = false;
    Mode listMode = Mode::Replace;
    std::vector<WQXUserBetScoreInfo> rows;

    void fields(auto& io) {
        io(listKey, myRank, myScore, rewardTaken, listMode, wire::list<uint8_t>(rows, kByteCountedPage));
    }
};

struct RewardTiersBody {
    bool append = false; ///< Otherwise the tiers replace those held.
    std::vector<WQXReward> tiers;

    void fields(auto& io) { io(append, wire::list<uint8_t>(tiers, kByteCountedPage)); }
};

} // namespace qf
