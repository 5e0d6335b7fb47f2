/*
 * Selects the ids of the bag's items by quality and position, and sorts such a list by quality or
 * level. Both functions work on ids and look the items up in the bag, passing over or placing last
 * those without a definition or type. The sort changes the caller's list in place.
 */
#include "game/equip/model/EquipListRules.h"

#include <algorithm>

namespace qf {
namespace {

using Order = GameDefine::EQUIP_ORDER;

/// The first filter keeps the first quality that an item can have.
constexpr int kFirstQuality = static_cast<int>(E_EQUIPMENT_QUALITY_TYPE::White);

int qualityOf(const Equip& item) {
    return static_cast<int>(item.def->quality);
}

/// Negative while `a` goes first.
int compare(const Equip& a, const Equip& b, Order order) {
    // Both differences are b minus a, so the better item gives a negative number: quality 5
    // against 3 yields -2 and goes first. The ascending orders flip the sign.
    const int byQuality = qualityOf(b) - qualityOf(a);
    const int byLevel = b.type->level - a.type->level;
    switch (order) {
    case Order::QualityDescending: return byQuality;
    case Order::QualityAscending: return -byQuality;
    // Equal levels are decided by quality, in the same direction as the level.
    case Order::LevelDescending: return byLevel != 0 ? byLevel : byQuality;
    case Order::LevelAscending: return byLevel != 0 ? -byLevel : -byQuality;
    }
    return 0;
}

} // namespace

std::vector<int64_t> filterEquips(const EquipBag& bag, GameDefine::EQUIP_STARS stars, E_EQUIPMENT_POS_TYPE_T position) {
    const bool anyQuality = static_cast<int>(stars) >= static_cast<int>(GameDefine::EQUIP_STARS::All);
    std::vector<int64_t> ids;
    for (const auto& [id, item] : bag) {
        // The tests below read both pointers, so this one has to come first.
        if (!item.def || !item.type)
            continue;
        // Filters count from 0 and qualities from White (1): filter 2 keeps quality 3, Blue.
        if (!anyQuality && qualityOf(item) != static_cast<int>(stars) + kFirstQuality)
            continue;
        if (position != E_EQUIPMENT_POS_TYPE_T::All && item.type->position != position)
            continue;
        ids.push_back(id);
    }
    return ids;
}

void sortEquips(std::vector<int64_t>& ids, const EquipBag& bag, GameDefine::EQUIP_ORDER order) {
    const auto find = [&](int64_t id) -> const Equip* {
        const auto found = bag.find(id);
        return found != bag.end() && found->second.def && found->second.type ? &found->second : nullptr;
    };
    const bool knownOrder = order >= Order::QualityDescending && order <= Order::LevelAscending;
    const auto goesFirst = [&](int64_t first, int64_t second) {
        const Equip* a = find(first);
        const Equip* b = find(second);
        // What the bag lacks goes last, so that the order stays consistent for the sort.
        if (!a || !b)
            return a && !b;
        // With an unknown order all items found count as equal; only the missing ones are moved,
        // to the end.
        if (!knownOrder)
            return false;
        if (const int byKeys = compare(*a, *b, order); byKeys != 0)
            return byKeys < 0;
        // Ties go to the higher type id.
        return a->def->typeId > b->def->typeId;
    };
    std::ranges::sort(ids, goesFirst);
}

} // namespace qf
