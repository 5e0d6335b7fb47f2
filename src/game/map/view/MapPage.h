#pragma once

#include "base/events/Callback.h"
#include "gui/core/Panel.h"

#include <map>

namespace qf {

class Picture;
class RoadPoint;
struct MAP_AREA_tag;

/// One map of the world, built from "maps/map_007.ui". Its picture goes into the optional control m_PicMap.
/// Pages are built ahead of being shown, but the picture is large: a page gets it only once it is about to be seen.
class MapPage final : public Panel {
public:
    QF_RTTI(MapPage, Panel);

    MapPage(int32_t mapId, const Callback<const RoadPoint&>& onPointClicked);

    /// Whether an area is gaining a star before the player's eyes.
    bool update(bool animate);
    /// A hidden area opens once all the ordinary areas on the page have been passed.
    bool isEnableHideArea() const;
    RoadPoint* findRoadPoint(const MAP_AREA_tag& area) const;
    /// Unless the page has its picture already. A picture read in the background shows a few frames later.
    void loadPicture(bool inBackground);
    /// It is read again when it is next drawn.
    void releasePicture() const;

private:
    void lightNextGoal(const std::vector<MAP_AREA_tag>& areas) const;

    const int32_t m_mapId;
    Picture* m_PicMap = nullptr;
    std::map<std::string, RoadPoint*> m_roadPoints;
};

} // namespace qf
