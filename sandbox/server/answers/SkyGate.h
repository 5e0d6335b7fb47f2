#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qf {

/// What the sky gate knows of one player: the climb of the day, the best gate ever passed, the tries left, the score
/// and the piece shop's wares.
struct SkyGateClimb {
    static constexpr int32_t kGates = 30;
    static constexpr size_t kGoods = 10;

    int32_t curGate = 0; ///< The last passed today; 0 before the first.
    int32_t bestGate = 0;
    int32_t relives = 1; ///< A lost fight takes one.
    int32_t score = 120;
    /// Which set of wares the shop shows; a refresh brings the next.
    int32_t stock = 0;
    std::array<bool, kGoods> sold{};
};

} // namespace qf
