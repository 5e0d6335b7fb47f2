/*
 * Builds a card or artifact value out of configuration rows and instance data, and works out its
 * figures from what it then holds. Builders go through internalInitCard or, for an owned artifact,
 * copy the value that HandlerCardsInfo holds. For a card instance the order matters: the
 * configuration makes the skill slots, takeRecord writes the record over them, and takeState
 * brings in skills, gems, equipment and current hit points. Loading gems or equipment recomputes
 * hit points and attack from the level's row, while evolution, power and the skill queries are
 * worked out at each call.
 */
#include "game/cards/model/CardData.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/SkillConfig.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/gem/model/HandlerGem.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/records/Collection.h"
#include "protocol/records/GuildWar.h"

#include <algorithm>
#include <cmath>

namespace qf {
namespace {

using GameDefine::CARD_USAGE;

constexpr int kTopStar = 5;
constexpr int kUsualMaxSkillLevel = 10;
// Serves two ends: the coins that make one point of power in getSkillPower, and the whole of a
// share in getEquipBonus.
constexpr int kTenThousand = 10'000;
constexpr int kAttackAttribute = 6;
constexpr int kHpAttribute = 7;

template <class Test>
bool anySlot(Test test) {
    // The bound is inclusive, so slots 0 to 3 are tried and the extra slot 4 is not.
    for (int slot = 0; slot <= CardData::kEvolveSlot; ++slot) {
        if (test(slot))
            return true;
    }
    return false;
}

} // namespace

bool CardData::initWithCardDefId(int defId, bool resetFirst, const ExtraSkills* skills, DECK_USAGE usage) {
    if (resetFirst)
        reset();
    const CardConfig& config = *CardConfig::getInstance();
    if (!internalInitCard(config.getCardDef(defId, usage), config.getCardTypeOfDef(defId, usage)))
        return false;
    // The configuration step touches neither field, so with a null pointer and no reset the
    // earlier skills stay.
    if (skills) {
        m_iEvolveSkill = skills->evolveSkill;
        m_iExtraSkill = skills->extraSkill;
    }
    return true;
}

bool CardData::initWithCardType(int typeId, int level, bool resetFirst, DECK_USAGE usage) {
    if (resetFirst)
        reset();
    const CardConfig& config = *CardConfig::getInstance();
    return internalInitCard(config.getCardDefFromTypeId(typeId, level, usage), config.getCardType(typeId, usage));
}

bool CardData::initWithCardInsId(int64_t insId, bool resetFirst, INSTANCE_SRC source, DECK_USAGE usage) {
    if (resetFirst)
        reset();
    // An artifact is looked up by its id alone, so the source plays no part.
    if (usage == DECK_USAGE::Artifact)
        return fromArtifactIns(insId);

    m_eSrc = source;
    const InstanceProvider& provider = InstanceSources::of(source);
    const SC_CARDINFO* record = provider.findCard(static_cast<int>(insId));
    // The reset is held back here, since it would wipe the source stored just above.
    if (!record || !initWithCardDefId(record->cardDefId, false))
        return false;
    takeRecord(*record);

    const std::optional<InstanceState> state = provider.getState(InstanceKind::Card, static_cast<int>(insId));
    if (!state)
        return false;
    // Needs the instance id that takeRecord has stored, because gems missing from the state are
    // looked up by it.
    takeState(*state);
    m_iReliveTime = provider.getReliveTime(InstanceKind::Card);
    return true;
}

bool CardData::fromStream(const SC_ARTIFACTINFO& record, INSTANCE_SRC source) {
    // This call resets the value, so the record's own fields can only be stored after it.
    if (!initWithCardDefId(record.artifactDefId, true, nullptr, DECK_USAGE::Artifact))
        return false;
    m_iFlags = record.param;
    m_eSrc = source;
    m_llInsId = m_llArtifactInsId = record.artifactId;
    return true;
}

bool CardData::fromArtifactIns(int64_t insId) {
    const CardData* artifact = HandlerCardsInfo::getInstance()->getArtifactByInstId(insId);
    if (!artifact)
        return false;
    *this = *artifact;
    // Configuration clears the lock and fromStream stores only the flags, so the lock is derived
    // from them once the copy is made.
    m_bLocked = isLockedByFlags(m_iFlags);
    return true;
}

// Fills the card from the arguments instead of a provider's record. The instance id stays 0 and
// m_eSrc keeps its default, so gems and equipment are handed over in the state.
bool CardData::initWithMirroCardGroup(const MirroBattleCard& card, const std::map<int, int>& equipAttrs,
                                      const std::vector<int>& equipSkills) {
    if (!initWithCardDefId(card.cardDefId))
        return false;
    m_iEvolveSkill = card.extraSkillId;
    takeState({
        .gemDefIds = card.gems,
        .equipment = EquipBonus{equipAttrs, equipSkills},
        .skillIds = {card.skills.skillIds.begin(), card.skills.skillIds.end()},
        .hp = card.hp,
        .deathTime = card.deathTime,
    });
    // The source is named outright because m_eSrc does not say where this card comes from.
    m_iReliveTime = InstanceSources::of(GameDefine::INSTANCE_SRC_LEGION_NEW_WAR).getReliveTime(InstanceKind::Card);
    return true;
}

// Both rows are checked before anything is written, so a failed lookup changes no field here.
bool CardData::internalInitCard(const CardConfig::CARD_DEF_tag* def, const CardConfig::CARD_TYPE_tag* type) {
    if (!def || !type)
        return false;

    // Has to come first: isArtifact(), which decides the usage and the skill slots below, reads
    // it.
    m_eDeckUsage = type->m_eDeckUsage;
    m_iTypeID = type->m_iID;
    m_sDisplayName = type->m_sDisplayName;
    m_iCost = type->m_iCost;
    m_iNewCost = type->m_iNewCost;
    m_iCoolDown = type->m_iCoolDown;
    m_eRace = type->m_eRace;
    m_eArtifactRace = type->m_eArtifactRace;
    m_eUsage = isArtifact() ? kArtifactUsage : type->m_eUsage;
    m_iStar = type->m_iStar;
    m_sCardFile = type->m_sCardFile;

    // Without this, a second filling that skips the reset would append its slots to the old ones.
    m_vSkillSlot.clear();
    if (isArtifact()) {
        // An artifact gets a single slot, which opens at level 0.
        m_vSkillSlot.push_back({.skillId = def->artifactSkill});
    } else {
        for (const CardConfig::SKILL_INFO_tag& skill : type->m_vSkill)
            m_vSkillSlot.push_back({.level = skill.level, .skillId = skill.skillId});
    }

    m_iDefID = def->id;
    m_iLvl = def->level;
    // These are the bare figures of the level; resetHpAtkCd later adds gems and equipment.
    m_iAtk = m_iMaxAtk = def->atk;
    m_iHp = m_iMaxHp = def->hp;
    m_iExpToNextLvl = def->expToNextLvl;
    m_iExpUsed = def->expUsed;
    m_iTowerAddition = def->towerAddition;
    m_iArtifactSkill = def->artifactSkill;
    m_iTarget = def->target;
    m_iCoinToNextLvl = def->coinToNextLvl;
    m_iPieceToNextLvl = def->pieceToNextLvl;
    m_iAtkPower = def->atkPower;
    m_bLocked = false;

    const DefineConfig& defines = *DefineConfig::getInstance();
    const int starFactor = m_iStar == kTopStar ? defines.FiveStarFactor : defines.OtherStarFactor;
    // Only the sign of the addition counts, not its size. With a factor of 20, a four-star card
    // that has an addition would get 4 * 20 = 80.
    m_iTowerBonus = m_iTowerAddition > 0 ? m_iStar * starFactor : 0;
    return true;
}

void CardData::takeRecord(const SC_CARDINFO& record) {
    m_llInsId = record.cardId;
    m_iExp = record.exp;
    m_iEvolveSkill = record.evolveSkillId;
    m_iExtraSkill = record.fifthSkillId;
    m_iEvolveSkillExp = record.evolveSkillExp;
    m_bLocked = isLockedByFlags(record.flags);
    // Stops at the shorter list, so a record cannot add slots that the type lacks. An id of 0 or
    // less keeps the type's skill and its experience.
    for (size_t slot = 0; slot < std::min(record.skills.size(), m_vSkillSlot.size()); ++slot) {
        if (const SC_CARDINFO::Skill& skill = record.skills[slot]; skill.id > 0) {
            m_vSkillSlot[slot].skillId = skill.id;
            m_vSkillSlot[slot].exp = skill.exp;
        }
    }
}

// Gems and equipment that the state leaves out are fetched from their handlers. The skill ids
// replace those of the record, but the experience already in the slots stays.
void CardData::takeState(const InstanceState& state) {
    setSkillDefIds(state.skillIds);
    if (state.gemDefIds)
        loadGems(*state.gemDefIds);
    else
        m_vGem = HandlerGem::getInstance()->getSetGems(InstanceKind::Card, static_cast<int>(m_llInsId));
    const EquipBonus equipment =
        state.equipment ? *state.equipment : HandlerEquip::getInstance()->findEquipAttrAndSkill();
    loadEquips(equipment.attrs, equipment.skills);
    // Must follow the loading, which sets the hit points to the maximum. With 1000 from the level,
    // 200 from gems and 50 from equipment, a state of 400 gives 400 of 1250, and a state without
    // hit points gives 1250.
    m_iHp = state.hp.value_or(m_iMaxHp);
    m_llDeadTime = state.deathTime;
}

void CardData::setSkillDefIds(std::span<const int> skillIds) {
    for (size_t slot = 0; slot < std::min(skillIds.size(), m_vSkillSlot.size()); ++slot) {
        if (skillIds[slot] > 0)
            m_vSkillSlot[slot].skillId = skillIds[slot];
    }
}

void CardData::loadGems(const std::vector<int>& gemDefIds) {
    m_vGem = gemsOfDefIds(gemDefIds);
    resetHpAtkCd();
}

void CardData::loadEquips(const std::map<int, int>& attrs, const std::vector<int>& skills) {
    m_mapEquipAttr = attrs;
    m_vEquipSkill = skills;
    resetHpAtkCd();
}

// Starts from the level's row and not from the current figures, so repeated calls do not add the
// bonuses twice. If a row is missing, the old figures stay.
bool CardData::resetHpAtkCd() {
    const auto* type = getType();
    const auto* def = CardConfig::getInstance()->getCardDefFromTypeId(m_iTypeID, m_iLvl, m_eDeckUsage);
    if (!type || !def)
        return false;
    m_iCoolDown = type->m_iCoolDown;
    m_iAtk = m_iMaxAtk = def->atk + getGemAtk() + getEquipAtk();
    m_iHp = m_iMaxHp = def->hp + getGemHp() + getEquipHp();
    return true;
}

const CardConfig::CARD_TYPE_tag* CardData::getType() const {
    return CardConfig::getInstance()->getCardType(m_iTypeID, m_eDeckUsage);
}

bool CardData::isSpecialCard() const {
    constexpr int kFirstPlaceholder = 9001;
    constexpr int kLastPlaceholder = 9003;
    return m_iDefID >= kFirstPlaceholder && m_iDefID <= kLastPlaceholder;
}

// Either an evolve skill or a level from 11 to 15 is enough; level 10 without that skill is not.
bool CardData::isEvolved() const {
    if (isArtifact() || isSkillEssence())
        return false;
    return getSkillId(kEvolveSlot) > 0 || (m_iLvl > kMaxLevel && m_iLvl <= kMaxEvolvedLevel);
}

// A plain card stops at level 10, or at 15 once evolved. Artifacts never count as evolved, so they
// stop at 10.
bool CardData::canUpgrade() const {
    return (isArtifact() || isPlain()) && m_iLvl < (isEvolved() ? kMaxEvolvedLevel : kMaxLevel);
}

// Power is stars * 10 * cost^0.75 + level * 10, plus skills and gems; equipment does not count.
// Five stars, cost 16 and level 10 give 50 * 8 + 100 = 500. With 30 from skills and 2.6 from gems
// that is 532.6, returned as 533.
int CardData::calcPower() const {
    constexpr int kPowerPerStar = 10;
    constexpr float kPowerPerLevel = 10;
    constexpr float kCostExponent = 0.75F;
    if (isArtifact())
        return m_iAtkPower;
    // The server rounds in just these steps.
    const float base =
        std::fma(static_cast<float>(m_iStar * kPowerPerStar), std::pow(static_cast<float>(getCost()), kCostExponent),
                 static_cast<float>(m_iLvl) * kPowerPerLevel);
    // Adding a half before the cast, which cuts off the fraction, rounds a positive sum to the
    // nearest whole number.
    return static_cast<int>(base + static_cast<float>(getSkillPower()) + getGemPower() + 0.5F);
}

int CardData::getSkillPower() const {
    int power = 0;
    // The level test is part of the loop condition, so the first slot not yet open ends the sum,
    // and later ones are not looked at.
    for (int slot = 0; slot <= kExtraSlot && m_iLvl >= getGainSkillLevel(slot); ++slot) {
        // Each skill is divided on its own and loses its remainder: two skills of 25,000 coins
        // give 2 + 2, not 5.
        if (const auto* skill = SkillConfig::getInstance()->getSkillDef(getSkillId(slot)))
            power += skill->inheritCostCoin / kTenThousand;
    }
    return power;
}

float CardData::getGemPower() const {
    return sumGemPower(m_vGem);
}

// The result points into m_vGem, so it is valid only until the gems are loaded again or the card
// is overwritten.
const Gem* CardData::getGemBySkillId(int skillTypeId) const {
    const auto found = std::ranges::find_if(m_vGem, [&](const Gem& gem) { return gem.relatesTo(skillTypeId); });
    return found == m_vGem.end() ? nullptr : &*found;
}

int CardData::getGemHp() const {
    return sumGemBonus(m_vGem, &GemConfig::GemDef::hpAdd);
}

int CardData::getGemAtk() const {
    return sumGemBonus(m_vGem, &GemConfig::GemDef::atkAdd);
}

int CardData::getEquipHp() const {
    return getEquipBonus(kHpAttribute, &CardConfig::CARD_DEF_tag::hp);
}

int CardData::getEquipAtk() const {
    return getEquipBonus(kAttackAttribute, &CardConfig::CARD_DEF_tag::atk);
}

// Only plain cards profit. An amount is returned as it is; otherwise the value is a share of the
// bare figure in ten-thousandths, so 1500 on 2000 hit points gives 300. Gems do not enlarge the
// share's base.
int CardData::getEquipBonus(int attribute, int CardConfig::CARD_DEF_tag::* figure) const {
    const int* value = findRow(m_mapEquipAttr, attribute);
    if (!isPlain() || !value)
        return 0;
    if (EquipConfig::getInstance()->getAttrValType(attribute) == EquipValueType::Amount)
        return *value;
    const auto* def = CardConfig::getInstance()->getCardDefFromTypeId(m_iTypeID, m_iLvl);
    // The product is formed in 64 bits, since 2,000,000 * 1500 would already overflow an int.
    return def ? static_cast<int>(int64_t{def->*figure} * *value / kTenThousand) : 0;
}

const CardData::SkillSlot* CardData::findSlot(int slot) const {
    // A negative slot turns into a huge unsigned number, so it gives null like one past the end.
    return static_cast<size_t>(slot) < m_vSkillSlot.size() ? &m_vSkillSlot[static_cast<size_t>(slot)] : nullptr;
}

int CardData::getSkillId(int slot) const {
    if (const SkillSlot* found = findSlot(slot))
        return found->skillId;
    // Reached when the type brought no such slot. With three skills on the type, slot 3 reads
    // m_iEvolveSkill; with four, the list entry wins and that field is ignored.
    return slot == kEvolveSlot ? m_iEvolveSkill : slot == kExtraSlot ? m_iExtraSkill : kNoSkill;
}

int CardData::getSkillExp(int slot) const {
    if (const SkillSlot* found = findSlot(slot))
        return found->exp;
    return slot == kEvolveSlot ? m_iEvolveSkillExp : slot == kExtraSlot ? m_iExtraSkillExp : 0;
}

int CardData::getGainSkillLevel(int slot) {
    const auto& levels = CardConfig::GAIN_SKILL_LEVELS;
    // Slots past the table use its last level.
    return levels[std::min(static_cast<size_t>(slot), levels.size() - 1)];
}

int CardData::getMaxSkillLevel(int slot) const {
    const SkillConfig& skills = *SkillConfig::getInstance();
    const auto* skill = skills.getSkillDef(getSkillId(slot));
    const auto* type = skill ? skills.getSkillType(skill->typeId) : nullptr;
    if (!type)
        return 0;
    // The type's own cap counts only for an evolved card of at least five stars. Without a known
    // skill the result is 0, so canSkillUpgrade refuses.
    return isEvolved() && m_iStar >= kTopStar ? type->m_iMaxLvl : kUsualMaxSkillLevel;
}

// Without checkCardLevel, the extra slot is admitted too and the card's level is ignored. Either
// way the skill must be below its cap, ask for experience and have a next level configured.
bool CardData::canSkillUpgrade(int slot, bool checkCardLevel) const {
    if (checkCardLevel && (slot > kEvolveSlot || m_iLvl < getGainSkillLevel(slot)))
        return false;
    const SkillConfig& skills = *SkillConfig::getInstance();
    const auto* skill = skills.getSkillDef(getSkillId(slot));
    return skill && skill->level < getMaxSkillLevel(slot) && skill->expToNextLvl > 0 &&
           skills.getNextLvlSkillDef(skill->id);
}

bool CardData::canSkillUpgrade() const {
    return isPlain() && anySlot([this](int slot) { return canSkillUpgrade(slot, true); });
}

bool CardData::isSkillLevelup(int slot) const {
    const auto* type = getType();
    const auto index = static_cast<size_t>(slot);
    // Any id other than the type's at the same index counts. Slots beyond the type's list do not,
    // so an evolve skill kept in m_iEvolveSkill is no level-up here.
    return isPlain() && type && index < type->m_vSkill.size() && getSkillId(slot) != kNoSkill &&
           getSkillId(slot) != type->m_vSkill[index].skillId;
}

bool CardData::isSkillLevelup() const {
    return anySlot([this](int slot) { return isSkillLevelup(slot); });
}

bool CardData::isSkillUpgrade(int slot) const {
    // Experience counts even in a slot the type's list lacks, such as that in m_iEvolveSkillExp.
    return isPlain() && getType() && (getSkillExp(slot) > 0 || isSkillLevelup(slot));
}

bool CardData::isSkillUpgrade() const {
    return anySlot([this](int slot) { return isSkillUpgrade(slot); });
}

} // namespace qf
