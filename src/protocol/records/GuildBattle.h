#pragma once

// The teams of the guild battle. None travels in one piece: a record's field list is its base section only.

#include "protocol/codec/Fields.h"
#include "protocol/records/Formation.h"

#include <algorithm>

namespace qf {

struct GuildBattleHero {
    int64_t uuid = 0;
    int32_t hp = 0;
    int32_t heroType = 0;
    int32_t level = 0;
    int32_t auxValue = 0; ///< Only kept.
    int32_t skillLevel = 0;
    int32_t deathTime = 0; ///< 0 while alive.
    std::vector<int32_t> innateSkillLevels;
    std::vector<int32_t> gemDefIds;
    int32_t awakenLevel = 0;

    void fields(auto& io) { io(uuid, hp, heroType, level, auxValue, skillLevel, deathTime, innateSkillLevels); }
};

struct GuildBattleCard {
    static constexpr size_t kWireSize = 24;

    int64_t uuid = 0;
    int32_t hp = 0;
    int32_t cardDefId = 0;
    int32_t extraSkillId = 0; ///< The fourth skill; 0 or less: none.
    int32_t deathTime = 0;    ///< 0 while alive.
    std::vector<int32_t> gemDefIds;
    std::array<int32_t, 3> skillDefIds = CardSkill{}.skillIds; ///< 0 or less leaves the definition's skill.

    void fields(auto& io) { io(uuid, hp, cardDefId, extraSkillId, deathTime); }
};

/// A transport team.
struct GuildBattleShip {
    int64_t shipUid = 0;
    int32_t shipId = 0; ///< Its number among the player's teams.
    std::array<int32_t, 4> unused1{};
    int8_t unused2 = 0;
    GuildBattleHero hero;
    std::vector<GuildBattleCard> cards;
    EquipModifiers equipAttrs;
    EquipSkillIds equipSkills;
    ArtifactDefIds artifactDefIds;

    void fields(auto& io) {
        // The sender announces every card, yet stops at the cap.
        uint32_t cardCount = 0;
        io(shipUid, shipId, unused1, unused2, hero, wire::countOf(cardCount, cards));
        io(wire::elements(
            cards, cardCount,
            {.cap = wire::kShortListCap, .writeCap = wire::kShortListCap, .surplus = wire::Surplus::Absent}));
    }

    /// The sections that follow the base. Where there are several ships, each section comes for all of them in turn.
    static void detailFields(auto& io, auto&... ships) {
        (io(ships.hero.gemDefIds, PerCard{ships.cards, &GuildBattleCard::gemDefIds}), ...);
        (io(PerCard{ships.cards, &GuildBattleCard::skillDefIds}), ...);
        (io(Bonuses{ships.equipAttrs, {.cap = wire::kShortListCap}, kWholeNumbers},
            Bonuses{ships.equipSkills, {.cap = wire::kShortListCap, .endsWithBody = true}}),
         ...);
        (io(Bonuses{ships.artifactDefIds, {.cap = wire::kShortListCap}}), ...);
        (io(ships.hero.awakenLevel), ...);
    }

    void allFields(auto& io) {
        fields(io);
        detailFields(io, *this);
    }

private:
    /// A count, then one member of as many cards.
    template <class Member>
    struct PerCard {
        std::vector<GuildBattleCard>& cards;
        Member GuildBattleCard::* member;

        void fields(auto& io) {
            uint32_t count = 0;
            io(wire::countOf(count, cards));
            // One entry a card: whatever a larger count announces stays unread.
            io(wire::pass(cards, wire::capped(std::min<size_t>(count, cards.size())), wire::only(member)));
        }
    };

    /// A count, then the entries of an equipment or artifact array. Of at most a thousand entries read, the array
    /// keeps those it has room for. A body cut short still counts the missing modifiers and artifacts, as zeros
    /// that add nothing. A skill id that never came is not made up: the hero's view lists every one.
    template <class Array, class Form = wire::OwnForm>
    struct Bonuses {
        Array& array;
        wire::ListRule rule;
        Form form{};

        void fields(auto& io) {
            uint32_t count = 0;
            io(wire::countOf(count, array));
            io(wire::elements(array, wire::capped(count), rule, form));
        }
    };

    template <class Member>
    PerCard(std::vector<GuildBattleCard>&, Member GuildBattleCard::*) -> PerCard<Member>;

    template <class Array, class Form>
    Bonuses(Array&, wire::ListRule, Form) -> Bonuses<Array, Form>;
    template <class Array>
    Bonuses(Array&, wire::ListRule) -> Bonuses<Array>;

    static constexpr auto kWholeNumbers = [](auto& io, TModifier& modifier) {
        io(wire::as<int32_t>(modifier.first), wire::as<int32_t>(modifier.second));
    };
};

/// The report of an attack on a transport team.
struct GuildBattleRecord {
    int64_t unused1 = 0;
    int64_t videoId = 0;
    std::string attackerName;
    int32_t attackerPower = 0;
    int32_t attackerHeroId = 0;
    int32_t unused2 = 0;
    bool defended = false;
    int32_t treasureChange = 0; ///< Of the transport team.
    int32_t videoKey = 0;

    void fields(auto& io) {
        io(unused1, videoId, wire::bounded(attackerName), attackerPower, attackerHeroId, unused2, defended);
        io(treasureChange, videoKey);
    }
};

/// Heroes and cards that a message lists column by column.
struct GuildBattleTeam {
    std::vector<GuildBattleHero> heroes;
    std::vector<GuildBattleCard> cards;

    /// What the lists announced, which is also how many entries their later columns have.
    struct Counts {
        uint32_t heroes = 0;
        uint32_t cards = 0;
    };

    Counts memberFields(auto& io) {
        Counts counts;
        io(wire::countOf(counts.heroes, heroes), wire::elements(heroes, counts.heroes, {.cap = wire::kShortListCap}));
        io(wire::countOf(counts.cards, cards), wire::elements(cards, counts.cards, {.cap = wire::kShortListCap}));
        io(wire::pass(heroes, counts.heroes, wire::only(&GuildBattleHero::gemDefIds)));
        io(wire::pass(cards, counts.cards, wire::only(&GuildBattleCard::gemDefIds)));
        return counts;
    }

    void awakeningFields(auto& io, size_t count) {
        io(wire::pass(heroes, count, wire::only(&GuildBattleHero::awakenLevel)));
    }
};

/// What the player may choose a team from.
struct GuildBattleRoster : GuildBattleTeam {
    std::vector<int32_t> heroFlags; ///< By hero; it may be shorter. The last decimal digit is 1 for a locked one.
    std::vector<int32_t> cardFlags;

    Counts rosterFields(auto& io) {
        const Counts counts = memberFields(io);
        uint32_t cardFlagCount = 0;
        io(heroFlags, wire::countOf(cardFlagCount, cardFlags), wire::required,
           wire::elements(cardFlags, cardFlagCount));
        io(wire::pass(cards, counts.cards, wire::only(&GuildBattleCard::skillDefIds)));
        return counts;
    }
};

} // namespace qf
