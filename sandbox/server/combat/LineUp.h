#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qf {

/// A side of a battle, as a module describes it.
struct LineUp {
    /// A player's name, or a key of MonsterName.xml.
    std::string name = "monster_1";
    int32_t level = 10;
    int32_t heroDefId = 401;
    int32_t heroAwakening = 0;  ///< Its awakening level, which adds to its hit points.
    int32_t heroInstanceId = 0; ///< The player's own hero, whose gems count; 0 for any other.
    int32_t heroGemHp = 0;      ///< What the gems set in the hero add to its hit points.
    std::vector<int32_t> cardDefIds;
    std::vector<int32_t> artifactDefIds;
    int64_t playerId = 0; ///< 0 for a monster.
    /// For copies that begin hurt; without them, every one begins whole.
    std::optional<int32_t> heroHp;
    std::vector<int32_t> cardHps; ///< By card, as far as it goes.
};

/// What a side has left once a battle is over.
struct Remains {
    int32_t heroHp = 0;
    std::vector<int32_t> cardHps; ///< By the line-up's cards; 0 for one that fell.
};

} // namespace qf
