/*
 * Works out how many universal pieces an exchange takes and the order of the piece list.
 */
#include "game/shop/model/PieceExchange.h"

#include <algorithm>

namespace qf {

int32_t PieceExchange::universalUsable(int32_t held, std::optional<int32_t> maxCount, int32_t needed, int32_t owned) {
    if (!maxCount)
        return 0;
    // With 10 held, a most of 5 and 8 of 10 owned this gives 2; with 12 owned, -2 becomes 0.
    return std::max(0, std::min({held, *maxCount, needed - owned}));
}

void PieceExchange::sortForExchange(std::vector<PIECE_INFO_tag>& pieces) {
    std::ranges::sort(pieces, [](const PIECE_INFO_tag& a, const PIECE_INFO_tag& b) {
        const bool aComplete = a.owned >= a.needed;
        const bool bComplete = b.owned >= b.needed;
        if (aComplete != bComplete)
            return aComplete;
        return a.star > b.star;
    });
}

} // namespace qf
