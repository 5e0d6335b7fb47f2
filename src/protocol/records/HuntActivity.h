#pragma once

#include "protocol/codec/Fields.h"

namespace qf {

struct HuntActivityPiece {
    static constexpr size_t kWireSize = 12;

    int32_t pieceType = 0; ///< 0 a card's, 1 a hero's.
    int32_t pieceDefId = 0;
    int32_t maxLost = 0; ///< The most that a player can lose.

    void fields(auto& io) { io(pieceType, pieceDefId, maxLost); }
};

/// One season of the piece hunt.
struct PieceHuntActivityData {
    static constexpr size_t kWireSize = 60;

    int32_t activityId = 0;
    int32_t startTime = 0;
    int32_t endTime = 0;
    std::array<HuntActivityPiece, 4> pieces{};

    void fields(auto& io) { io(activityId, startTime, endTime, pieces); }
};

} // namespace qf
