#pragma once

#include <cstdint>

namespace qf {

class LegionNewWar;

/// What a troop of the player's brings to a fight, summed over its hero, cards and artifacts.
struct TroopTotals {
    int hp = 0;
    int power = 0;
    int atk = 0; ///< Of the cards: heroes do not attack.

    /// Each copy as the war's pool holds it, or else as the troop's deck describes it; all 0 without a deck.
    static TroopTotals of(const LegionNewWar& war, int32_t troopId);
};

} // namespace qf
