#pragma once

#include "protocol/records/Collection.h"

#include <map>
#include <span>
#include <string>

namespace qf {

/// A card's, a hero's and a team's power as the client reckons it from the sample tables, so that every answer that
/// names the player's power names what the player's own decks show.
class PowerRule {
public:
    explicit PowerRule(const std::string& contentFolder);

    /// A card of the player's, with the gems set in it.
    int32_t cardPower(const SC_CARDINFO& card, std::span<const int32_t> gemDefIds) const;
    int32_t artifactPower(int32_t artifactDefId) const;
    /// A hero at its owner's level, with the gems set in it; 0 for an unknown definition.
    int32_t heroPower(const SC_HEROINFO& hero, int32_t level, std::span<const int32_t> gemDefIds) const;
    /// A card, and a hero at that level, as their definitions give them, with no gem, as a formation that names only
    /// definitions shows them.
    int32_t cardDefPower(int32_t cardDefId) const;
    int32_t heroDefPower(int32_t heroDefId, int32_t level) const;

    /// The star of a card's type, and of a hero's type; 0 for an unknown definition.
    int32_t cardStar(int32_t cardDefId) const;
    int32_t heroStar(int32_t heroDefId) const;

private:
    struct CardType {
        int32_t cost = 0;
        int32_t evolvedCost = 0;
        int32_t star = 0;
        std::array<int32_t, 3> skillIds{}; ///< Those that the type's slots begin with.
    };
    struct CardDef {
        int32_t typeId = 0;
        int32_t level = 0;
    };
    struct Skill {
        int32_t level = 0;
        int32_t inheritCostCoin = 0;
    };
    struct GemType {
        int32_t star = 0;
        float powerParam = 0; ///< The power of one star at one level.
    };
    struct Gem {
        int32_t typeId = 0;
        int32_t level = 0;
    };
    struct HeroDef {
        int32_t typeId = 0;
        float powerExponent = 0;
        int32_t skillId = 0;
        std::array<int32_t, 4> innateSkillIds{};
    };

    float gemPower(std::span<const int32_t> gemDefIds) const;
    int32_t skillLevel(int32_t skillId) const;

    std::map<int32_t, CardType> m_cardTypes;
    std::map<int32_t, CardDef> m_cardDefs;
    std::map<int32_t, int32_t> m_artifactPowers;
    std::map<int32_t, Skill> m_skills;
    std::map<int32_t, int32_t> m_innateSkills; ///< By innate skill, the skill whose level it has.
    std::map<int32_t, GemType> m_gemTypes;
    std::map<int32_t, Gem> m_gems;
    std::map<int32_t, HeroDef> m_heroDefs;
    std::map<int32_t, int32_t> m_heroStars; ///< By hero type.
};

} // namespace qf
