#pragma once

// The crusade's copies of heroes and cards. Their field lists are the parts that every message carries.

#include "protocol/codec/Fields.h"
#include "protocol/records/Formation.h"

namespace qf {

struct CursadeHero {
    int32_t heroInstanceId = 0;
    int32_t heroTypeId = 0;
    int32_t level = 0;
    int32_t hp = 0; ///< 0: dead.
    int32_t unused = 0;
    int32_t skillId = 0;
    std::vector<int32_t> innateSkillIds;
    int32_t deathTime = 0; ///< Above 0 while it can be revived.
    std::vector<int32_t> gemIds;
    int32_t awakening = 0;

    void fields(auto& io) { io(heroInstanceId, heroTypeId, level, hp, unused, skillId, innateSkillIds); }
};

struct CursadeCard {
    static constexpr size_t kWireSize = 16;

    int32_t cardInstanceId = 0;
    int32_t hp = 0; ///< 0: dead.
    int32_t cardDefId = 0;
    int32_t evolvedSkillId = 0; ///< 0 or less: none.
    int32_t deathTime = 0;      ///< Above 0 while it can be revived.
    std::vector<int32_t> gemIds;

    void fields(auto& io) { io(cardInstanceId, hp, cardDefId, evolvedSkillId); }
};

} // namespace qf
