/*
 * Gathers the message handlers of the game into one ordered list, from the platform login through
 * the session and role to the single features. The list is the common register behind the other
 * files of this folder: the handlers that sendFirstRequests calls, and those that the openers and
 * the lobby rows use, have their row here. A handler without a row would still be created by its
 * getInstance(), but would miss the initialise, reset and terminate passes made over this list.
 */
#include "app/lists/Lists.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/HandlerCapsule.h"
#include "game/activity/model/HandlerFinancial.h"
#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/dungeon/model/HandlerCrusade.h"
#include "game/dungeon/model/HandlerDungeon.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legioncopy/model/HandlerLegionCopy.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/lobby/model/HandlerNotice.h"
#include "game/lobby/model/HandlerPushService.h"
#include "game/login/model/HandlerLogin.h"
#include "game/login/model/HandlerPlatformBind.h"
#include "game/login/model/HandlerPlatformLogin.h"
#include "game/map/model/HandlerMap.h"
#include "game/maze/model/HandlerMaze.h"
#include "game/mining/model/HandlerDigBomb.h"
#include "game/mining/model/HandlerOre.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/model/HandlerSuperPvp.h"
#include "game/quests/model/HandlerAchievement.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/quests/model/HandlerEarnCoin.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerLootPiece.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/model/HandlerRecharge.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/model/HandlerSocial.h"
#include "game/tower/model/HandlerMagicBook.h"
#include "game/tower/model/HandlerPveBuff.h"
#include "game/tower/model/HandlerSkyGate.h"
#include "game/tower/model/HandlerTower.h"
#include "game/tutorial/model/HandlerTutorial.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "game/upgrade/model/HandlerUpgrade.h"
#include "game/war/model/HandlerWar.h"
#include "net/HandlerHeartbeat.h"

namespace qf {

// The position of a row is its place in the life cycle: HandlerPlatformLogin is initialised first
// and terminated last, HandlerDigBomb initialised last and terminated first. A handler that needs
// another one during its own initialisation therefore belongs below it. Braced lists are evaluated
// from left to right, so the getInstance() calls run in row order too. Each handler has one row; a
// second would put the same pointer through each pass twice. The vector holds plain pointers and
// destroying it leaves the handlers alone. The includes are needed because only a complete class
// converts to IMsgHandler*.
std::vector<IMsgHandler*> listHandlers() {
    // clang-format off: one row a line, or merged lists would repeat rows
    return {
        HandlerPlatformLogin::getInstance(),
        HandlerPlatformBind::getInstance(),
        HandlerLogin::getInstance(),
        HandlerHeartbeat::getInstance(),
        HandlerRole::getInstance(),
        HandlerCombat::getInstance(),
        HandlerMap::getInstance(),
        HandlerMaze::getInstance(),
        HandlerMall::getInstance(),
        HandlerRecharge::getInstance(),
        HandlerChat::getInstance(),
        HandlerUpgrade::getInstance(),
        HandlerCommon::getInstance(),
        HandlerGameMenu::getInstance(),
        HandlerCapsule::getInstance(),
        HandlerActivity::getInstance(),
        HandlerFinancial::getInstance(),
        HandlerPvp::getInstance(),
        HandlerSocial::getInstance(),
        HandlerNotice::getInstance(),
        HandlerEarnCoin::getInstance(),
        HandlerAssistant::getInstance(),
        HandlerMisc::getInstance(),
        HandlerTutorial::getInstance(),
        HandlerSkyGate::getInstance(),
        HandlerAchievement::getInstance(),
        HandlerTrade::getInstance(),
        HandlerCardsInfo::getInstance(),
        HandlerPushService::getInstance(),
        HandlerCrusade::getInstance(),
        HandlerDungeon::getInstance(),
        HandlerCardEvolve::getInstance(),
        HandlerLegion::getInstance(),
        HandlerLegionCopy::getInstance(),
        HandlerGem::getInstance(),
        HandlerSuperPvp::getInstance(),
        HandlerTower::getInstance(),
        HandlerLootPiece::getInstance(),
        HandlerPveBuff::getInstance(),
        HandlerMagicBook::getInstance(),
        HandlerOre::getInstance(),
        HandlerPvpGods::getInstance(),
        HandlerWar::getInstance(),
        HandlerChampion::getInstance(),
        HandlerEquipMateria::getInstance(),
        HandlerEquip::getInstance(),
        HandlerGiftCoupon::getInstance(),
        HandlerDigBomb::getInstance(),
    };
    // clang-format on
}

} // namespace qf
