/*
 * Opens the campaign's map screen and holds the boxes shown over it. `open` settles the map id and
 * checks map and area against the campaign before it changes the screen, so a refusal leaves the
 * player in place with an alert. The boxes sit in one tuple, and building, releasing, closing and
 * resetting them all fold over it, so a box type added there is covered by each step.
 */
#include "game/map/view/ScreenMap.h"

#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MsgBox.h"
#include "game/common/view/ScreenMgr.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/view/MsgBoxAreaHide.h"
#include "game/map/view/MsgBoxMapRecommend.h"
#include "game/map/view/MsgBoxMission.h"
#include "game/map/view/MsgBoxStarAward.h"

namespace qf {

bool ScreenMap::open(int32_t mapId, int32_t areaId) {
    PanelWorld* world = PanelWorld::getInstance();
    if (!world)
        return false;
    const HandlerMap& campaign = *HandlerMap::getInstance();
    // Only the map taken in place of none is held to the last map; a map named outright is checked as it stands.
    if (mapId < HandlerMap::kFirstMap)
        mapId = world->resolveMapId(mapId);
    if (!campaign.hasAreas(mapId)) {
        alert(tr("MAP_RECOMMEND_NOOPEN_MAP", MAP_tag::nameOf(mapId)));
        return false;
    }
    // `PanelWorld::kNone` is 0, so a call without an area skips this check.
    if (areaId > 0 && !campaign.getMapArea(mapId, areaId)) {
        alert(tr("MAP_RECOMMEND_NOOPEN_AREA", formatText("#0-#1", mapId, areaId)));
        return false;
    }
    platformLog(LoginLogId::MapChosen);
    ScreenMgr::getInstance()->pushScreen(ScreenId::Map);
    world->switchToMap(mapId, areaId);
    platformLog(LoginLogId::MapOpened);
    return true;
}

bool ScreenMap::initialize() {
    // The pointers are passed by reference, so that `buildHeldBox` can fill the tuple itself.
    return PanelScreen::initialize() && std::apply([](auto*&... box) { return (buildHeldBox(box) && ...); }, m_boxes);
}

void ScreenMap::terminate() {
    PanelScreen::terminate();
    std::apply([](auto*&... box) { (letGoHeldBox(box), ...); }, m_boxes);
}

void ScreenMap::reset() {
    std::apply([](auto*... box) { (closeHeldBox(box), ...); }, m_boxes);
    const auto forget = [](auto* box) {
        // Null where the box has not been built.
        if (box)
            box->onGameReset();
    };
    std::apply([&](auto*... box) { (forget(box), ...); }, m_boxes);
}

void ScreenMap::onPreEnterScreen() {
    SoundMgr::getInstance()->playBgm("sound/map/map.mp3");
    PanelScreen::onPreEnterScreen();
}

} // namespace qf
