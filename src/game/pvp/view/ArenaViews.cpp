#include "game/pvp/view/ArenaViews.h"

#include "game/combat/view/CombatHooks.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/pvp/model/ArenaFights.h"
#include "game/pvp/view/MsgBoxPvpSetting.h"
#include "game/pvp/view/MsgBoxPvpShowTime.h"

namespace qf {
namespace {

/// Listens for the loading box's end on the pre-fight box's behalf, once a match.
IEventDispatcher& listener() {
    static IEventDispatcher dispatcher;
    return dispatcher;
}

void showPreFight(const MsgPVPPreFightInfo& info) {
    MsgBoxPvpShowTime::getInstance()->setupUi(info);
    MsgBoxCombatLoading& loading = *MsgBoxCombatLoading::getInstance();
    loading.unregisterEvent(&listener());
    loading.registerEvent(MsgBoxCombatLoadingEvent::LOADING_CLOSE, &listener(), [] {
        MsgBoxCombatLoading::getInstance()->unregisterEvent(&listener());
        MsgBoxPvpShowTime::getInstance()->showModal();
    });
}

} // namespace

void connectArenaViews() {
    ArenaFights::hooks().showPreFight = &showPreFight;
    combatHooks.openArenaSettings = [] { MsgBoxPvpSetting::getInstance()->showModal(); };
    combatHooks.closeArenaSettings = [] {
        if (MsgBoxPvpSetting::getInstance()->isShowing())
            MsgBoxPvpSetting::getInstance()->closeModal();
    };
}

} // namespace qf
