/*
 * Orders item ids for the storage box by looking up each in the bag and comparing the definitions
 * and types behind them.
 */
#include "game/equip/model/EquipBoxOrder.h"

#include <algorithm>

namespace qf {

std::vector<int64_t> sortBoxEquipment(const std::map<int64_t, Equip>& bag, std::vector<int64_t> ids) {
    const auto before = [&bag](int64_t a, int64_t b) {
        const auto first = bag.find(a);
        const auto second = bag.find(b);
        if (first == bag.end() || second == bag.end())
            return false;
        const Equip& x = first->second;
        const Equip& y = second->second;
        if (x.def->advance != y.def->advance)
            return x.def->advance;
        // Positions ascend in the order of their enumeration: weapons first, belts last.
        if (x.type->position != y.type->position)
            return x.type->position < y.type->position;
        if (x.def->quality != y.def->quality)
            return x.def->quality > y.def->quality;
        return x.type->level > y.type->level;
    };
    // The sort is not stable: items equal in all four keys may come out in either order.
    std::ranges::sort(ids, before);
    return ids;
}

} // namespace qf
