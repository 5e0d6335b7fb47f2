#pragma once

#include "game/common/model/RewardNotice.h"

namespace qf {

/// How rewards number the universal pieces, which stand in for the pieces of any card or hero of a star.
struct UniversalPieceReward {
    int32_t id;
    bool isHero;
    int star;
    TipType tip;
};

inline constexpr UniversalPieceReward kUniversalPieceRewards[] = {
    {4, false, 4, TipType::UniversalCardPiece4},
    {5, false, 5, TipType::UniversalCardPiece5},
    {14, true, 4, TipType::UniversalHeroPiece4},
    {15, true, 5, TipType::UniversalHeroPiece5},
};

} // namespace qf
