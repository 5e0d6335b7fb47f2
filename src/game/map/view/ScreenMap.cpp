#include "game/map/view/ScreenMap.h"

#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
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

void ScreenMap::reset() {
    const std::initializer_list<PanelModal*> boxes = {MsgBoxMission::findInstance(), MsgBoxStarAward::findInstance(),
                                                      MsgBoxAreaHide::findInstance(),
                                                      MsgBoxMapRecommend::findInstance()};
    for (PanelModal* box : boxes) {
        if (box && box->isShowing())
            box->closeModal();
    }
}

void ScreenMap::onPreEnterScreen() {
    SoundMgr::getInstance()->playBgm("sound/map/map.mp3");
    PanelScreen::onPreEnterScreen();
}

} // namespace qf
