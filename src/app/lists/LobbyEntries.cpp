// Every way out of the lobby and its menus; LobbyEntry.h explains the fields. A row with a `screen` appears by itself
// once that screen exists, so a module need only add what it knows: its `badge`, `isOffered`, `caption` or `onEnter`.

#include "app/lists/Lists.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/ActivityRules.h"
#include "game/activity/model/GamebleConfig.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/HandlerFinancial.h"
#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/activity/model/SevenDayRules.h"
#include "game/activity/model/TraderRules.h"
#include "game/activity/view/MsgBoxConsumeRank.h"
#include "game/activity/view/MsgBoxEventPieceRank.h"
#include "game/activity/view/MsgBoxMoneyBox.h"
#include "game/activity/view/MsgBoxPelmora.h"
#include "game/activity/view/MsgBoxSignInfo.h"
#include "game/activity/view/MsgBoxTrader.h"
#include "game/activity/view/MsgboxDailyOff.h"
#include "game/activity/view/MsgboxMulReward.h"
#include "game/activity/view/MsgboxRechargeRebate.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/common/model/HandlerCommon.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/gods/view/GodsViews.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/lobby/view/LobbyEntry.h"
#include "game/lobby/view/MsgBoxEntertainYards.h"
#include "game/lobby/view/MsgBoxGamePush.h"
#include "game/lobby/view/MsgBoxInvite.h"
#include "game/lobby/view/MsgBoxMail.h"
#include "game/lobby/view/MsgBoxMapEntrance.h"
#include "game/lobby/view/ScreenLobby.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/mining/model/HandlerDigBomb.h"
#include "game/mining/model/HandlerOre.h"
#include "game/mining/view/MiningViews.h"
#include "game/monopoly/view/MonoPolyViews.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/quests/view/MsgBoxAchievement.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/MsgBoxCashInfo.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/model/HandlerRecharge.h"
#include "game/shop/view/MsgBoxFirstReserve.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/model/HandlerSocial.h"
#include "game/social/view/MsgBoxChat.h"
#include "game/tower/model/HandlerPveBuff.h"
#include "game/tower/model/HandlerTower.h"
#include "game/tower/view/MsgBoxEventPVEBuff.h"
#include "game/tower/view/TowerViews.h"
#include "game/war/model/HandlerWar.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Chat.h"

namespace qf {
namespace {

// Keeps the lambdas of the tower row short. The handler is looked up again on each call and
// dereferenced at once, so getInstance() has to return an object whenever the lobby evaluates the
// row.
HandlerTower& tower() {
    return *HandlerTower::getInstance();
}

// The same shorthand for the tournament, shared by its row and by tournamentBadge. The row's
// isOffered reads isEnable(), which openTournament in FunctionOpeners.cpp tests as well, so the
// button and its opener follow one condition.
HandlerChampion& champion() {
    return *HandlerChampion::getInstance();
}

/// The rewards to claim, and a badge for winnings of either kind.
int tournamentBadge() {
    // The two kinds of winnings are folded into one yes or no, so amounts never reach the badge.
    const bool hasWinnings = champion().getPendingBetReward() > 0 || champion().getPendingChampionBetReward() > 0;
    // With 3 awards to claim and both kinds of winnings pending the badge is 4, not 5; with no
    // awards and a single bet reward of 500 it is 1.
    return champion().getCanGetAwardCount(0) + (hasWinnings ? 1 : 0);
}

// Turns a box class into a plain function without arguments, which is the form that a row's `open`
// takes: `shows<MsgBoxMail>` is one such function. The template of the same name in
// FunctionOpeners.cpp takes a request and returns a bool; both sit in unnamed namespaces, so they
// do not collide.
template <class Box>
void shows() {
    // The instance is fetched when the button is used, not when the list is built, so listing the
    // rows creates no box.
    Box::getInstance()->showModal();
}

// Returns a question to be asked later, not its answer. The switch is read each time the row is
// evaluated, so a row follows a switch that changes after the list was built.
auto whileOn(Feature feature) {
    // Captured by value, because the parameter is gone by the time the row calls this.
    return [feature] { return isFeatureOn(feature); };
}

/// Materia that wait in the furnace to be collected.
int finishedSmelts() {
    // With the equipment feature off the badge is 0 and the handler is not asked at all. The
    // growth button shows this count, and its onEnter requests the smelt state anew.
    return isFeatureOn(Feature::Equip) ? HandlerEquipMateria::getInstance()->getEquipMaterSmeltFinishCount() : 0;
}

// The badge of a button that leads to further buttons, used for the portals and for the menu. The
// sum is taken each time the badge is read, so a change in a row below shows on the button above
// without any notification.
auto badgesAt(LobbyPlace place) {
    return [place] { return LobbyEntries::sumBadges(place); };
}

// Hides a button that would lead to an empty place. The uses form a chain: the menu's travel
// button asks about Travel, where the portals button asks about Portals. No row asks about its own
// place or one that leads back to it, and new rows should keep it so, or the question could go
// round in a circle.
auto whileAnyAt(LobbyPlace place) {
    // Asked late on purpose: while listLobbyEntries is still running, the rows that the answer
    // depends on are not complete.
    return [place] { return LobbyEntries::isAnyAvailable(place); };
}

/// The card pieces that can be exchanged, and the special piece while enough of it is held.
int countPieceExchanges() {
    // The special piece adds 1 at most, however much of it is held: 2 exchangeable pieces and the
    // special one give 3.
    return HandlerMall::getInstance()->getExchangeCount() +
           (HandlerActivity::getInstance()->isSpecialPieceExchangeable() ? 1 : 0);
}

// A hint, not a count: the badge is 1 when either recharge benefit is there and stays 1 when both
// are.
int countStoreHints() {
    const HandlerRecharge& store = *HandlerRecharge::getInstance();
    // The `||` binds tighter than the `?:`, so both benefits together form the condition.
    return store.hasFirstRechargeBenefit() || store.hasTotalRechargeBenefit() ? 1 : 0;
}

// Shorthand for the recharge rebate functions and some of the rows. Functions that declare a local
// variable of this name, such as openOnlineBox, hide it within their own body.
HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

// The rebate row has no onEnter, so its request is sent here, when the player opens the box. The
// box is shown right after the request, without a wait for the answer, and so has to cope with a
// rebate that is not yet known.
void openRechargeRebate() {
    activity().requestRechargeRebate();
    MsgboxRechargeRebate::getInstance()->showModal();
}

/// Until the button has asked, since nothing else does; then while its tiers run: an answer without any, or past its
/// end, hides the way in.
bool isRechargeRebateOffered() {
    const RECHARGE_REBATE_INFO_tag& rebate = activity().getRechargeRebate();
    // The order matters: isKnown is tested first, so the tiers and the end time count only once
    // there is an answer. Known without tiers gives false. Known with tiers and an endTime of 1000
    // gives true at server time 999 and false from 1000 on, as the comparison is strict.
    return !rebate.isKnown ||
           (!rebate.tiers.empty() && rebate.endTime > HandlerHeartbeat::getInstance()->getServerTime());
}

// The button depends on one activity type being open, not on whether there is something to claim;
// the claims only feed the badge.
bool isActivityButtonOffered() {
    return HandlerActivity::getInstance()->activityIsOpen(HandlerActivity::kLobbyButtonType);
}

// The count comes from the panel of the activity screen, not from a handler. While that screen
// does not exist there is nothing to ask, and the badge is 0.
int countActivityClaims() {
    auto* hub = ScreenMgr::getInstance()->getScreen<ScreenActivity>();
    return hub ? hub->panel().getCouldClaimCount() : 0;
}

/// In the hours of a slot of free energy the lobby asks for the slots again, and tells once that the gift is open.
void refreshTimedEnergy() {
    // Lives as long as the program and remembers the state at the previous visit. A return to the
    // lobby within the same slot finds it true, so the notice is not repeated.
    static bool wasRewardTime = false;
    auto* hub = ScreenMgr::getInstance()->getScreen<ScreenActivity>();
    // Without the activity screen this is false, which counts as being outside a slot: no request
    // goes out, and the memory is cleared below.
    const bool isRewardTime = hub && hub->panel().isTimeToGetWelfare();
    // Sent on every visit within a slot, unlike the notice, so that the slots shown stay current.
    if (isRewardTime)
        HandlerActivity::getInstance()->requestEnergyList();
    // Only the step from outside a slot to inside it passes. For visits outside, inside, inside,
    // outside, inside, the notice comes at the second and the fifth.
    if (isRewardTime && !wasRewardTime) {
        MsgMarqueeNotify notice;
        notice.kind = 0;
        notice.repeatCount = 1;
        notice.text = "NOTICE_GIFT_OPEN";
        HandlerCommon::getInstance()->addMsgMarqueeNotify(notice);
    }
    // Has to come after the test above; stored earlier, the old and the new state would be equal
    // and the notice would never be given. It is stored on every call, so that leaving a slot arms
    // the notice for the next one.
    wasRewardTime = isRewardTime;
}

// The enum value as a plain number, since the consume row compares it with the number that
// getConsumeAwardStatus() returns.
constexpr int32_t kConsumeClaimable = static_cast<int32_t>(ActivityRules::ConsumeAwardStatus::Claimable);

/// The festival's quests are asked for as its box opens, whichever tab the box then shows.
void openEventPieceRank() {
    // A different request from the one in the row's onEnter, which asks for the event's piece
    // information when the lobby is entered. This one is sent only when the player opens the box.
    HandlerActivity::getInstance()->requestFestivalMultiCfg();
    shows<MsgBoxEventPieceRank>();
}

/// A box that is due is taken; one that is not shows what it holds.
void openOnlineBox() {
    // The local name hides the activity() helper above within this function.
    HandlerActivity& activity = *HandlerActivity::getInstance();
    // The row's badge uses the same test, and onlineBoxCountdown turns empty at the same point, so
    // the three agree. At 0 left the badge is 1, there is no caption and a tap takes the box; at
    // 90 left the badge is 0, the countdown runs and a tap opens the preview.
    if (activity.getOnLineCurrEndTime() <= 0) {
        // The level sent is the one held now, read before the state is asked for anew, so it names
        // the box that the player saw as due.
        activity.requestGetOnlineAward(activity.getOnLineCurrLevel());
        // The answer to the take says nothing of the next box: its level and time come with the state, answered in
        // turn after the take.
        activity.requestOnlineAwardInfo();
        // Ends the tap here; going on would open the preview of a box that is just being taken.
        return;
    }
    // The box for rewards is shared by whoever shows it, so it is filled with this level's rewards
    // and title before it appears; the other way round it could show earlier contents.
    MsgboxMulReward& preview = *MsgboxMulReward::getInstance();
    preview.setupUi(GamebleConfig::getInstance()->getOnlineAwardCurrPreview(activity.getOnLineCurrLevel()),
                    tr("ONLINE_ARARD_PRE_TITEL"));
    preview.showModal();
}

// Supplies the caption of the online box. The time left is read on each call, so the text is as
// fresh as the last time the lobby asked for it. At zero or below the caption is empty and the
// badge takes over.
std::string onlineBoxCountdown() {
    const int32_t left = HandlerActivity::getInstance()->getOnLineCurrEndTime();
    return left > 0 ? TimeUtil::getTimeDurationStringHMS(left) : std::string();
}

/// Entering the lobby: the hub's badge and the timed events' faces need the server's latest.
void askForEvents() {
    // This request depends on the hour and is sent only within a slot, while the gift-box request
    // below goes out on every entry. Both hang on the onEnter of the activity button, so removing
    // that row would also stop the gift-box event from being asked for here.
    refreshTimedEnergy();
    // The lobby and the shops read the gift-box event's phase and its time left.
    HandlerGiftCoupon::requestGiftMainInfo();
}

// Badges are int, hence the cast from the container's size. Unfinished tasks do not count here;
// they drive the row's separate `beckons`, so the button can beckon with a badge of 0.
int countFinishedTasks() {
    return static_cast<int>(HandlerAssistant::getInstance()->getFinished().size());
}

// Unread mails and unclaimed rewards are simply added: 2 of the one and 3 of the other show 5.
// sendFirstRequests asks the same handler for the mail information before the lobby opens, and the
// row itself requests nothing on entry.
int countWaitingMail() {
    const HandlerGameMenu& mailbox = *HandlerGameMenu::getInstance();
    return mailbox.getUnreadMailCount() + mailbox.getUnclaimedRewardCount();
}

// Only the private channel counts, so talk in other channels never raises the badge. The cast is
// there because the channel is handed over as a number.
int countUnreadWhispers() {
    return HandlerChat::getInstance()->getNewMsgNum(static_cast<int32_t>(E_CHAT_CHANNEL::Private));
}

// Chat opens from the position of the lobby's panel, so it cannot use the shows template like the
// other boxes. If the lobby has no panel to give a position, the tap does nothing.
void showChatAtLobby() {
    // The position is dereferenced only inside this branch, where the optional is known to hold a
    // value.
    if (const std::optional<Vector3> lobby = ScreenLobby::findPanelPosition())
        MsgBoxChat::getInstance()->showByAction(*lobby);
}

// Unlike the invite button, which needs only the switch, this row also goes away once the profile
// counts as verified. The switch is tested first, so with the feature off the profile is not read.
// The answer is worked out on each call and needs no new list after the verification.
bool canEnterInviteCode() {
    return isFeatureOn(Feature::Invite) && !HandlerRole::getInstance()->getProfile().isInviteVerified;
}

} // namespace

// Designated initialisers must follow the order in which LobbyEntry declares its fields, so a new
// field in a row goes where the other rows have it; fields left out keep their defaults. An id is
// unique only within its place: m_BtnMap and m_BtnPortals stand in both Scene and Travel,
// m_BtnSetting in both Side and Menu. Code that looks for a row needs the place as well. The rows
// hold functions rather than values, so what they show can change without the list being built
// again.
std::vector<LobbyEntry> listLobbyEntries() {
    using enum LobbyPlace;
    using enum E_FUNCTION_ID;
    // clang-format off
    return {
        {.place = Scene, .id = "m_BtnMap", .labelKey = "LOBBY_CAMPAIGN", .icon = "icon_battle",
         .screen = ScreenId::Map, .function = Campaign},
        {.place = Scene, .id = "m_BtnUpgrade", .labelKey = "LOBBY_GROWTH",
         .screen = ScreenId::UpgradeMenu, .function = GrowthHub, .badge = finishedSmelts,
         .onEnter = [] { HandlerEquipMateria::getInstance()->requestEquipmentMaterialSmeltInfoReq(); }},
        {.place = Scene, .id = "m_BtnShop", .labelKey = "LOBBY_TEMPLE",
         .screen = ScreenId::BuyCardNHero, .function = DrawShop},
        {.place = Scene, .id = "m_BtnPvp", .labelKey = "LOBBY_ARENA",
         .screen = ScreenId::PvpMain, .function = PvpHub},
        {.place = Scene, .id = "m_BtnPortals", .labelKey = "LOBBY_PORTALS",
         .screen = ScreenId::SecretPortals, .function = SecretPortals,
         .isOffered = whileAnyAt(Portals), .badge = badgesAt(Portals)},
        {.place = Scene, .id = "m_BtnLegion", .labelKey = "LOBBY_GUILD",
         .screen = ScreenId::LegionPortal, .function = Guild, .isOffered = whileOn(Feature::Legion)},

        {.place = Bar, .id = "m_BtnDeck", .labelKey = "LOBBY_DECK", .icon = "icon_cards",
         .screen = ScreenId::Deck},
        {.place = Bar, .id = "m_BtnLibrary", .labelKey = "LOBBY_LIBRARY", .icon = "icon_book",
         .screen = ScreenId::CardsInfo},
        {.place = Bar, .id = "m_BtnCollection", .labelKey = "LOBBY_COLLECTION", .icon = "icon_rune",
         .screen = ScreenId::CardCollection,
         .open =
             [] {
                 // The collection is asked for on every opening, which is why the row brings its
                 // own `open` besides naming its screen.
                 HandlerActivity::getInstance()->requestCardCollection();
                 // The row's own `open` has to push the screen itself; the request alone would
                 // show nothing. The push does not wait for the answer.
                 ScreenMgr::getInstance()->pushScreen(ScreenId::CardCollection);
             }},
        {.place = Bar, .id = "m_BtnPiece", .labelKey = "LOBBY_PIECES", .icon = "icon_shard",
         .screen = ScreenId::CardPiece, .badge = countPieceExchanges},
        {.place = Bar, .id = "m_BtnAssistant", .labelKey = "LOBBY_ASSISTANT", .icon = "icon_quill",
         .screen = ScreenId::Assistant, .function = Assistant,
         .open = [] { ScreenMgr::getInstance()->pushScreen(ScreenId::Assistant); }, .badge = countFinishedTasks,
         .beckons = [] { return HandlerAssistant::getInstance()->getShowedUnFinishedNum() > 0; }},
        {.place = Bar, .id = "m_BtnMall", .labelKey = "LOBBY_STORE", .icon = "icon_shop",
         .screen = ScreenId::Mall, .badge = countStoreHints},
        {.place = Bar, .id = "m_BtnMenu", .labelKey = "LOBBY_MENU", .icon = "icon_bag",
         .screen = ScreenId::LobbyMenu, .badge = badgesAt(Menu)},

        {.place = Side, .id = "m_BtnMail", .labelKey = "LOBBY_MAIL", .icon = "icon_mail",
         .open = shows<MsgBoxMail>, .badge = countWaitingMail},
        {.place = Side, .id = "m_BtnFriend", .labelKey = "LOBBY_FRIENDS", .icon = "icon_friends",
         .screen = ScreenId::Social, .badge = [] { return HandlerSocial::getInstance()->hasNewApply() ? 1 : 0; }},
        {.place = Side, .id = "m_BtnChat", .labelKey = "LOBBY_CHAT", .icon = "icon_chat",
         .open = showChatAtLobby, .badge = countUnreadWhispers},
        {.place = Side, .id = "m_BtnSetting", .labelKey = "LOBBY_SETTINGS", .icon = "icon_gear",
         .screen = ScreenId::GameMenu},

        {.place = Events, .id = "m_BtnNews", .labelKey = "LOBBY_NEWS", .icon = "icon_scroll",
         .open = HandlerMisc::openWebActivity, .isOffered = whileOn(Feature::Notice)},
        {.place = Events, .id = "m_BtnActivity", .labelKey = "LOBBY_EVENTS", .icon = "icon_calendar",
         .screen = ScreenId::Activity, .function = ActivityHub, .isOffered = isActivityButtonOffered,
         .badge = countActivityClaims, .onEnter = askForEvents},
        {.place = Events, .id = "m_BtnSevenDay", .labelKey = "LOBBY_SEVEN_DAY", .icon = "icon_calendar",
         .screen = ScreenId::SevenDay, .isOffered = [] { return HandlerActivity::getInstance()->isSevenDayEnable(); },
         .badge = [] { return HandlerActivity::getInstance()->getCurrSevenDayClaimCount(SevenDayRules::kAllDaysToToday); },
         .onEnter = [] { HandlerActivity::getInstance()->requestSevenDayCfg(); }},
        {.place = Events, .id = "m_BtnFinancial", .labelKey = "LOBBY_FUND", .icon = "icon_coins",
         .open = [] { PanelActivityAll::open(ActivityHubRules::TAB_ID::TAB_FINANCIAL); },
         .isOffered = [] { return HandlerFinancial::getInstance()->isOpen(); },
         .badge = [] { return HandlerFinancial::getInstance()->getClaimEnableCount(); }},
        {.place = Events, .id = "m_BtnRebate", .labelKey = "LOBBY_RECHARGE_REBATE", .icon = "icon_gift",
         .open = openRechargeRebate, .isOffered = isRechargeRebateOffered,
         .badge = [] { return MsgboxRechargeRebate::countClaimable(activity().getRechargeRebate()); }},
        {.place = Events, .id = "m_BtnDailyOff", .labelKey = "LOBBY_DAILY_OFF", .icon = "icon_ticket",
         .open = shows<MsgboxDailyOff>, .isOffered = &MsgboxDailyOff::stillOnOffer,
         .onEnter = [] { activity().requestDailyOff(); }},
        {.place = Events, .id = "m_BtnOnlineBox", .labelKey = "LOBBY_ONLINE_BOX", .icon = "icon_hourglass",
         .open = openOnlineBox, .isOffered = [] { return HandlerActivity::getInstance()->isOnlineAwardEnable(); },
         .badge = [] { return HandlerActivity::getInstance()->getOnLineCurrEndTime() <= 0 ? 1 : 0; },
         .caption = onlineBoxCountdown,
         .onEnter = [] { HandlerActivity::getInstance()->requestOnlineAwardInfo(); }},
        {.place = Events, .id = "m_BtnConsume", .labelKey = "LOBBY_CONSUME_RANK", .icon = "icon_rank",
         .open = shows<MsgBoxConsumeRank>,
         .isOffered = [] { return HandlerActivity::getInstance()->isConsumeEnable(); },
         .badge = [] { return HandlerActivity::getInstance()->getConsumeAwardStatus() == kConsumeClaimable ? 1 : 0; },
         .onEnter = [] { HandlerActivity::getInstance()->requestConsumeSummary(); }},
        {.place = Events, .id = "m_BtnEventPiece", .labelKey = "LOBBY_EVENT_PIECE_RANK", .icon = "icon_trophy",
         .open = openEventPieceRank,
         .isOffered = [] { return HandlerActivity::getInstance()->isEventPieceRankOpen(); },
         .onEnter = [] { HandlerActivity::getInstance()->requestEventPieceInfo(); }, .asksThroughBreak = true},
        {.place = Events, .id = "m_BtnPelmora", .labelKey = "LOBBY_PELMORA", .icon = "icon_ticket",
         .open = shows<MsgBoxPelmora>, .isOffered = MsgBoxPelmora::isOffered},
        {.place = Events, .id = "m_BtnTrader", .labelKey = "LOBBY_TRADER", .icon = "bs_mysterious_shop_01",
         .currentIcon = [] { return TraderRules::lobbyPicture(HandlerActivity::getInstance()->getTrader().stage); },
         .open = shows<MsgBoxTrader>, .isOffered = [] { return HandlerActivity::getInstance()->isTraderEnable(); },
         .onEnter = [] { HandlerActivity::getInstance()->requestTraderCfg(); }},
        {.place = Events, .id = "m_BtnMoneyBox", .labelKey = "LOBBY_MONEY_BOX", .icon = "icon_chest",
         .open = shows<MsgBoxMoneyBox>, .isOffered = [] { return HandlerActivity::getInstance()->isMoneyBoxEnable(); },
         .onEnter = [] { HandlerActivity::getInstance()->requestMoneyBoxCfg(); }},
        {.place = Events, .id = "m_BtnSignIn", .labelKey = "LOBBY_SIGN_IN", .icon = "icon_calendar",
         .open = shows<MsgBoxSignInfo>, .badge = [] { return MsgBoxSignInfo::couldSignInToday() ? 1 : 0; }},
        {.place = Events, .id = "m_BtnFirstReserve", .labelKey = "LOBBY_FIRST_RESERVE", .icon = "icon_gem",
         .open = shows<MsgBoxFirstReserve>},
        {.place = Events, .id = "m_BtnPveBuff", .labelKey = "LOBBY_PVE_BUFF", .icon = "icon_potion",
         .currentIcon = [] { return HandlerPveBuff::getInstance()->getPveBuffIsExist() ? "icon_potion_green" : ""; },
         .open = &MsgBoxEventPVEBuff::open, .isOffered = &HandlerPveBuff::isEnabled},
        {.place = Events, .id = "m_BtnTower", .labelKey = "LOBBY_TOWER", .icon = "icon_tower", .screen = ScreenId::Tower,
         .open = &openTower, .isOffered = [] { return tower().isTowerEnable() || isTowerAnnounced(); },
         .badge = [] { return tower().getRankAwardStatus() == HandlerTower::AWARD_STATUS::Claimable ? 1 : 0; },
         .caption = &towerCaption,
         .onEnter = [] { tower().requestTower(); }},
        {.place = Events, .id = "m_BtnTournament", .labelKey = "LOBBY_TOURNAMENT", .icon = "icon_trophy",
         .screen = ScreenId::Champion, .function = Tournament, .isOffered = [] { return champion().isEnable(); },
         .badge = &tournamentBadge, .onEnter = [] { champion().requestChampion(); }},
        {.place = Events, .id = "m_BtnWar", .labelKey = "LOBBY_WAR", .icon = "icon_banner", .screen = ScreenId::WarHall,
         .function = FactionWar, .isOffered = [] { return HandlerWar::getInstance()->isOpen(); },
         .badge = [] { return HandlerWar::getInstance()->getRewardsStateCount(); }},
        {.place = Events, .id = "m_BtnDigBomb", .labelKey = "LOBBY_DIG_BOMB", .icon = "icon_chest",
         .screen = ScreenId::DigBombMain, .function = DigBomb,
         .isOffered = [] { return HandlerDigBomb::getInstance()->isOpen(); },
         .badge = [] { return HandlerDigBomb::getInstance()->GetRewardStatus() == HandlerDigBomb::Claimable ? 1 : 0; },
         .caption = &digBombCaption,
         .onEnter = [] { HandlerDigBomb::getInstance()->requestBombRankInfo(); }},
        {.place = Events, .id = "m_BtnMonopoly", .labelKey = "LOBBY_MONOPOLY", .icon = "icon_map",
         .screen = ScreenId::MonoPolyLobby, .function = Monopoly, .isOffered = &isMonoPolyOffered,
         .badge = &monoPolyBadge, .caption = &monoPolyCaption,
         .onEnter = [] { HandlerActivity::getInstance()->requestMonoPolySummary(); }},

        {.place = Menu, .id = "m_BtnTravel", .labelKey = "LOBBY_TRAVEL", .icon = "icon_map",
         .open = shows<MsgBoxMapEntrance>, .isOffered = whileAnyAt(Travel)},
        {.place = Menu, .id = "m_BtnSell", .labelKey = "LOBBY_SELL", .icon = "icon_coins",
         .screen = ScreenId::Sell},
        {.place = Menu, .id = "m_BtnShopOverview", .labelKey = "LOBBY_SHOPS", .icon = "icon_shop",
         .screen = ScreenId::ShopOverView, .function = ShopOverview},
        {.place = Menu, .id = "m_BtnAchievement", .labelKey = "LOBBY_ACHIEVEMENTS", .icon = "icon_trophy",
         .open = shows<MsgBoxAchievement>, .badge = &MsgBoxAchievement::countClaimable},
        {.place = Menu, .id = "m_BtnInvite", .labelKey = "LOBBY_INVITE", .icon = "icon_friends",
         .open = shows<MsgBoxInvite>, .isOffered = whileOn(Feature::Invite)},
        {.place = Menu, .id = "m_BtnInviteCode", .labelKey = "LOBBY_INVITE_CODE", .icon = "icon_ticket",
         .function = LobbyMenuEntry, .open = shows<MsgBoxEntertainYards>, .isOffered = canEnterInviteCode},
        {.place = Menu, .id = "m_BtnCash", .labelKey = "CASH_INFO_ENTRY", .icon = "icon_gem",
         .open = shows<MsgBoxCashInfo>},
        {.place = Menu, .id = "m_BtnGamePush", .labelKey = "LOBBY_MORE_GAMES", .icon = "icon_gift",
         .open = shows<MsgBoxGamePush>, .isOffered = whileOn(Feature::GamePush)},
        {.place = Menu, .id = "m_BtnFanPage", .labelKey = "LOBBY_FAN_PAGE", .icon = "icon_heart",
         .open = HandlerMisc::openWebPageFbFansWall},
        {.place = Menu, .id = "m_BtnSetting", .labelKey = "LOBBY_SETTINGS", .icon = "icon_gear",
         .screen = ScreenId::GameMenu},

        {.place = Portals, .id = "m_BtnSkyGate", .labelKey = "LOBBY_SKY_GATE", .icon = "icon_tower",
         .screen = ScreenId::SkyGate, .function = SkyGate},
        {.place = Portals, .id = "m_BtnCrusade", .labelKey = "LOBBY_CRUSADE", .icon = "icon_banner",
         .screen = ScreenId::Crusade, .function = Crusade, .isOffered = whileOn(Feature::Crusade)},
        {.place = Portals, .id = "m_BtnDungeon", .labelKey = "LOBBY_DUNGEON", .icon = "icon_skull",
         .screen = ScreenId::Dungeon, .function = RaceDungeon},
        {.place = Portals, .id = "m_BtnOre", .labelKey = "LOBBY_MINE", .icon = "icon_crystal",
         .screen = ScreenId::OreEnter, .function = Mine, .isOffered = whileOn(Feature::Ore), .caption = &mineCaption,
         .onEnter = [] { HandlerOre::getInstance()->requestDoubleScoreTime(); }},
        {.place = Portals, .id = "m_BtnMagicBook", .labelKey = "LOBBY_MAGIC_BOOK", .icon = "icon_book",
         .screen = ScreenId::MagicBook, .function = MagicBook, .isOffered = whileOn(Feature::MagicBook)},
        {.place = Portals, .id = "m_BtnPvpGods", .labelKey = "LOBBY_GOD_RUINS", .icon = "icon_orb",
         .function = GodRuins, .open = openGodRuins, .isOffered = whileOn(Feature::PvpGods)},

        {.place = Travel, .id = "m_BtnMap", .labelKey = "LOBBY_CAMPAIGN", .icon = "icon_battle",
         .screen = ScreenId::Map, .function = Campaign},
        {.place = Travel, .id = "m_BtnPortals", .labelKey = "LOBBY_PORTALS", .icon = "icon_orb",
         .screen = ScreenId::SecretPortals, .function = SecretPortals, .isOffered = whileAnyAt(Portals)},
    };
    // clang-format on
}

} // namespace qf
