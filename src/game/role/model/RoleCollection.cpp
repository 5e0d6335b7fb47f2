/*
 * Answers questions about the player's cards and heroes by joining the owned records with the
 * card, hero and skill tables. The member functions search the two owned lists, while the static
 * ones at the end go to the source that the caller names. A missing record or definition mostly
 * gives a plain no or 0, so callers need not check for ownership first.
 */
#include "game/role/model/RoleCollection.h"

#include "base/Log.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/SkillConfig.h"
#include "game/hero/model/HeroConfig.h"

namespace qf {
namespace {

// The limit is inclusive: a hero of 3 stars passes on this count, one of 4 calls for a warning.
constexpr int kMostStarsSoldSilently = 3;
/// The place that the role handler's assertions name.
constexpr const char* kHandlerPath = "Classes/modules/role/HandlerRole";

// A null record counts as unlocked, so an unknown id gives false.
bool isLocked(const auto* record) {
    return record && isLockedByFlags(record->flags);
}

// Ids of 0 or below are not looked up, and a skill missing from the table is passed over. A skill
// counts as improved from level 2.
bool hasImprovedSkill(const SC_HEROINFO& hero) {
    return std::ranges::any_of(hero.skillIds, [](int id) {
        const auto* skill = id > 0 ? SkillConfig::getInstance()->getSkillDef(id) : nullptr;
        return skill && skill->level > 1;
    });
}

} // namespace

bool RoleCollection::getCardIsLock(int insId) const {
    return isLocked(m_cards.find(insId));
}

// Records hold a definition id, not a type id, so each card goes through the table. Several
// definitions may share one type, and any of them will do.
bool RoleCollection::hasCardInfoByTypeId(int typeId) const {
    return std::ranges::any_of(m_cards.all(), [typeId](const SC_CARDINFO& card) {
        const auto* def = CardConfig::getInstance()->getCardDef(card.cardDefId);
        return def && def->typeId == typeId;
    });
}

// An unknown card is ignored, and kNoSkill leaves the skill that the card already has.
void RoleCollection::evolveCardSuccess(int insId, int evolveSkillId) {
    if (SC_CARDINFO* card = m_cards.edit(insId); card && evolveSkillId != CardData::kNoSkill)
        card->evolveSkillId = evolveSkillId;
}

bool RoleCollection::getHeroIsLock(int insId) const {
    return isLocked(m_heroes.find(insId));
}

bool RoleCollection::hasHeroInfoByTypeId(int typeId) const {
    return std::ranges::any_of(m_heroes.all(), [typeId](const SC_HEROINFO& hero) {
        const auto* def = HeroConfig::getInstance()->getHeroDef(hero.heroDefId);
        return def && def->typeId == typeId;
    });
}

int RoleCollection::getHeroInsIdByDefId(int defId) const {
    // The ids come newest first, so the front one is the newest hero of that definition.
    const auto ids = m_heroes.select([defId](const SC_HEROINFO& hero) { return hero.heroDefId == defId; });
    return ids.empty() ? 0 : ids.front();
}

int RoleCollection::getHeroNumByDefId(int defId) const {
    return static_cast<int>(std::ranges::count(m_heroes.all(), defId, &SC_HEROINFO::heroDefId));
}

int RoleCollection::getHeroAddExp(int insId) const {
    const SC_HEROINFO* hero = m_heroes.find(insId);
    const auto* def = hero ? HeroConfig::getInstance()->getHeroDef(hero->heroDefId) : nullptr;
    return def ? def->expUsed : 0;
}

// One skill above level 1 or one talent above level 0 is enough. Experience alone does not count
// here, unlike in isHeroNeedPrompt.
bool RoleCollection::isHeroUpdatedByInsId(int insId) const {
    const SC_HEROINFO* hero = m_heroes.find(insId);
    return hero && (hasImprovedSkill(*hero) || std::ranges::max(hero->talentLevels) > 0);
}

bool RoleCollection::isHeroNeedPrompt(const std::vector<int>& insIds) const {
    return std::ranges::any_of(insIds, [this](int insId) {
        const SC_HEROINFO* hero = m_heroes.find(insId);
        // A hero no longer owned has nothing to warn about, whereas an owned one without a type in
        // the table is reported as a failed assertion.
        if (!hero)
            return false;
        const auto* type = HeroConfig::getInstance()->getHeroTypeOfDef(hero->heroDefId);
        if (!type)
            return failAssertion(kHandlerPath, "isHeroNeedPrompt", __LINE__);
        // Any one of these is enough: a 2-star hero with 10 experience needs the warning, while
        // the same hero with none and only level 1 skills does not.
        return hero->exp > 0 || type->Star > kMostStarsSoldSilently || hasImprovedSkill(*hero);
    });
}

const SC_CARDINFO_EX* RoleCollection::getCardInfo(int insId, INSTANCE_SRC source) {
    return InstanceSources::of(source).findCard(insId);
}

const SC_HEROINFO_EX* RoleCollection::getHeroInfo(int insId, INSTANCE_SRC source) {
    return InstanceSources::of(source).findHero(insId);
}

bool RoleCollection::isCardLocked(int insId, INSTANCE_SRC source) {
    return InstanceSources::isLocked(InstanceKind::Card, insId, source);
}

bool RoleCollection::isHeroLocked(int insId, INSTANCE_SRC source) {
    return InstanceSources::isLocked(InstanceKind::Hero, insId, source);
}

} // namespace qf
