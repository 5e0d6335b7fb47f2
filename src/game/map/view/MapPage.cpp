/*
 * Shows one campaign map as a page of road points laid out by a UI file. The constructor indexes
 * the points by key, and update matches the areas and opened mazes known to the handlers against
 * that index, showing only points with a record. The picture is loaded and released separately
 * from the points, so a page can exist without holding its texture.
 */
#include "game/map/view/MapPage.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/model/MapResMgr.h"
#include "game/map/view/RoadPoint.h"
#include "game/maze/model/HandlerMaze.h"
#include "gui/controls/Picture.h"
#include "gui/layout/UiParser.h"
#include "gui/render/IRenderSystem.h"

#include <algorithm>

namespace qf {

MapPage::MapPage(int32_t mapId, const Callback<const RoadPoint&>& onPointClicked) : m_mapId(mapId) {
    // Has to come first: the picture and the road points searched for below are children that this
    // file creates.
    UiParser::getInstance()->attachFromFile(formatText("maps/map_#0.ui", MapResMgr::formatMapNumber(mapId)), this);
    setId("m_PanelContent");
    m_PicMap = find<Picture>("m_PicMap");
    for (IWindow* child : getChildren()) {
        auto* point = dynamic_cast<RoadPoint*>(child);
        // If two points share a key, the first wins; the later one gets no click handler and is
        // not touched by update. The callback is captured by value, since the constructor's
        // reference may not outlive this call.
        if (point && m_roadPoints.try_emplace(point->getPointKey(), point).second)
            point->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                 [point, onPointClicked] { onPointClicked(*point); });
    }
}

bool MapPage::update(bool animate) {
    // Hiding everything first clears points whose area or maze is no longer reported. It also
    // means that an unknown map shows no points at all.
    for (const auto& [key, point] : m_roadPoints)
        point->setVisible(false);
    const HandlerMap& campaign = *HandlerMap::getInstance();
    const MAP_tag* map = campaign.getMapById(m_mapId);
    if (!map)
        return false;

    bool isGainingStar = false;
    for (const MAP_AREA_tag& area : map->areas) {
        RoadPoint* point = findRoadPoint(area);
        // A hidden area needs both a point on this page and the rest of the map passed.
        if (!point || (point->getKind() == AreaType::Hidden && !isEnableHideArea()))
            continue;
        // Tells the caller whether a star is being shown as new; without animation the result is
        // always false.
        isGainingStar |= animate && (area.flags & MAP_AREA_tag::NewStar);
        point->setVisible(true);
        point->setupUi(m_mapId, area, animate);
    }
    // No areas on the following map means the player has got no further than this one, so the next
    // goal lies here.
    if (animate && !campaign.hasAreas(m_mapId + 1))
        lightNextGoal(map->areas);
    for (const auto [id, status] : HandlerMaze::getInstance()->getOpenedMazes()) {
        // Mazes are not among the map's areas, so a temporary record is filled for each to use the
        // same lookup and setup. Mazes without a point on this page are skipped.
        MAP_AREA_tag maze;
        maze.id = id;
        maze.type = AreaType::Maze;
        maze.flags = status;
        if (RoadPoint* point = findRoadPoint(maze)) {
            point->setVisible(true);
            point->setupUi(m_mapId, maze, animate);
        }
    }
    return isGainingStar;
}

void MapPage::lightNextGoal(const std::vector<MAP_AREA_tag>& areas) const {
    // Searched from the end, to find the last open one: if areas 1 and 2 are open and 3 is not, 2
    // is lit. Requiring a point here makes the dereference below valid.
    const auto goal = std::find_if(areas.rbegin(), areas.rend(), [this](const MAP_AREA_tag& area) {
        return (area.type == AreaType::Ordinary || area.type == AreaType::Boss) && area.isOpen() && findRoadPoint(area);
    });
    if (goal != areas.rend()) {
        logDebug("playLight, map:%d area:%d", m_mapId, goal->id);
        findRoadPoint(*goal)->playLight(false);
    }
}

bool MapPage::isEnableHideArea() const {
    // Hidden points and mazes are left out of the test; counting hidden ones would make them wait
    // for themselves. Every other point on the page must have been passed with at least 1 star.
    return std::ranges::all_of(m_roadPoints, [this](const auto& entry) {
        const RoadPoint& point = *entry.second;
        return point.getKind() == AreaType::Hidden || point.getKind() == AreaType::Maze ||
               HandlerMap::getInstance()->isPassMapArea(m_mapId, point.getAreaId(), 1);
    });
}

RoadPoint* MapPage::findRoadPoint(const MAP_AREA_tag& area) const {
    RoadPoint* const* point = findRow(m_roadPoints, RoadPoint::keyOf(area));
    return point ? *point : nullptr;
}

void MapPage::loadPicture(bool inBackground) {
    // Does nothing if the layout has no picture or a texture is already set, so it can be called
    // repeatedly.
    if (m_PicMap && !m_PicMap->getTexture())
        m_PicMap->setPicture(MapResMgr::getPicturePath(m_mapId),
                             inBackground ? Picture::Loading::InBackground : Picture::Loading::AtOnce);
}

void MapPage::releasePicture() const {
    // Uses the same path as loadPicture, which is what identifies the texture to release.
    IRenderSystem::getInstance()->releaseTexture(MapResMgr::getPicturePath(m_mapId));
}

} // namespace qf
