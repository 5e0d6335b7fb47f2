#pragma once

#include "protocol/codec/Fields.h"
#include "protocol/records/FixedText.h"

namespace qf {

/// A player on the tournament's ladder. Lists that leave out the padding say `wire::packed`.
struct ChallengeUserRankInfo {
    static constexpr size_t kWireSize = 64;

    int64_t playerId = 0;
    int32_t rank = 0;
    FixedText<32> name; ///< For a computer player, a key of the monster names.
    int32_t heroDefId = 0;
    uint8_t level = 0;
    uint8_t winRate = 0;
    int32_t battleCount = 0;
    int32_t power = 0;

    void packedFields(auto& io) { io(playerId, rank, name, heroDefId, level, winRate, battleCount, power); }

    void fields(auto& io) {
        io(playerId, rank, name, heroDefId, level, winRate, wire::pad(2), battleCount, power, wire::pad(4));
    }
};

} // namespace qf
