#pragma once

#include "protocol/codec/Fields.h"

namespace qf {

/// One card that a player owns.
struct SC_CARDINFO {
    static constexpr size_t kWireSize = 56;

    struct Skill {
        int32_t id = 0; ///< 0 or less: none.
        int32_t exp = 0;

        void fields(auto& io) { io(id, exp); }
    };

    int32_t cardId = 0;
    int32_t cardDefId = 0; ///< A card type at one level.
    int32_t exp = 0;
    int32_t evolveSkillId = 0; ///< The fourth skill; above 0 once the card has evolved.
    int32_t fifthSkillId = 0;
    int32_t flags = 0;      ///< The last decimal digit is 1 while the card is locked; the others are the server's.
    int32_t obtainTime = 0; ///< Only compared: a newer card has a larger one.
    std::array<Skill, 3> skills{};
    int32_t evolveSkillExp = 0;

    void fields(auto& io) {
        io(cardId, cardDefId, exp, evolveSkillId, fifthSkillId, flags, obtainTime, skills, evolveSkillExp);
    }
};

/// One hero that a player owns. Its flags and its awaken level travel beside it.
struct SC_HEROINFO {
    static constexpr size_t kWireSize = 64;

    int32_t heroId = 0;
    int32_t heroDefId = 0;
    int32_t exp = 0;
    int32_t unused = 0;
    std::array<int32_t, 4> talentIds{};
    std::array<int32_t, 2> skillIds{};
    std::array<int32_t, 2> skillExps{};
    std::array<int32_t, 4> talentLevels{}; ///< How often each talent has been rolled anew.

    void fields(auto& io) { io(heroId, heroDefId, exp, unused, talentIds, skillIds, skillExps, talentLevels); }
};

/// A deck.
struct CARDGROUP_INFO {
    static constexpr size_t kMaxCards = 10;
    static constexpr size_t kMaxHeroes = 4;

    uint8_t groupId = 0;
    int16_t cardSlots = 0;
    int16_t heroSlots = 0;
    std::vector<int32_t> cardIds;
    std::vector<int32_t> heroIds; ///< The first leads the deck.
    std::vector<int64_t> artifactIds;

    bool operator==(const CARDGROUP_INFO&) const = default;

    void cappedFields(auto& io, size_t cardCap, size_t heroCap, wire::Surplus surplus = wire::Surplus::Skipped) {
        io(groupId, cardSlots, wire::list<int16_t>(cardIds, {.cap = cardCap, .surplus = surplus}));
        io(heroSlots, wire::list<int16_t>(heroIds, {.cap = heroCap, .surplus = surplus}),
           wire::list<int32_t>(artifactIds));
    }

    void fields(auto& io) { cappedFields(io, kMaxCards, kMaxHeroes); }
};

} // namespace qf
