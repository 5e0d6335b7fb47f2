/*
 * Sends the server one batch of requests, through the singletons of the handlers concerned, so
 * that the modules can have their data by the time the lobby opens. The calls run straight through
 * with no condition between them, and nothing that they return is looked at here.
 */
#include "app/lists/Lists.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/dungeon/model/HandlerDungeon.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/mining/model/HandlerDigBomb.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/quests/model/HandlerAchievement.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/shop/model/HandlerMall.h"
#include "game/social/model/HandlerSocial.h"
#include "game/tower/model/HandlerPveBuff.h"
#include "game/war/model/HandlerWar.h"

namespace qf {

void sendFirstRequests() {
    HandlerAchievement::getInstance()->requestAchieveList();
    HandlerActivity::getInstance()->requestActivityInfo();
    HandlerGameMenu::getInstance()->requestMailInfo();
    HandlerSocial::getInstance()->queryFriendList();
    HandlerGem::getInstance()->requestQueryMyGemBagReq();
    HandlerDungeon::getInstance()->requestDungeonMaterial();
    HandlerPveBuff::getInstance()->requestBuffList();
    HandlerPvpGods::getInstance()->requestPvpGodsUserInfo(false);
    // openFactionWar asks for this again each time the war opens.
    HandlerWar::getInstance()->requestBattleRewardCfg();
    HandlerWar::getInstance()->requestBattleReliveCfg();
    HandlerAssistant::getInstance()->requestRandomEvent();
    HandlerEquipMateria::getInstance()->requestEquipmentMaterialGet();
    // The lobby's growth button repeats this request on entry, and its badge counts the finished
    // smelts through the same handler.
    HandlerEquipMateria::getInstance()->requestEquipmentMaterialSmeltInfoReq();
    HandlerEquip::getInstance()->requestEquips();
    // Called on the class itself, while the other requests go through an instance.
    HandlerMall::getMallItems();
    HandlerLegion::getInstance()->requestNewWarSummary();
    HandlerDigBomb::getInstance()->requestBombSummaryReq();
    HandlerLegion::getInstance()->queryLegionMemberList();
    HandlerPvp::getInstance()->requestPvPSummary();
    HandlerPvp::getInstance()->requestPvPRewardCfg();
    HandlerActivity::getInstance()->requestPelmoraInfo();
}

} // namespace qf
