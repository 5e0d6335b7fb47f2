/*
 * Leads the player into the own ruins and fills the hooks through which the handler and other
 * modules open ruins views. Both ways in set isOpening and then ask the server; onJoinState opens
 * the screen when the join state arrives and the flag is still set. connectGodsViews has to run
 * before either way in is used, because it registers that listener and clears the flag.
 */
#include "game/gods/view/GodsViews.h"

#include "base/Translate.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "game/quests/view/DailyTaskGoTo.h"
#include "game/shop/view/MsgBoxSelectPvpGodsCard.h"

#include <utility>

namespace qf {
namespace {

/// The way in has asked, and its answer has not come yet.
bool isOpening = false;

void onJoinState() {
    // Reading the flag also clears it, so one request opens the screen once, and a join state that
    // no way in asked for opens nothing.
    if (!std::exchange(isOpening, false))
        return;
    HandlerPvpGods& gods = *HandlerPvpGods::getInstance();
    gods.initPvpGodsConfigData();
    ScreenMgr::getInstance()->pushScreen(ScreenId::PvpGodsMain);
    // A player who has never set a guard is welcomed with the rules, and enters the ruins from them.
    if (gods.getPvpGodsServerIsFristJoin()) {
        MsgBoxHelp& welcome = *MsgBoxHelp::getInstance();
        welcome.setupUi(MsgBoxHelp::HELP_MODE::GodRuinsWelcome, {}, tr("HELP_BTN_OK"));
        welcome.showModal();
    }
}

} // namespace

void openGodRuins() {
    HandlerPvpGods& gods = *HandlerPvpGods::getInstance();
    // Set before the requests go out, so that onJoinState finds it whenever the answer comes.
    isOpening = true;
    gods.requestGetRecommandAllReq();
    gods.requestPvpGodsGetRecommand(0);
    gods.requestPvpGodsUserInfo(true);
}

void connectGodsViews() {
    HandlerPvpGods& gods = *HandlerPvpGods::getInstance();
    gods.hooks.openEnemyRuins = [] { ScreenMgr::getInstance()->pushScreen(ScreenId::PvpGodsMainEnemy); };
    gods.hooks.openFightLog = [] {
        ScreenMgr::getInstance()->pushScreen(ScreenId::PvpLog, true, DynamicAttribute().setString("tab", "gods_pvp"));
    };
    gods.hooks.awardGranted = [] { MsgBoxCardReward::godRuins.isAward = true; };
    gods.hooks.newCardAwaited = [](bool isAwaited) { MsgBoxCardReward::godRuins.isNewCard = isAwaited; };
    // The daily task's way in asks for the player's ruins alone, without the two requests for
    // recommended cards that openGodRuins sends.
    DailyTaskPlaces::hooks().openGodRuins = [] {
        isOpening = true;
        HandlerPvpGods::getInstance()->requestPvpGodsUserInfo(true);
    };
    isOpening = false;
    gods.registerEvent(HandlerPvpGodsEvent::PVP_GODS_JION_STATE_SET, &gods, &onJoinState);
    MsgBoxSelectPvpGodsCard::hooks().plant = [](int slot, int cardDefId) {
        HandlerPvpGods::getInstance()->requestSetResourceCardInfo(slot, cardDefId);
    };
}

} // namespace qf
