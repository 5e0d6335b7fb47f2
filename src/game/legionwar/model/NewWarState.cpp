/*
 * Finds strongholds, troops, decks and calls for reinforcements in the war's state, returning a
 * pointer into the state's own containers, or null when nothing matches. A pointer into one of the
 * vectors holds only until that vector is refilled or grows.
 */
#include "game/legionwar/model/NewWarState.h"

#include <algorithm>

namespace qf {
namespace {

// The pointer takes its constness from `list`, so one template serves both `findHold` overloads;
// among duplicates the first in list order wins.
template <class List, class Test>
auto* findFirst(List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

const HoldPointCfg* NewWarState::findHold(int32_t holdId) const {
    return findFirst(m_newWarHolds, [&](const HoldPointCfg& hold) { return hold.id == holdId; });
}

// Changing `y` through this pointer would break the list's ascending order, since nothing here
// sorts again.
HoldPointCfg* NewWarState::findHold(int32_t holdId) {
    return findFirst(m_newWarHolds, [&](const HoldPointCfg& hold) { return hold.id == holdId; });
}

const GuildWar_Troop_Summary* NewWarState::findMyTroop(int32_t troopId) const {
    // Without this, an entry whose id is still 0 would pass for a troop.
    if (troopId == 0)
        return nullptr;
    return findFirst(myTroops, [&](const GuildWar_Troop_Summary& troop) { return troop.troopId == troopId; });
}

const MirroCardGroup* NewWarState::findGroup(int32_t troopId) const {
    const auto found = troopGroups.find(troopId);
    return found == troopGroups.end() ? nullptr : &found->second;
}

const GuildWar_Reinforcements* NewWarState::findGather(int32_t gatherId) const {
    return findFirst(m_newWarGathers,
                     [&](const GuildWar_Reinforcements& gather) { return gather.gatherId == int64_t{gatherId}; });
}

const GuildWar_Reinforcements* NewWarState::findGatherByHold(int32_t holdId) const {
    return findFirst(m_newWarGathers, [&](const GuildWar_Reinforcements& gather) { return gather.holdId == holdId; });
}

const GuildWar_Reinforcements* NewWarState::findGatherByUser(int64_t userId) const {
    return findFirst(m_newWarGathers, [&](const GuildWar_Reinforcements& gather) { return gather.playerId == userId; });
}

} // namespace qf
