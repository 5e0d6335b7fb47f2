#include "game/gods/view/GodsViews.h"

#include "game/common/view/ScreenMgr.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "game/quests/view/DailyTaskGoTo.h"
#include "game/shop/view/MsgBoxSelectPvpGodsCard.h"

namespace qf {

void connectGodsViews() {
    HandlerPvpGods& gods = *HandlerPvpGods::getInstance();
    gods.hooks.openEnemyRuins = [] { ScreenMgr::getInstance()->pushScreen(ScreenId::PvpGodsMainEnemy); };
    gods.hooks.openFightLog = [] {
        ScreenMgr::getInstance()->pushScreen(ScreenId::PvpLog, true, DynamicAttribute().setString("tab", "gods_pvp"));
    };
    DailyTaskPlaces::hooks().openGodRuins = [] { HandlerPvpGods::getInstance()->requestPvpGodsUserInfo(true); };
    MsgBoxSelectPvpGodsCard::hooks().plant = [](int slot, int cardDefId) {
        HandlerPvpGods::getInstance()->requestSetResourceCardInfo(slot, cardDefId);
    };
}

} // namespace qf
