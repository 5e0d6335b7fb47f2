#pragma once

#include "base/events/Callback.h"
#include "gui/core/Panel.h"

#include <map>

namespace qf {

class RoadPoint;
struct MAP_AREA_tag;

/// One map of the world, built from "maps/map_007.ui". Its picture goes into the optional control m_PicMap.
class MapPage final : public Panel {
public:
    QF_RTTI(MapPage, Panel);

    MapPage(int32_t mapId, const Callback<const RoadPoint&>& onPointClicked);

    /// Whether an area is gaining a star before the player's eyes.
    bool update(bool animate);
    /// A hidden area opens once all the ordinary areas on the page have been passed.
    bool isEnableHideArea() const;
    RoadPoint* findRoadPoint(const MAP_AREA_tag& area) const;
    /// It is read again when it is next drawn.
    void releasePicture() const;

private:
    void lightNextGoal(const std::vector<MAP_AREA_tag>& areas) const;

    const int32_t m_mapId;
    std::map<std::string, RoadPoint*> m_roadPoints;
};

} // namespace qf
