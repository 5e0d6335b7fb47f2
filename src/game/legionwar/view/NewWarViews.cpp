/*
 * Ties the war model to its boxes and screens through an event and a set of hooks, so that the
 * model can reach them without naming their classes.
 */
#include "game/legionwar/view/NewWarViews.h"

#include "game/common/view/PanelModal.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/MsgBoxLegionNewWarHoldDetail.h"
#include "game/legionwar/view/ScreenLegionNewWarMilitary.h"
#include "game/role/view/MsgBoxPlayerInfo.h"

namespace qf {

void connectNewWarViews(LegionNewWar& handler) {
    // The callbacks copy this pointer and are stored in the war itself, so they point to the
    // object that holds them.
    LegionNewWar* war = &handler;
    // The box takes only the answer it waits for.
    war->registerEvent(HandlerLegionEvent::LEGION_NEWWAR_CARDGROUP_VIEW, war,
                       [war] { MsgBoxPlayerInfo::getInstance()->showTroop(war->getPlayerCardGroup()); });
    war->newWarHooks.troopViewRefused = [] { MsgBoxPlayerInfo::getInstance()->showTroopFailure(); };
    war->newWarHooks.getShownHold = [] {
        const MsgBoxLegionNewWarHoldDetail* box = MsgBoxLegionNewWarHoldDetail::findInstance();
        // 0 stands for no stronghold on show, whether the box does not exist or is merely hidden.
        return box && box->isShowing() ? box->getHoldId() : 0;
    };
    war->newWarHooks.joinOfferedGather = [] {
        // The offer came from the stronghold's box; the guild's calls take its place.
        if (MsgBoxLegionNewWarHoldDetail* box = MsgBoxLegionNewWarHoldDetail::findInstance())
            box->closeModal();
        ScreenLegionNewWarMilitary::open(PanelLegionNewWarMilitary::TAB_LEGION_GROUP);
    };
}

void goWithGuildScreen(PanelModal& box) {
    box.closeWithScreenIfInStack(ScreenId::LegionMgr);
}

} // namespace qf
