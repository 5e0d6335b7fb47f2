#pragma once

#include "game/common/model/ConfigTable.h"
#include "game/map/model/MapRecords.h"

#include <deque>
#include <optional>

namespace qf {

/// The player's maps and their areas as the server has reported them, and what they tell of the player's progress: a
/// part of HandlerMap. A pointer to an area holds until the next message about its map.
class CampaignMaps {
public:
    static constexpr int32_t kFirstMap = 1;

    const MAP_tag* getMapById(int32_t mapId) const { return findRow(m_maps, &MAP_tag::id, mapId); }
    static const MAP_AREA_tag* getMapArea(const MAP_tag* map, int32_t areaId);
    const MAP_AREA_tag* getMapArea(int32_t mapId, int32_t areaId) const {
        return getMapArea(getMapById(mapId), areaId);
    }
    /// The server lists a map's areas once the player has reached it.
    bool hasAreas(int32_t mapId) const { return getMapArea(mapId, 1); }

    int32_t getNumUnlockedMaps() const;
    int32_t getUnLockMaxMapId() const;
    /// The code of the furthest open area, with its progress as the stage.
    int32_t getLastUnLockArea() const;
    int32_t getMaxUnlockAreaIdForTutorial(int32_t mapId) const;
    /// Whether the area has at least that many stars.
    bool isPassMapArea(int32_t mapId, int32_t areaId, int32_t level) const;
    bool isLevelUnlocked(int32_t mapId, int32_t areaId, int32_t level) const;

    /// As the server has told it or, until then, as far as the index of levels knows it.
    std::optional<AreaEnemy> getMapAreaMonsterCardGroup(int32_t mapId, int32_t areaId, int32_t level) const;

    // For the world map, once it has shown what was new.
    void updateMapStatus(int32_t mapId, int32_t state);
    void updateAreaStatus(int32_t mapId, int32_t areaId, int32_t flags);

protected:
    MAP_tag* findMap(int32_t mapId) { return const_cast<MAP_tag*>(getMapById(mapId)); }
    MAP_AREA_tag* findArea(int32_t mapId, int32_t areaId) {
        return const_cast<MAP_AREA_tag*>(getMapArea(mapId, areaId));
    }
    MAP_tag& addMap() { return m_maps.emplace_back(); }
    void forgetMaps() { m_maps.clear(); }
    /// False for a map without its shop's pack.
    bool setBoughtCount(int32_t mapId, int32_t count);

private:
    std::deque<MAP_tag> m_maps;
};

} // namespace qf
