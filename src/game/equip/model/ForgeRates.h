#pragma once

#include "game/equip/model/Equip.h"

namespace qf {

/// What the player puts into the forge.
struct ForgeOrder {
    int typeId = 0;
    bool advance = false;
    std::vector<int> materiaDefIds;
    const Equip* base = nullptr; ///< An item that is given up for half the score of its materia.
    int gems = 0;
    int64_t baseId = 0; ///< The item given up as the request names it; the bag may no longer hold it.
};

/// The two things that may come out of it. The server decides; these are for the player to read.
struct ForgeRates {
    static constexpr int kCertain = 10'000;

    const EquipDef* lower = nullptr;
    const EquipDef* higher = nullptr;
    int lowerRate = 0;
    int higherRate = 0;
    int skillRate = 0; ///< May exceed kCertain.
    int gems = 0;      ///< Those of the order that the player owns and that make a difference.
};

ForgeRates calcForgeRates(const ForgeOrder& order, int ownedGems);

} // namespace qf
