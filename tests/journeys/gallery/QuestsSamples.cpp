#include "base/TimeUtil.h"
#include "game/activity/view/MsgBoxSignInfo.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/quests/view/MsgBoxAchievement.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/view/MsgBoxFirstReserve.h"
#include "protocol/messages/LuckyBag.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Quests.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

constexpr int64_t kFiveHours = 5 * 60 * 60;

/// A sale on shop goods at 80 percent of their price.
void announceSale(JourneyTest& game) {
    MsgRandomEventInfo event;
    event.endTime = static_cast<int32_t>(TimeUtil::getNowTimeStamp() + kFiveHours);
    event.eventType = 2;
    event.value = 1;
    event.discount = 80;
    showPushed(game, event, "MsgBoxGetRandomEvent");
}

/// The sandbox's achievements and daily quests, in the box's order.
void openAchievements(JourneyTest& game) {
    showBox<MsgBoxAchievement>(game, "MsgBoxAchievement/PanelEarnCoinItem");
}

void toastAchievement(JourneyTest& game) {
    MsgNotifyAchieveCompleted completed;
    completed.achieveId = 301;
    showPushed(game, completed, "MsgBoxGetAchievement");
}

/// Three days of the month signed and today's still to come. The gallery resets the boxes between its pictures, as a
/// new session does, so the calendar comes again first.
void openSignIn(JourneyTest& game) {
    MsgSignInCount count;
    count.daysSigned = 3;
    count.signedToday = false;
    game.sandbox().messages().push(count);
    game.wait(0.5f);
    showBox<MsgBoxSignInfo>(game, "MsgBoxSignInfo/ButtonSignInItem");
}

/// The gift face, which a VIP sees alone. The flag goes back once the box is filled, so that later pictures show a
/// player as the sandbox signs one in.
void openFirstRechargeGift(JourneyTest& game) {
    HandlerRole& role = *HandlerRole::getInstance();
    const bool wasVip = role.isVip();
    role.setVip(true);
    MsgBoxFirstReserve::getInstance()->showModal();
    game.await("MsgBoxFirstReserve/m_PanelSP/m_BtnFirstCard");
    role.setVip(wasVip);
    game.wait(1);
}

/// A hub tab with one winner's line.
Gallery::Opener tabWithAWinner(ActivityHubRules::TAB_ID tab, std::string_view view) {
    return [tab, view](JourneyTest& game) {
        showHubTab(game, tab, view);
        MsgMoneyTreeBroadcast tree;
        tree.playerName = "Orla Vane";
        tree.coins = 250;
        game.sandbox().messages().push(tree);
        MsgDragonBroadcastPasv bag;
        bag.playerName = "Orla Vane";
        bag.prizeKind = 2;
        bag.prizeId = 101;
        game.sandbox().messages().push(bag);
        game.wait(1);
    };
}

} // namespace

void addQuestsSamples(Gallery& gallery) {
    gallery.add("ScreenActivity.moneytree", tabWithAWinner(ActivityHubRules::TAB_ID::TAB_CASH_COW, "m_PanelCashCow"));
    gallery.add("ScreenActivity.luckybag", tabWithAWinner(ActivityHubRules::TAB_ID::TAB_LUCKY_BAG, "PanelLuckyBag"));
    gallery.add("MsgBoxGetRandomEvent", announceSale);
    gallery.add("MsgBoxAchievement", openAchievements);
    gallery.add("MsgBoxSignInfo", openSignIn);
    gallery.add("MsgBoxGetAchievement", toastAchievement);
    gallery.add("MsgBoxFirstReserve.gift", openFirstRechargeGift);
}

} // namespace qf
