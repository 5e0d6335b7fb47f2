#pragma once

namespace qf {

/// The star and order that each of the gem lists last filtered by, which the device keeps for the player.
class GemFilters {
public:
    /// The player's id stands for #0.
    static constexpr const char* kKey = "GEM_FILTER_STATE_#0";

    /// False, leaving `star` and `order` alone, if that kind of filter was never stored.
    static bool get(int kind, int& star, int& order);
    /// Reaches storage at once.
    static void set(int kind, int star, int order);
};

} // namespace qf
