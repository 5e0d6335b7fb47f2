/*
 * Stores three callbacks through which the fight model and the combat view reach the arena's
 * boxes, each fetching its box's instance when it runs.
 */
#include "game/pvp/view/ArenaViews.h"

#include "game/combat/view/CombatHooks.h"
#include "game/pvp/model/ArenaFights.h"
#include "game/pvp/view/MsgBoxPvpSetting.h"
#include "game/pvp/view/MsgBoxPvpShowTime.h"

namespace qf {

void connectArenaViews() {
    ArenaFights::hooks().showPreFight = [](const MsgPVPPreFightInfo& info) {
        MsgBoxPvpShowTime::getInstance()->showOnceLoaded(info);
    };
    combatHooks.openArenaSettings = [] { MsgBoxPvpSetting::getInstance()->showModal(); };
    combatHooks.closeArenaSettings = [] {
        // A box already gone is left alone.
        if (MsgBoxPvpSetting::getInstance()->isShowing())
            MsgBoxPvpSetting::getInstance()->closeModal();
    };
}

} // namespace qf
