/*
 * Picks the type ids that each library screen lists and puts them in order. Cards, heroes and
 * essence targets go through Shelves, a sorted map that orders them by place and lets one type
 * have each place. Artifacts and gems skip it: the former come by id, the latter through the gem
 * module's own sort.
 */
#include "game/cards/model/Libraries.h"

#include "game/cards/model/CardData.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/gem/model/GemSort.h"
#include "game/hero/model/HeroConfig.h"

namespace qf {
namespace {

using GameDefine::CARD_USAGE;

/// Type ids by their place: a group, and a library index within it.
class Shelves {
public:
    // An index of 0 or less keeps a type out of the library. A place that is taken stays taken:
    // after type 12 at group 1, index 3, type 40 at the same place is dropped, and type 7 at group
    // 2, index 1 is listed after 12.
    void offer(int typeId, int libraryIndex, int group = 0) {
        if (libraryIndex > 0)
            m_typeIds.try_emplace({group, libraryIndex}, typeId);
    }

    std::vector<int> list() const {
        std::vector<int> typeIds;
        for (const auto& [place, typeId] : m_typeIds)
            typeIds.push_back(typeId);
        return typeIds;
    }

private:
    std::map<std::pair<int, int>, int> m_typeIds;
};

// A slot whose skill has no definition is passed over, so empty slots do no harm.
bool hasSkillOfType(const CardConfig::CARD_TYPE_tag& type, int skillTypeId) {
    return std::ranges::any_of(type.m_vSkill, [skillTypeId](const CardConfig::SKILL_INFO_tag& slot) {
        const auto* skill = SkillConfig::getInstance()->getSkillDef(slot.skillId);
        return skill && skill->typeId == skillTypeId;
    });
}

} // namespace

std::vector<int> listLibraryCards(GameDefine::DECK_USAGE usage) {
    const auto& types = CardConfig::getInstance()->getCardTypeMap(usage);
    if (usage == GameDefine::DECK_USAGE::Artifact)
        return StringUtilEx::key_values(types);
    Shelves shelves;
    for (const auto& [id, type] : types) {
        // The race is the group, so it outranks the index in the order.
        if (type.m_eUsage == CARD_USAGE::Plain)
            shelves.offer(id, type.m_iLibraryIndex, static_cast<int>(type.m_eRace));
    }
    return shelves.list();
}

std::vector<int> listLibraryHeroes() {
    Shelves shelves;
    for (const auto& [id, type] : HeroConfig::getInstance()->getHeroTypes())
        shelves.offer(id, type.LibraryIndex);
    return shelves.list();
}

std::vector<int> listLibraryGems() {
    std::vector<int> typeIds;
    for (const auto& [id, type] : GemConfig::getInstance()->getGemTypes()) {
        // Gem chips are defined among the gem types but are not gems to collect, so they are left
        // out before sorting.
        if (!type.m_bGemChip)
            typeIds.push_back(id);
    }
    gemLibrarySort(typeIds);
    return typeIds;
}

std::vector<int> listEssenceTargets(const CardData& essence) {
    Shelves shelves;
    for (const auto& [id, type] : CardConfig::getInstance()->getCardTypeMap()) {
        // An essence keeps a type of skill in its first slot.
        const bool suits = essence.m_eUsage == CARD_USAGE::SpecialSkill ||
                           (essence.m_eUsage == CARD_USAGE::Skill && hasSkillOfType(type, essence.getSkillId(0)));
        // The stars of the essence are the upper bound: one with 4 stars takes card types of 4
        // stars or fewer. No group is given, so the index alone sets the order.
        if (suits && type.m_iStar <= essence.m_iStar)
            shelves.offer(id, type.m_iLibraryIndex);
    }
    return shelves.list();
}

} // namespace qf
