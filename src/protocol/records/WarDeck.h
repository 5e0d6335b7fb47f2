#pragma once

// A war's own copies of cards and heroes. Their field lists are the base parts; each message places the rest.

#include "protocol/codec/Fields.h"
#include "protocol/records/Formation.h"

namespace qf {

struct BattleCard {
    static constexpr size_t kWireSize = 24;

    int64_t instanceId = 0;
    int32_t hp = 0; ///< 0: fallen.
    int32_t cardDefId = 0;
    int32_t extraSkillId = 0; ///< The fourth skill; 0 or less: none.
    int32_t fallTime = 0;
    std::vector<int32_t> gemIds; ///< Definitions, by slot.
    CardSkill skills;            ///< An id of 0 or less leaves the definition's skill.

    void fields(auto& io) { io(instanceId, hp, cardDefId, extraSkillId, fallTime); }
};

struct BattleHero {
    int64_t instanceId = 0;
    int32_t heroTypeId = 0;
    int32_t level = 0;
    int32_t hp = 0; ///< 0: fallen.
    int32_t unused = 0;
    int32_t skillId = 0;
    std::vector<int32_t> innateSkillIds;
    int32_t fallTime = 0;
    std::vector<int32_t> gemIds; ///< Definitions, by slot.
    int32_t awakeningId = 0;

    void fields(auto& io) { io(instanceId, heroTypeId, level, hp, unused, skillId, innateSkillIds, fallTime); }
};

/// One change to a card or hero: an attribute and its new value, or a gem slot and its new gem.
struct stTypeValue {
    static constexpr size_t kWireSize = 8;

    int32_t type = 0;
    int32_t value = 0;

    void fields(auto& io) { io(type, value); }
};

} // namespace qf
