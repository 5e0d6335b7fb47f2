/*
 * Builds a hero value from a definition, a type, an owned instance or a battle record, and derives
 * its hit points, power and awakening from it. Each builder ends up in `initWithDef`, which copies
 * the type's and the definition's rows; the fuller builders then lay the skills, gems, equipment
 * and awakening of their source over that. `loadGems`, `loadEquips` and a `loadAwaken` that finds
 * its step finish in `resetHp`, which heals the hero to full. A stored hit point count must
 * therefore be written after them.
 */
#include "game/hero/model/HeroData.h"

#include "game/common/model/DefineConfig.h"
#include "game/common/model/InstanceRecords.h"
#include "game/common/model/InstanceSources.h"
#include "game/common/model/SkillConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/gem/model/HandlerGem.h"
#include "protocol/records/GuildWar.h"

#include <algorithm>
#include <cmath>

namespace qf {
namespace {

constexpr int kSpecialDefIds[] = {43100, 44100, 45100};
constexpr int kTopStar = 5;

// The power of one level of the first skill, and of each talent.
constexpr int kSkillWeight = 50;
// One weight for each talent slot, matched by index in `calcPower`; the last slot adds nothing to
// the power.
constexpr std::array<int, HeroConfig::kInnateSkills> kInnateWeights = {30, 25, 25, 0};
constexpr float kLevelPowerBase = 5;

int levelOfSkill(int skillId) {
    const auto* skill = SkillConfig::getInstance()->getSkillDef(skillId);
    return skill ? skill->level : 0;
}

// A talent has no level of its own here: it takes that of the skill that its `ReactorID` names,
// and 0 if either row is absent.
int levelOfInnate(int innateId) {
    const auto* innate = SkillConfig::getInstance()->getInnateDef(innateId);
    return innate ? levelOfSkill(innate->ReactorID) : 0;
}

int towerValueOf(int star) {
    const DefineConfig& defines = *DefineConfig::getInstance();
    return star * (star == kTopStar ? defines.FiveStarFactor : defines.OtherStarFactor);
}

} // namespace

bool HeroData::initWithHeroDefId(int defId, int level, bool resetFirst) {
    return initWithDef(HeroConfig::getInstance()->getHeroDef(defId), level, resetFirst);
}

// The level does two jobs: it picks the definition and scales the hit points. A type without a
// definition at that level fails.
bool HeroData::initWithHeroType(int typeId, int level, bool resetFirst) {
    return initWithDef(HeroConfig::getInstance()->getHeroDef(typeId, level), level, resetFirst);
}

bool HeroData::initWithDef(const HeroConfig::HERO_DEF_tag* def, int level, bool resetFirst) {
    // The reset comes before the lookup, so an unknown definition leaves a blank hero with
    // `resetFirst` and the former one without it.
    if (resetFirst)
        reset();
    const HeroConfig& config = *HeroConfig::getInstance();
    const auto* type = def ? config.getHeroType(def->typeId) : nullptr;
    if (!type)
        return false;

    m_nTypeId = type->id;
    m_sPicId = type->PicID;
    m_nRace = type->Race;
    m_nStar = type->Star;
    m_sDesc = type->Desc;
    m_bHasAwaken = config.getTypeAwaken(type->id, 1) != nullptr;
    m_nLevel = level;
    // With `InitHp` 100, `GrowHp` 10 and level 5 this gives 150. Gems and awakening are not in it;
    // `resetHp` adds them.
    m_nHp = m_nMaxHp = type->InitHp + level * type->GrowHp;

    m_nDefId = def->id;
    m_sName = def->displayName;
    m_nExpToNextLvl = def->expToNextLvl;
    m_nExpUsed = def->expUsed;
    m_nResolveNum = def->resolveNum;
    m_nSp1 = def->sp1;
    m_nSp2 = def->sp2;
    m_nTowerAddition = def->towerAddition;
    m_nTowerValue = m_nTowerAddition > 0 ? towerValueOf(m_nStar) : 0;
    // Without the reset the caller's skills stay in place, while everything above has already been
    // replaced.
    if (resetFirst) {
        m_nSkillId = def->skillID1;
        m_nSkillId2 = def->skillID2;
        m_aInnateSkill = def->innateSkills;
    }
    return true;
}

bool HeroData::initWithHeroInstId(int instId, int level, bool resetFirst, GameDefine::INSTANCE_SRC source) {
    if (resetFirst)
        reset();
    m_nSrc = source;
    const InstanceProvider& provider = InstanceSources::of(source);
    const SC_HEROINFO_EX* record = provider.findHero(instId);
    // Passes false because the reset is done above; a second one would wipe the source that was
    // just set.
    if (!record || !initWithHeroDefId(record->heroDefId, level, false))
        return false;

    m_nInstId = instId;
    m_bLocked = isLockedByFlags(record->flags);
    m_nRecInfo1 = record->exp;
    m_nRecInfo2 = record->unused;
    m_aInnateSkill = record->talentIds;
    m_nSkillId = record->skillIds[0];
    m_nSkillId2 = record->skillIds[1];
    m_nSkillExp = record->skillExps[0];
    m_nSkillExp2 = record->skillExps[1];
    loadAwaken(record->awakenLevel);

    const std::optional<InstanceState> state = provider.getState(InstanceKind::Hero, instId);
    if (!state)
        return false;
    takeState(*state);
    m_nReliveTime = provider.getReliveTime(InstanceKind::Hero);
    return true;
}

// Lays the provider's state over the record. The order matters: gems, equipment and awakening come
// first, as their loaders recompute the hit points, and the stored figures then replace the
// computed ones.
void HeroData::takeState(const InstanceState& state) {
    if (state.gemDefIds)
        m_vGems = gemsOfDefIds(*state.gemDefIds);
    else // The bag's gems take the list's place: on top of a hero filled before, each would count twice.
        m_vGems = HandlerGem::getInstance()->getSetGems(InstanceKind::Hero, m_nInstId);
    const EquipBonus equipment =
        state.equipment ? *state.equipment : HandlerEquip::getInstance()->findEquipAttrAndSkill();
    loadEquips(equipment.attrs, equipment.skills);
    if (state.awakenLevel)
        loadAwaken(*state.awakenLevel);

    m_nMaxHp = state.maxHp.value_or(m_nMaxHp);
    // Falls back on the maximum of the line above: a state with `maxHp` 900 and no `hp` gives 900
    // of 900.
    m_nHp = state.hp.value_or(m_nMaxHp);
    m_nLevel = state.level.value_or(m_nLevel);
    m_lDeathTime = state.deathTime;
    // A state can lift the lock that the record's flags set, but cannot set one.
    m_bLocked = m_bLocked && state.keepsLock;
}

bool HeroData::initWithPlayerCombatData(const PlayerCombatDataEx4& side, int level, bool resetFirst) {
    if (!initWithHeroDefId(side.heroDefId, level, resetFirst))
        return false;
    takeInnateSkills(side.innateSkillIds);
    // A side may list no skill, one or more; for each one absent, the skill that the hero holds
    // already stays.
    if (!side.heroSkills.empty())
        m_nSkillId = side.heroSkills[0].skillId;
    if (side.heroSkills.size() > 1)
        m_nSkillId2 = side.heroSkills[1].skillId;
    loadGems(side.heroGemDefIds);
    const EquipBonus equipment = HandlerEquip::findEquipAttrAndSkill(side.equipModifiers, side.equipSkillIds);
    loadEquips(equipment.attrs, equipment.skills);
    loadAwaken(side.awakenLevel);
    return true;
}

bool HeroData::initWithMirroBatterHero(const MirroBattleHero& hero, const std::map<int, int>& equipAttrs,
                                       const std::vector<int>& equipSkills, bool resetFirst) {
    if (!initWithHeroType(hero.heroType, hero.level, resetFirst))
        return false;
    takeInnateSkills(hero.innateSkills);
    m_nSkillId = hero.skillId;
    loadGems(hero.gems);
    loadEquips(equipAttrs, equipSkills);
    loadAwaken(hero.awaken);
    // Has to come last, since the loaders above set the hit points back to full.
    m_nHp = hero.hp;
    return true;
}

// Copies no more than both sides hold: two ids leave slots 2 and 3 as they were, and of six ids
// the last two are dropped.
void HeroData::takeInnateSkills(std::span<const int> skillIds) {
    std::copy_n(skillIds.begin(), std::min(skillIds.size(), m_aInnateSkill.size()), m_aInnateSkill.begin());
}

void HeroData::loadGems(std::span<const int> gemDefIds) {
    m_vGems = gemsOfDefIds(gemDefIds);
    resetHp();
}

void HeroData::loadEquips(const std::map<int, int>& attrs, const std::vector<int>& skills) {
    m_mapEquipAttr = attrs;
    m_vEquipSkills = skills;
    resetHp();
}

// Looks the step up by `m_nTypeId`, so the definition must have been loaded before.
void HeroData::loadAwaken(int awakenLv) {
    if (const auto* step = HeroConfig::getInstance()->getTypeAwaken(m_nTypeId, awakenLv)) {
        m_nAwakenId = step->AwakenID;
        resetHp();
    }
}

// Works from the level, gems and awakening held now: 100 + 10 * 5, with 30 from gems and 20 from
// awakening, gives 200. An unknown type leaves the hit points alone.
void HeroData::resetHp() {
    if (const auto* type = HeroConfig::getInstance()->getHeroType(m_nTypeId))
        m_nHp = m_nMaxHp = type->InitHp + type->GrowHp * m_nLevel + getGemHp() + getAwakeHp();
}

// With exponent 1, level 10, star 4, a first skill of level 3 and a first talent of level 2, the
// skills give 150 + 60 = 210, and the power is 10 * 5 + 210 * 4 = 890 before gems. Without a
// definition it is 0.
int HeroData::calcPower() const {
    const auto* def = HeroConfig::getInstance()->getHeroDef(m_nDefId);
    if (!def)
        return 0;
    int skills = kSkillWeight * levelOfSkill(m_nSkillId);
    for (size_t slot = 0; slot < m_aInnateSkill.size(); ++slot)
        skills += kInnateWeights[slot] * levelOfInnate(m_aInnateSkill[slot]);

    // In single precision and with these roundings, so that the figure is the server's.
    const float ofLevel = static_cast<float>(m_nLevel) * std::pow(kLevelPowerBase, def->combatPower);
    const float ofStar = std::pow(static_cast<float>(m_nStar), def->combatPower);
    // `fma` rounds once, after the sum; a separate product and sum could differ in the last bit
    // and so tip the final rounding.
    const float own = std::fma(static_cast<float>(skills), ofStar, ofLevel);
    return static_cast<int>(own + sumGemPower(m_vGems) + 0.5F);
}

bool HeroData::isSpecialHero() const {
    return std::ranges::find(kSpecialDefIds, m_nDefId) != std::end(kSpecialDefIds);
}

int HeroData::getGemHp() const {
    return sumGemBonus(m_vGems, &GemConfig::GemDef::hpAdd);
}

// The pointer leads into `m_vGems`, so it lasts only until the gems are loaded again.
const Gem* HeroData::getGemBySkillId(int skillId) const {
    const auto gem = std::ranges::find_if(m_vGems, [skillId](const Gem& each) { return each.relatesTo(skillId); });
    return gem == m_vGems.end() ? nullptr : &*gem;
}

// Without a step it returns one full of zeros, so `getAwakeLevel() + 1` then asks for step 1.
HeroConfig::HERO_AWAKEN_tag HeroData::getAwakening() const {
    const auto* step = HeroConfig::getInstance()->getHeroAwaken(m_nAwakenId);
    return step ? *step : HeroConfig::HERO_AWAKEN_tag{};
}

// Once awakened, the skill level no longer counts. Before that, the type needs a first step and
// the first skill must reach `HeroSkillLv`: at 5, a skill of level 4 fails and one of level 5
// passes.
bool HeroData::canAwake() const {
    if (m_nAwakenId > 0)
        return true;
    const auto* skill = SkillConfig::getInstance()->getSkillDef(m_nSkillId);
    return m_bHasAwaken && skill && skill->level >= HeroConfig::getInstance()->HeroSkillLv;
}

bool HeroData::enableAwakeUpgrade() const {
    // Asked of the hero's own level, while the steps that it has taken and their cost are its type's first level's.
    return canAwake() && HeroConfig::getInstance()->getHeroAwaken(m_nDefId, getAwakeLevel() + 1);
}

int HeroData::getAwakenExpMax() const {
    const auto* next = HeroConfig::getInstance()->getTypeAwaken(m_nTypeId, getAwakeLevel() + 1);
    return next ? next->CostPieces : 0;
}

} // namespace qf
