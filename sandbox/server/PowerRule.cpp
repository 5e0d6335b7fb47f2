/*
 * Loads the sample tables into maps by id, once, and then answers every power question from those
 * maps alone. A card or hero leads through its definition to its type, and its skills and gems are
 * looked up the same way. The methods that take only a definition build a bare record and pass it
 * to the full reckoning, so both kinds of answer share one formula. An id that leads nowhere adds
 * nothing instead of failing.
 */
#include "sandbox/server/PowerRule.h"

#include "gamedef/GameDefs.pb.h"
#include "sandbox/server/ContentTables.h"

#include <algorithm>
#include <cmath>

namespace qf {
namespace {

// A card gains a skill slot at each of these levels; its evolved and fifth skills count from the last.
constexpr std::array kSlotLevels{0, 5, 10, 15};
constexpr size_t kTypeSlots = 3;
// The type's three slots, then the evolved skill and the fifth skill.
constexpr size_t kSlots = 5;
constexpr int32_t kHighestPlainLevel = 10;
constexpr int32_t kHighestEvolvedLevel = 15;
constexpr int32_t kPowerPerStar = 10;
constexpr float kPowerPerLevel = 10;
constexpr float kCostExponent = 0.75F;
/// A skill's inheritance price, in gold, over this is the power it adds.
constexpr int32_t kGoldAPower = 10'000;

// A hero's first skill and its talents weigh so much a level; its level counts with this base.
constexpr int32_t kSkillWeight = 50;
constexpr std::array kTalentWeights{30, 25, 25, 0};
constexpr float kLevelPowerBase = 5;

// Null for an unknown id. The pointer goes into the map itself, and stays good because no method
// changes the maps after the constructor has filled them.
template <class Value>
const Value* findIn(const std::map<int32_t, Value>& rows, int32_t id) {
    const auto found = rows.find(id);
    return found == rows.end() ? nullptr : &found->second;
}

} // namespace

PowerRule::PowerRule(const std::string& contentFolder) {
    // Needed only while the constructor runs: each row's values are copied into the maps. Where an
    // id occurs twice in a table, the later row wins.
    const ContentTables tables(contentFolder);
    tables.forEachRow("CardType.xml", [&](const XmlRow& row) {
        CardType& type = m_cardTypes[row.field("m_iID").toInt()];
        type.cost = row.field("m_iCost").toInt();
        type.evolvedCost = row.field("m_iNewCost").toInt();
        type.star = row.field("m_iStar").toInt();
        // The slot's level is part of the column's name: m_iSkill0, m_iSkill5 and m_iSkill10.
        for (size_t slot = 0; slot < kTypeSlots; ++slot)
            type.skillIds[slot] = row.field(("m_iSkill" + std::to_string(kSlotLevels[slot])).c_str()).toInt();
    });
    const auto cardDefs = tables.readProto<GameDef::CardDefMsgTable>("CardDef.xml.proto");
    for (const auto& row : cardDefs.item())
        m_cardDefs[row.id()] = {.typeId = row.typeid_(), .level = row.lvl()};
    tables.forEachRow("ArtifactDef.xml", [&](const XmlRow& row) {
        m_artifactPowers[row.field("m_iID").toInt()] = row.field("m_iAtkPower").toInt();
    });
    const auto reactorDefs = tables.readProto<GameDef::ReactorDefMsgTable>("ReactorDef.xml.proto");
    for (const auto& row : reactorDefs.item())
        m_skills[row.id()] = {.level = row.level(), .inheritCostCoin = row.inheritcostcoin()};
    const auto innateSkillDefs = tables.readProto<GameDef::InnateSkillDefMsgTable>("InnateSkillDef.xml.proto");
    for (const auto& row : innateSkillDefs.item())
        m_innateSkills[row.id()] = row.reactorid();
    tables.forEachRow("GemType.xml", [&](const XmlRow& row) {
        m_gemTypes[row.field("m_iID").toInt()] = {.star = row.field("m_iStar").toInt(),
                                                  .powerParam = row.field("m_iCombatPowerParam").toFloat()};
    });
    const auto gemDefs = tables.readProto<GameDef::GemDefMsgTable>("GemDef.xml.proto");
    for (const auto& row : gemDefs.item())
        m_gems[row.id()] = {.typeId = row.type(), .level = row.lvl()};
    const auto heroCardDefs = tables.readProto<GameDef::HeroCardDefMsgTable>("HeroCardDef.xml.proto");
    for (const auto& row : heroCardDefs.item())
        m_heroDefs[row.id()] = {
            .typeId = row.typeid_(),
            .powerExponent = row.combatpower(),
            .skillId = row.skillid1(),
            .innateSkillIds = {row.innateskill1(), row.innateskill2(), row.innateskill3(), row.innateskill4()}};
    const auto heroCardTypes = tables.readProto<GameDef::HeroCardTypeMsgTable>("HeroCardType.xml.proto");
    for (const auto& row : heroCardTypes.item())
        m_heroStars[row.id()] = row.star();
}

// For star 5, cost 16 and level 10, 16 to the power 0.75 is 8, so the base is 50 * 8 + 10 * 10 =
// 500. Skills worth 25 and no gems make it 525. An id without a card definition, or whose type is
// unknown, is looked up as an artifact instead.
int32_t PowerRule::cardPower(const SC_CARDINFO& card, std::span<const int32_t> gemDefIds) const {
    const CardDef* def = findIn(m_cardDefs, card.cardDefId);
    const CardType* type = def ? findIn(m_cardTypes, def->typeId) : nullptr;
    if (!type)
        return artifactPower(card.cardDefId);

    // The card's own skill comes before the one its type begins with; the evolved and fifth skills
    // have no such fallback.
    std::array<int32_t, kSlots> skillIds{};
    for (size_t slot = 0; slot < kTypeSlots; ++slot)
        skillIds[slot] = card.skills[slot].id > 0 ? card.skills[slot].id : type->skillIds[slot];
    skillIds[kTypeSlots] = card.evolveSkillId;
    skillIds[kTypeSlots + 1] = card.fifthSkillId;
    int32_t skillPower = 0;
    // Stops at the first slot whose level is not reached: a level 12 card counts three slots, a
    // level 15 card all five. The min gives the fifth slot the last entry, as kSlotLevels has only
    // four.
    for (size_t slot = 0; slot < kSlots && def->level >= kSlotLevels[std::min(slot, kSlotLevels.size() - 1)]; ++slot) {
        // Each price is divided on its own, dropping the remainder: two skills at 15,000 add 1
        // each, not 3 together.
        if (const Skill* skill = findIn(m_skills, skillIds[slot]))
            skillPower += skill->inheritCostCoin / kGoldAPower;
    }

    // Either sign is enough: an evolved skill at any level, or a level from 11 to 15 without one.
    const bool isEvolved =
        card.evolveSkillId > 0 || (def->level > kHighestPlainLevel && def->level <= kHighestEvolvedLevel);
    const int32_t cost = isEvolved ? type->evolvedCost : type->cost;
    // In single precision and in just these steps, as the client rounds.
    const float base =
        std::fma(static_cast<float>(type->star * kPowerPerStar), std::pow(static_cast<float>(cost), kCostExponent),
                 static_cast<float>(def->level) * kPowerPerLevel);
    // The half makes the cast round to the nearest whole number for a sum that is not negative.
    // Gems join before it, so their fractions count.
    return static_cast<int32_t>(base + static_cast<float>(skillPower) + gemPower(gemDefIds) + 0.5F);
}

int32_t PowerRule::artifactPower(int32_t artifactDefId) const {
    const int32_t* power = findIn(m_artifactPowers, artifactDefId);
    return power ? *power : 0;
}

// With exponent 1, level 40, star 4, a first skill at level 10 and talents at level 5, the skills
// weigh 500 + 150 + 125 + 125 = 900, and the power is 900 * 4 + 40 * 5 = 3800. The fourth talent's
// weight is 0.
int32_t PowerRule::heroPower(const SC_HEROINFO& hero, int32_t level, std::span<const int32_t> gemDefIds) const {
    const HeroDef* def = findIn(m_heroDefs, hero.heroDefId);
    if (!def)
        return 0;
    int32_t skills = kSkillWeight * skillLevel(hero.skillIds[0]);
    for (size_t slot = 0; slot < kTalentWeights.size(); ++slot) {
        // A talent id is not a skill id: it first leads to the skill whose level counts.
        const int32_t* skillId = findIn(m_innateSkills, hero.talentIds[slot]);
        skills += kTalentWeights[slot] * (skillId ? skillLevel(*skillId) : 0);
    }
    const float ofLevel = static_cast<float>(level) * std::pow(kLevelPowerBase, def->powerExponent);
    const float ofStar = std::pow(static_cast<float>(heroStar(hero.heroDefId)), def->powerExponent);
    // fma rounds once, so a separate product and sum could differ in the last bit and tip the
    // final rounding.
    const float own = std::fma(static_cast<float>(skills), ofStar, ofLevel);
    return static_cast<int32_t>(own + gemPower(gemDefIds) + 0.5F);
}

int32_t PowerRule::cardDefPower(int32_t cardDefId) const {
    return cardPower({.cardDefId = cardDefId}, {});
}

int32_t PowerRule::heroDefPower(int32_t heroDefId, int32_t level) const {
    const HeroDef* def = findIn(m_heroDefs, heroDefId);
    if (!def)
        return 0;
    // Only the first skill and the talents are filled in, as heroPower reads no other skill.
    SC_HEROINFO hero{.heroDefId = heroDefId, .talentIds = def->innateSkillIds};
    hero.skillIds[0] = def->skillId;
    return heroPower(hero, level, {});
}

int32_t PowerRule::cardStar(int32_t cardDefId) const {
    const CardDef* def = findIn(m_cardDefs, cardDefId);
    const CardType* type = def ? findIn(m_cardTypes, def->typeId) : nullptr;
    return type ? type->star : 0;
}

int32_t PowerRule::heroStar(int32_t heroDefId) const {
    const HeroDef* def = findIn(m_heroDefs, heroDefId);
    const int32_t* star = def ? findIn(m_heroStars, def->typeId) : nullptr;
    return star ? *star : 0;
}

// A gem of star 3 at level 4 with a parameter of 2.5 adds 30. The sum stays a float, for the
// caller to round once with the rest.
float PowerRule::gemPower(std::span<const int32_t> gemDefIds) const {
    float sum = 0;
    for (const int32_t defId : gemDefIds) {
        const Gem* gem = findIn(m_gems, defId);
        const GemType* type = gem ? findIn(m_gemTypes, gem->typeId) : nullptr;
        if (type)
            sum += static_cast<float>(type->star * gem->level) * type->powerParam;
    }
    return sum;
}

int32_t PowerRule::skillLevel(int32_t skillId) const {
    const Skill* skill = findIn(m_skills, skillId);
    return skill ? skill->level : 0;
}

} // namespace qf
