#pragma once

#include "game/combat/model/CombatTypes.h"

#include <vector>

namespace qf {

class CardData;

/// A card or an artifact within one battle.
struct CombatCard {
    static constexpr int32_t kNoSkill = -1;

    int32_t id = kNoCard;
    int32_t defId = 0;
    bool isArtifact = false;
    int32_t evolveSkill = kNoSkill;
    int32_t extraSkill = kNoSkill;
    std::vector<int32_t> gems;

    // What it enters the battle with
    int32_t maxHp = 0;
    int32_t maxAtk = 0;
    int32_t maxCd = 0;

    int32_t hp = 0;
    int32_t atk = 0;
    int32_t cd = 0; ///< Never below 0.

    bool operator==(const CombatCard&) const = default;

    void resetHpAtk();
    /// Also its cool-down.
    void resetAll();

    /// 0 if the tables do not know it.
    int32_t getTypeId() const;
    /// With the battle's id as its instance id, and the present hit points, attack and cool-down.
    CardData getCardData() const;
};

} // namespace qf
