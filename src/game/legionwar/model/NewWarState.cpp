#include "game/legionwar/model/NewWarState.h"

#include <algorithm>

namespace qf {
namespace {

template <class List, class Test>
auto* findFirst(List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : &*found;
}

/// Calls are named by the low half of their id.
int32_t shortGatherId(const GuildWar_Reinforcements& gather) {
    return static_cast<int32_t>(gather.gatherId);
}

} // namespace

int32_t NewWarPool::toLocal(int64_t instanceId, bool card) const {
    const auto& ids = card ? cardIds : heroIds;
    const auto found = ids.find(instanceId);
    return found == ids.end() ? -1 : found->second;
}

int64_t NewWarPool::toInstance(int32_t localId, bool card) const {
    for (const auto& [instanceId, id] : card ? cardIds : heroIds) {
        if (id == localId)
            return instanceId;
    }
    return 0;
}

const MirroBattleCard* NewWarPool::findCard(int32_t localId) const {
    const int64_t instanceId = toInstance(localId, true);
    return instanceId == 0 ? nullptr
                           : findFirst(cards, [&](const MirroBattleCard& c) { return c.cardInsId == instanceId; });
}

const MirroBattleHero* NewWarPool::findHero(int32_t localId) const {
    const int64_t instanceId = toInstance(localId, false);
    return instanceId == 0 ? nullptr
                           : findFirst(heroes, [&](const MirroBattleHero& h) { return h.heroInsId == instanceId; });
}

const HoldPointCfg* NewWarState::findHold(int32_t holdId) const {
    return findFirst(m_newWarHolds, [&](const HoldPointCfg& hold) { return hold.id == holdId; });
}

HoldPointCfg* NewWarState::findHold(int32_t holdId) {
    return findFirst(m_newWarHolds, [&](const HoldPointCfg& hold) { return hold.id == holdId; });
}

const GuildWar_Troop_Summary* NewWarState::findMyTroop(int32_t troopId) const {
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
                     [&](const GuildWar_Reinforcements& gather) { return shortGatherId(gather) == gatherId; });
}

const GuildWar_Reinforcements* NewWarState::findGatherByHold(int32_t holdId) const {
    return findFirst(m_newWarGathers, [&](const GuildWar_Reinforcements& gather) { return gather.holdId == holdId; });
}

const GuildWar_Reinforcements* NewWarState::findGatherByUser(int64_t userId) const {
    return findFirst(m_newWarGathers, [&](const GuildWar_Reinforcements& gather) { return gather.playerId == userId; });
}

} // namespace qf
