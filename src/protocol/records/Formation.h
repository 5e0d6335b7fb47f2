#pragma once

#include "protocol/records/FixedArray.h"
#include "protocol/records/FixedText.h"

namespace qf {

inline constexpr int32_t kNoDefinition = -1;

struct CardInput {
    static constexpr size_t kWireSize = 8;

    int32_t cardDefId = kNoDefinition;
    int32_t extraSkillId = kNoDefinition; ///< The fourth skill, beyond the slots of the card's type.

    void fields(auto& io) { io(cardDefId, extraSkillId); }
};

struct HeroSkillSlot {
    static constexpr size_t kWireSize = 8;

    int32_t unused = 0;
    int32_t skillId = 0;

    void fields(auto& io) { io(unused, skillId); }
};

/// The skills in a card's first three slots.
struct CardSkill {
    static constexpr size_t kWireSize = 12;

    std::array<int32_t, 3> skillIds{kNoDefinition, kNoDefinition, kNoDefinition};

    void fields(auto& io) { io(skillIds); }
};

/// What equipment adds to one attribute; its place in the array says which. `second` is the amount; `first` is
/// the server's word, kept bit for bit, which only some features read as a second amount.
struct TModifier {
    static constexpr size_t kWireSize = 8;

    float first = 0;
    float second = 0;

    void fields(auto& io) { io(first, second); }
};

using EquipModifiers = FixedArray<TModifier, 14>;
using EquipSkillIds = FixedArray<int32_t, 6>;   ///< kNoDefinition marks an empty slot.
using ArtifactDefIds = FixedArray<int32_t, 10>; ///< 0 marks an empty place.

/// One side of a battle, as the server shows it to other players.
struct PlayerCombatDataEx4 {
    static constexpr size_t kWireSize = 728;
    static constexpr bool kCopiedWhole = true;
    static constexpr size_t kDeckSize = 10;

    int32_t unused1 = 1;
    int32_t unused2 = 0;
    int32_t heroDefId = kNoDefinition;
    FixedArray<int32_t, 4> innateSkillIds;
    int32_t level = 1; ///< Of the player, and so of the hero.
    int32_t unused3 = 0;
    std::array<float, 6> unused4{};
    NameBlock<35> name{"Default Name"};
    FixedArray<CardInput, kDeckSize> cards; ///< A definition of 0 marks an empty place.
    FixedArray<HeroSkillSlot, 3> heroSkills;
    int32_t unused5 = -1;
    int32_t unused6 = -1;
    int32_t power = 0;
    FixedArray<int32_t, 5> heroGemDefIds;
    FixedArray<FixedArray<int32_t, 3>, kDeckSize> cardGemDefIds; ///< By place in the deck.
    FixedArray<CardSkill, kDeckSize> cardSkills;                 ///< By place in the deck.
    EquipModifiers equipModifiers;
    EquipSkillIds equipSkillIds;
    ArtifactDefIds artifactDefIds;
    int32_t awakenLevel = 0;

    /// Messages with three formations send these fields of each first, and then the three awaken levels.
    void leadingFields(auto& io) {
        io(unused1, unused2, heroDefId, innateSkillIds, level, unused3, unused4, name, wire::pad(1), cards, heroSkills,
           unused5, unused6, power, heroGemDefIds, cardGemDefIds, cardSkills, equipModifiers, equipSkillIds,
           artifactDefIds);
    }

    void fields(auto& io) {
        leadingFields(io);
        io(awakenLevel);
    }
};

} // namespace qf
