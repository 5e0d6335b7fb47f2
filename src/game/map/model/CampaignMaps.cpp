#include "game/map/model/CampaignMaps.h"

#include "game/common/model/GameResMgr.h"

#include <algorithm>

namespace qf {

const MAP_AREA_tag* CampaignMaps::getMapArea(const MAP_tag* map, int32_t areaId) {
    return map ? findRow(map->areas, &MAP_AREA_tag::id, areaId) : nullptr;
}

int32_t CampaignMaps::getNumUnlockedMaps() const {
    return static_cast<int32_t>(std::ranges::count_if(m_maps, [](const MAP_tag& map) { return map.state != 0; }));
}

int32_t CampaignMaps::getUnLockMaxMapId() const {
    int32_t highest = kFirstMap;
    for (const MAP_tag& map : m_maps) {
        if (map.state != 0)
            highest = std::max(highest, map.id);
    }
    return highest;
}

int32_t CampaignMaps::getLastUnLockArea() const {
    const MAP_tag* map = getMapById(getUnLockMaxMapId());
    if (!map)
        return 0;
    CampaignStage last{.map = map->id};
    for (const MAP_AREA_tag& area : map->areas) {
        if (area.flags != 0)
            last = {map->id, area.id, area.progress};
    }
    return last.toCode();
}

int32_t CampaignMaps::getMaxUnlockAreaIdForTutorial(int32_t mapId) const {
    const MAP_tag* map = getMapById(mapId);
    if (!map)
        return 0;
    int32_t furthest = 0;
    for (const MAP_AREA_tag& area : map->areas) {
        if (area.progress > 0)
            furthest = area.getStars() > 0 ? area.id + 1 : area.id;
    }
    return furthest;
}

bool CampaignMaps::isPassMapArea(int32_t mapId, int32_t areaId, int32_t level) const {
    const MAP_tag* map = getMapById(mapId);
    const MAP_AREA_tag* area = getMapArea(map, areaId);
    return area && map->state != 0 && area->progress > (area->type == AreaType::Maze ? 0 : level);
}

bool CampaignMaps::isLevelUnlocked(int32_t mapId, int32_t areaId, int32_t level) const {
    const MAP_AREA_tag* area = getMapArea(mapId, areaId);
    return area && area->progress >= level;
}

std::optional<AreaEnemy> CampaignMaps::getMapAreaMonsterCardGroup(int32_t mapId, int32_t areaId, int32_t level) const {
    const MAP_AREA_tag* area = getMapArea(mapId, areaId);
    if (const AreaEnemy* enemy = area ? findRow(area->enemies, level) : nullptr)
        return *enemy;
    const MAP_POINT_tag* point = GameResMgr::getInstance()->getMapPoint(mapId, areaId, level);
    if (!point)
        return std::nullopt;
    return AreaEnemy{.monsterHero = point->HeroID,
                     .monsterCards = {point->cards.begin(), point->cards.end()},
                     .monsterEquipAttrs = point->equipAttributes,
                     .monsterEquipSkills = point->equipSkills};
}

void CampaignMaps::updateMapStatus(int32_t mapId, int32_t state) {
    if (MAP_tag* map = findMap(mapId))
        map->state = state;
}

void CampaignMaps::updateAreaStatus(int32_t mapId, int32_t areaId, int32_t flags) {
    if (MAP_AREA_tag* area = findArea(mapId, areaId))
        area->flags = flags;
}

bool CampaignMaps::setBoughtCount(int32_t mapId, int32_t count) {
    const MAP_tag* map = getMapById(mapId);
    if (!map || !map->recommend)
        return false;
    map->recommend->boughtCount = count;
    return true;
}

} // namespace qf
