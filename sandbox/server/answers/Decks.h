#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace qf {

/// The faction war's copies of a player's cards and heroes that have fallen or are hurt, with the cash that raising or
/// curing each costs: `playerOf(sandbox).state<WarCopiesState>()`. The deck editors that the war opens raise and cure
/// them; what the war does with them otherwise is its own.
struct WarCopiesState {
    /// Whether a card, and its instance id.
    using Key = std::pair<bool, int64_t>;

    std::map<Key, int64_t> fallen;
    std::map<Key, int64_t> hurt;
};

} // namespace qf
