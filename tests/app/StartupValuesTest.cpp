/*
 * Pins down values that other things depend on without the compiler noticing: setting keys,
 * addresses, event texts, action ids, styles and pool sizes. The first tests put constants in
 * tables of Name and compare each with a literal written out here. The later ones run code: they
 * move windows in and out of shared pools, ask a view for its scenes, and switch between two
 * players to see which stored settings each one finds. Tests that build windows create a GlStub
 * first, and the shared pools are emptied before they are counted.
 */
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/PanelCashCow.h"
#include "game/activity/view/PanelLuckyBag.h"
#include "game/combat/model/CombatData.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/BattleField.h"
#include "game/combat/view/CombatSpeed.h"
#include "game/common/model/GameResMgr.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/deck/view/PanelDeckEvent.h"
#include "game/dungeon/view/PanelCrusadeAdversary.h"
#include "game/gem/model/GemFilters.h"
#include "game/gem/model/HandlerGemEvent.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "game/legionwar/model/HandlerLegionEvent.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/lobby/model/HandlerPushService.h"
#include "game/lobby/model/OutsidePages.h"
#include "game/lobby/model/PlayerSettings.h"
#include "game/login/model/AccountMgr.h"
#include "game/login/view/LoadServerListATL.h"
#include "game/mining/model/HandlerOre.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/PanelRechargeItem.h"
#include "game/shop/view/PanelVIPMallItem.h"
#include "game/social/model/HandlerSocial.h"
#include "game/tower/view/MsgBoxSkyGateExchange.h"
#include "game/tower/view/PanelSkyGate.h"
#include "gui/controls/TabBar.h"
#include "loader/FileLoaderMgr.h"
#include "platform/edition/Config.h"
#include "platform/edition/Endpoints.h"
#include "platform/gl/GlStub.h"
#include "platform/settings/Cache.h"
#include "protocol/messages/Player.h"
#include "tests/support/Deliver.h"
#include "tests/support/Matchers.h"

#include <string_view>

namespace qf {
namespace {

// One row of a table: member is the constant's name as the code spells it and is only printed on
// failure, text is its value now, expected the value it has to have. The views own no text, so
// what they point at must outlive the row.
struct Name {
    std::string_view member;
    std::string_view text;
    std::string_view expected;
};

// What the device stored under a key before an update must be found under it after: a key that changes its text,
// even to mend a misspelling, forgets the player's choices and accounts.
TEST(StoredNames, SettingsKeepTheKeysThatDevicesHoldThemUnder) {
    // A #0 is a slot filled in when the key is used: LEGION_NEWWAR_REPORT_STATE#0 becomes
    // LEGION_NEWWAR_REPORT_STATE71 for player 71. Some patterns have an underscore before the slot
    // and some have none; both forms are part of the stored key. SoundMgr and HandlerCombat repeat
    // texts of PlayerSettings, so both sides reach the same setting, and changing one alone would
    // split it in two. BIND_ANDRDOI_ID is spelled unlike its constant and has to stay so.
    const Name keys[]{
        {"Config::LAUNCH_LICENSE", Config::LAUNCH_LICENSE, "LAUNCH_LICENSE"},
        {"Config::LAUNCH_PROVISION", Config::LAUNCH_PROVISION, "LAUNCH_PROVISION_1.0"},
        {"Config::LAST_CHOOSED_LANGUAGE", Config::LAST_CHOOSED_LANGUAGE, "LAST_CHOOSED_LANGUAGE"},
        {"PlatformLogUtil::LOG_ID_KEY", PlatformLogUtil::LOG_ID_KEY, "LOG_ID_KEY"},
        {"PanelCashCow::LAST_CASHCOW_WINNER_INFO", PanelCashCow::LAST_CASHCOW_WINNER_INFO, "LAST_CASHCOW_WINNER_INFO"},
        {"PanelLuckyBag::LAST_LUNCKY_BAG_INFO", PanelLuckyBag::LAST_LUNCKY_BAG_INFO, "LAST_LUNCKY_BAG_INFO"},
        {"CombatSpeed::SPEED_UP_KEY", CombatSpeed::SPEED_UP_KEY, "SPEED_UP_KEY_#0"},
        {"CombatData::NEXT_COMBAT_SEQUEUE_INDEX", CombatData::NEXT_COMBAT_SEQUEUE_INDEX, "NEXT_COMBAT_SEQUEUE_INDEX"},
        {"AccountMgr::LAST_LOGIN_PLATFORM", AccountMgr::LAST_LOGIN_PLATFORM, "LAST_LOGIN_PLATFORM"},
        {"AccountMgr::LAST_LOGIN_TIME", AccountMgr::LAST_LOGIN_TIME, "LAST_LOGIN_TIME"},
        {"AccountMgr::LAST_LOGIN_ACCESS_TOKEN", AccountMgr::LAST_LOGIN_ACCESS_TOKEN, "LAST_LOGIN_ACCESS_TOKEN"},
        {"AccountMgr::LAST_LOGIN_ULVO_ID", AccountMgr::LAST_LOGIN_ULVO_ID, "LAST_LOGIN_ULVO_ID"},
        {"AccountMgr::LAST_LOGIN_NAME", AccountMgr::LAST_LOGIN_NAME, "LAST_LOGIN_NAME"},
        {"AccountMgr::LAST_LOGIN_PIC_URL", AccountMgr::LAST_LOGIN_PIC_URL, "LAST_LOGIN_PIC_URL"},
        {"AccountMgr::LAST_LOGIN_ACCOUNT", AccountMgr::LAST_LOGIN_ACCOUNT, "LAST_LOGIN_ACCOUNT"},
        {"AccountMgr::LAST_LOGIN_GAME_CENTER_ID", AccountMgr::LAST_LOGIN_GAME_CENTER_ID, "LAST_LOGIN_GAME_CENTER_ID"},
        {"AccountMgr::LAST_LOGIN_BINDED", AccountMgr::LAST_LOGIN_BINDED, "LAST_LOGIN_BINDED"},
        {"AccountMgr::GUEST_ULVO_ID", AccountMgr::GUEST_ULVO_ID, "GUEST_ULVO_ID"},
        {"AccountMgr::BIND_GAME_CENTER_ID", AccountMgr::BIND_GAME_CENTER_ID, "BIND_GAME_CENTER_ID"},
        {"AccountMgr::BIND_DEVICE_ID", AccountMgr::BIND_DEVICE_ID, "BIND_DEVICE_ID"},
        {"AccountMgr::BIND_ANDROID_ID", AccountMgr::BIND_ANDROID_ID, "BIND_ANDRDOI_ID"},
        {"AccountMgr::BIND_AD_ID", AccountMgr::BIND_AD_ID, "BIND_AD_ID"},
        {"PlayerSettings::SOUND_STATE", PlayerSettings::SOUND_STATE, "SOUND_STATE"},
        {"SoundMgr::kMusicSetting", SoundMgr::kMusicSetting, "SOUND_STATE"},
        {"PlayerSettings::SOUND_EFFECT_STATE", PlayerSettings::SOUND_EFFECT_STATE, "SOUND_EFFECT_STATE"},
        {"SoundMgr::kEffectsSetting", SoundMgr::kEffectsSetting, "SOUND_EFFECT_STATE"},
        {"PlayerSettings::AUTO_COMBAT_STATE", PlayerSettings::AUTO_COMBAT_STATE, "AUTO_COMBAT_STATE"},
        {"HandlerCombat::AUTO_COMBAT_STATE", HandlerCombat::AUTO_COMBAT_STATE, "AUTO_COMBAT_STATE"},
        {"PlayerSettings::CHARGE_WARN_STATE", PlayerSettings::CHARGE_WARN_STATE, "CHARGE_WARN_STATE"},
        {"PlayerSettings::LOCAL_LANGUAGE", PlayerSettings::LOCAL_LANGUAGE, "LOCAL_LANGUAGE"},
        {"PlayerSettings::PVEBUFF_CHARGE_WARN_STATE", PlayerSettings::PVEBUFF_CHARGE_WARN_STATE,
         "PVEBUFF_CHARGE_WARN_STATE"},
        {"PlayerSettings::PVEGODS_SETWIND_JUMP_STATE", PlayerSettings::PVEGODS_SETWIND_JUMP_STATE,
         "PVEGODS_SETWIND_JUMP_STATE_#0"},
        {"PlayerSettings::PVEGODS_DEF_HINT_STATE", PlayerSettings::PVEGODS_DEF_HINT_STATE, "PVEGODS_DEF_HINT_STATE#0"},
        {"PlayerSettings::EQUIP_MATER_POOL_STATE", PlayerSettings::EQUIP_MATER_POOL_STATE, "EQUIP_MATER_POOL_STATE#0"},
        {"PlayerSettings::LEGION_NEWWAR_REPORT_STATE", PlayerSettings::LEGION_NEWWAR_REPORT_STATE,
         "LEGION_NEWWAR_REPORT_STATE#0"},
        {"PlayerSettings::DIG_BOMB_REPORT_STATE", PlayerSettings::DIG_BOMB_REPORT_STATE, "DIG_BOMB_REPORT_STATE#0"},
        {"GemFilters::kKey", GemFilters::kKey, "GEM_FILTER_STATE_#0"},
        {"HandlerPushService::KEY_NOTIFICATION_ID", HandlerPushService::KEY_NOTIFICATION_ID, "KEY_NOTIFICATION_ID_#0"},
        {"LoadServerListATL::SERVER_INFO_CACHE_KEY", LoadServerListATL::SERVER_INFO_CACHE_KEY, "SERVER_INFO_CACHE_KEY"},
    };
    // EXPECT rather than ASSERT lets the loop go on, so one run names each key that has changed.
    for (const Name& key : keys)
        EXPECT_EQ(key.text, key.expected) << key.member;
}

// The host opens these views, and layouts, screens and files name these entries, by their texts.
TEST(StoredNames, WhatTheHostLayoutsAndFilesNameKeepsItsText) {
    // A mismatch here would show only at run time, since the other side holds the text itself and
    // no compiler checks it against these constants.
    const Name names[]{
        {"OutsidePages::GOOGLE_PLAY_RATING_URL", OutsidePages::GOOGLE_PLAY_RATING_URL, "market://details?id=#0"},
        {"OutsidePages::FREECASH_TAPJOY_URL", OutsidePages::FREECASH_TAPJOY_URL, "native://tapjoy"},
        {"OutsidePages::FREECASH_SPONSORPAY_URL", OutsidePages::FREECASH_SPONSORPAY_URL, "native://sponsorpay"},
        {"OutsidePages::FREECASH_TAPCASH_URL", OutsidePages::FREECASH_TAPCASH_URL, "native://tapcash"},
        {"OutsidePages::FREECASH_ZUCKS_URL", OutsidePages::FREECASH_ZUCKS_URL, "native://zucks"},
        {"OutsidePages::LOBI_URL", OutsidePages::LOBI_URL, "native://lobi"},
        {"Endpoints::ULVOCRM_URL", Endpoints::ULVOCRM_URL, "native://bug"},
        {"Endpoints::ULVOCRM_LOGIN_URL", Endpoints::ULVOCRM_LOGIN_URL, "native://ulvocrm_lc_login"},
        {"Endpoints::ULVOCRM_PURCHASE_URL", Endpoints::ULVOCRM_PURCHASE_URL, "native://ulvocrm_lc_purchase"},
        {"BattleField::MOVING_OFFSET_Z_KEY", BattleField::MOVING_OFFSET_Z_KEY, "moving_offset_z"},
        {"HandlerGemEvent::GEM_BACKPACK_RESET_FLITER", HandlerGemEvent::GEM_BACKPACK_RESET_FLITER,
         "GEM_BACKPACK_RESET_FLITER"},
        {"HandlerGemEvent::GEM_DRAW_MONEYTYPE", HandlerGemEvent::GEM_DRAW_MONEYTYPE, "GEM_DRAW_MONEYTYPE"},
        {"FileLoaderMgr::DOWNLOAD_FILE_CACHE", FileLoaderMgr::DOWNLOAD_FILE_CACHE, "DownloadFileCache.xml"},
        {"GameResMgr::REMOTE_PACKAGE_LIST", GameResMgr::REMOTE_PACKAGE_LIST, "remote_package.xml"},
    };
    for (const Name& name : names)
        EXPECT_EQ(name.text, name.expected) << name.member;
}

// Events whose texts are not their members' names. A listener that tells events apart by their texts, as several
// boxes do, relies on each of these.
TEST(StoredNames, EventsRaisedUnderAnotherTextThanTheirNameKeepIt) {
    // A member may be renamed as long as its text stays; mending the text to fit the name is what
    // breaks listeners. PanelVIPMallItemEvent and PanelRechargeItemEvent both have the text
    // ITEM_CLICK, so a listener that gets events from both cannot tell them apart by text alone.
    const Name events[]{
        {"HandlerActivityEvent::CARDPIECE_UPDATE_EXCHANGABLE", HandlerActivityEvent::CARDPIECE_UPDATE_EXCHANGABLE.text,
         "CARD_PIECE_UPDATE_EXCHANGABLE"},
        {"HandlerActivityEvent::CARDPIECE_EXCHANG_RESULT", HandlerActivityEvent::CARDPIECE_EXCHANG_RESULT.text,
         "CARDPIECE_EXCHANGABLE_RESULT"},
        {"HandlerActivityEvent::SPECIALPIECE_UPDATE", HandlerActivityEvent::SPECIALPIECE_UPDATE.text,
         "CARD_PIECE_INFO_UPDATE"},
        {"HandlerActivityEvent::MONOPOLY_SHOP_UPDATE", HandlerActivityEvent::MONOPOLY_SHOP_UPDATE.text,
         "MONOPOLY_SHOP_USE"},
        {"TabBarEvent::TAB_CHANGED", TabBarEvent::TAB_CHANGED.text, "TAB_CHNAGED"},
        {"HandlerMallEvent::HERO_ADVERTISE_INFO", HandlerMallEvent::HERO_ADVERTISE_INFO.text, "HERO_ADVERTISE_CD_INFO"},
        {"PanelVIPMallItemEvent::ITEM_CLICKED", PanelVIPMallItemEvent::ITEM_CLICKED.text, "ITEM_CLICK"},
        {"PanelRechargeItemEvent::ITEM_CLICKED", PanelRechargeItemEvent::ITEM_CLICKED.text, "ITEM_CLICK"},
        {"HandlerGameMenuEvent::HEAD_FACE_CHANGE", HandlerGameMenuEvent::HEAD_FACE_CHANGE.text, "HEAD_FACE_SET"},
        {"PanelSkyGateBuffEvent::BTN_CLICK", PanelSkyGateBuffEvent::BTN_CLICK.text, "BTN_CLICKED"},
        {"HandlerSocialEvent::FRIEND_DELETE_APPLY", HandlerSocialEvent::FRIEND_DELETE_APPLY.text, "FRIEND_DEL_APPLY"},
        {"HandlerSocialEvent::FRIEND_APPLY_FOR_FRIEND", HandlerSocialEvent::FRIEND_APPLY_FOR_FRIEND.text,
         "FRIEND_APPLY_FOR"},
        {"HandlerPvpGodsEvent::PVP_GODS_USER_INFO", HandlerPvpGodsEvent::PVP_GODS_USER_INFO.text, "PVP_GODS_MAIN"},
        {"HandlerPvpGodsEvent::PVP_GODS_SET_RESOUR", HandlerPvpGodsEvent::PVP_GODS_SET_RESOUR.text, "PVP_GODS_SET_RES"},
        {"HandlerPvpGodsEvent::PVP_GODS_SET_SPEED_TIMES", HandlerPvpGodsEvent::PVP_GODS_SET_SPEED_TIMES.text,
         "PVP_GODS_SET_PROTE_TIMES"},
        {"PanelDeckEvent::SHOW_VIEW_ARTIFACT", PanelDeckEvent::SHOW_VIEW_ARTIFACT.text, "SHOW_VIEW_ARTIFACE"},
        {"HandlerOreEvent::ORE_ADD_CHANGE", HandlerOreEvent::ORE_ADD_CHANGE.text, "ORE_ORE_CHANAGE"},
        {"HandlerOreEvent::ORE_TIME_CHANGE", HandlerOreEvent::ORE_TIME_CHANGE.text, "ORE_DOUBLE_TIME"},
        {"HandlerLegionEvent::CREATE_LEGION_RESULT", HandlerLegionEvent::CREATE_LEGION_RESULT.text,
         "LEGION_CREATE_RESULT"},
        {"HandlerLegionEvent::SENT_LEGION_APPLICATION", HandlerLegionEvent::SENT_LEGION_APPLICATION.text,
         "SEND_LEGION_APPLICATION_RESULT"},
        {"HandlerLegionEvent::LEGION_NEWWAR_SIGNUP", HandlerLegionEvent::LEGION_NEWWAR_SIGNUP.text,
         "LEGION_NEWWAR_SIGNUP_APPLY"},
    };
    for (const Name& event : events)
        EXPECT_EQ(event.text, event.expected) << event.member;
}

// A troop's deck fetched to be edited and one fetched only to be viewed are told under texts of their own: were they
// one, a deck opened for viewing would open the editor as well.
TEST(StoredNames, ATroopsDeckIsToldApartForEditingAndViewing) {
    // Only the difference is checked, so either text may change as long as the two do not meet.
    EXPECT_NE(HandlerLegionEvent::LEGION_NEWWAR_CARDGROUP_EDIT.text,
              HandlerLegionEvent::LEGION_NEWWAR_CARDGROUP_VIEW.text);
}

// The questions of timelines and the crusade's fights take their windows from pools that keep two idle ones; a third
// given back is destroyed, so that a burst of questions leaves no pile of hidden boxes behind.
template <class Window>
void expectTwoKept(WndPool<Window>& pool) {
    // The pool outlives a single test, so windows left idle by an earlier one would spoil the
    // counts.
    pool.clear();
    EXPECT_TRUE(pool.checkIn(std::make_unique<Window>()));
    EXPECT_TRUE(pool.checkIn(std::make_unique<Window>()));
    // With two idle already, checkIn answers false and keeps nothing, so the size stays at 2.
    EXPECT_FALSE(pool.checkIn(std::make_unique<Window>()));
    EXPECT_EQ(pool.size(), 2U);
    // size() counts idle windows only, so taking one brings it from 2 to 1. The window taken out
    // belongs to the returned pointer and dies at the end of this statement.
    EXPECT_NE(pool.checkOut(), nullptr);
    EXPECT_EQ(pool.size(), 1U);
    pool.clear();
}

// The window given back last is the next one taken, and only with none idle is one built from the layout.
TEST(StartupPools, TheCrusadeTakesTheAdversaryGivenBackLastAndItsEndDropsTheIdleOnes) {
    // Declared before the windows so that it is destroyed after them.
    GlStub gl;
    WndPool<PanelCrusadeAdversary>& pool = PanelCrusadeAdversary::getPool();
    pool.clear();
    auto first = std::make_unique<PanelCrusadeAdversary>();
    auto second = std::make_unique<PanelCrusadeAdversary>();
    // Taken before the move, which leaves second null. It is compared as an address and not
    // dereferenced.
    const PanelCrusadeAdversary* givenBackLast = second.get();
    pool.checkIn(std::move(first));
    pool.checkIn(std::move(second));
    // The window taken out dies with this statement, and the first one is still idle, so
    // terminate() has one window to drop.
    EXPECT_EQ(pool.checkOut().get(), givenBackLast);
    PanelCrusadeAdversary::terminate();
    EXPECT_EQ(pool.size(), 0U);
}

// The sky gate's view moves to its three scenes by these actions, and to none past them; a gem's star count picks
// the style of its name in a shared link.
TEST(StartupTables, TheSkyGateScenesAndTheGemLinkStylesFollowTheirCounts) {
    GlStub gl;
    const PanelSkyGate gate;
    // The numbers in the names do not follow the scenes: scene 1 uses tianguan5 and scene 2
    // tianguan4. The empty fourth entry is for index 3, one past the last scene, so the loop
    // covers that edge as well.
    const std::string_view scenes[]{"animation_tianguan1", "animation_tianguan5", "animation_tianguan4", ""};
    for (int scene = 0; scene < static_cast<int>(std::size(scenes)); ++scene)
        EXPECT_EQ(gate.getSceneActionId(scene), scenes[scene]) << "scene " << scene;
    // A negative index must give the same empty answer as one past the end.
    EXPECT_EQ(gate.getSceneActionId(-1), "");

    // Star counts begin at 1 and the array at 0, so star 1 is checked against cs_White and star 5
    // against cs_yellowTxt.
    const std::string_view styles[]{"cs_White", "cs_GreenTxt", "cs_BlueTxt", "cs_PurpleTxt", "cs_yellowTxt"};
    for (int star = 1; star <= static_cast<int>(std::size(styles)); ++star)
        EXPECT_EQ(MsgBoxGemInfo::getLinkColor(star), styles[star - 1]) << star << " stars";
}

// Two players on one device keep their own choices, and the stronghold war's report state and the dig rooms' are kept
// under keys of their own, so that writing one leaves the other.
TEST(PlayerKeys, EachPlayerKeepsHisOwnChoicesAndTheTwoReportStatesStayApart) {
    constexpr int64_t kFirstPlayer = 71;
    constexpr int64_t kSecondPlayer = 72;
    Cache::open({});
    // The message manager comes up before the role handler, since become() works through a
    // message; they are taken down in the reverse order.
    IMsgMgr::getInstance()->initialize();
    HandlerRole::getInstance()->initialize();
    // Makes playerId the current player by delivering a player info message as if it had arrived.
    // The settings read or written afterwards use keys built from that id.
    const auto become = [](int64_t playerId) {
        MsgPlayerInfo info;
        info.playerId = playerId;
        deliverMessage(info);
    };

    become(kFirstPlayer);
    // The setting is true until it is changed, as the second player shows below, so only false can
    // prove that a choice was stored.
    PlayerSettings::setPveGodsSetJumpWin(false);
    // The two numbers are stored joined by an underscore: 3 and 1800000000 become 3_1800000000.
    PlayerSettings::setLegionNewWarReportState(3, 1'800'000'000);
    // Read before the dig state is written: had both shared one key, this would find the war's
    // text.
    EXPECT_EQ(PlayerSettings::getDigBombReportState(), "");
    PlayerSettings::setDigBombReportState(5, 6);
    // Read after the dig state is written, so it catches an overwrite in the other direction.
    EXPECT_EQ(PlayerSettings::getLegionNewWarReportState(), "3_1800000000");
    // Reads the raw key, so the test also fails if the getter and the setter moved to another key
    // together.
    EXPECT_EQ(Cache::getString("LEGION_NEWWAR_REPORT_STATE71"), "3_1800000000");

    become(kSecondPlayer);
    // Nothing was written for player 72, so the defaults come back: true here and empty texts
    // below.
    EXPECT_TRUE(PlayerSettings::getPveGodsSetJumpWin());
    EXPECT_EQ(PlayerSettings::getLegionNewWarReportState(), "");
    EXPECT_EQ(PlayerSettings::getDigBombReportState(), "");

    become(kFirstPlayer);
    // Player 71's choices are still there after the switch, so changing player neither clears nor
    // rewrites them.
    EXPECT_FALSE(PlayerSettings::getPveGodsSetJumpWin());
    EXPECT_EQ(PlayerSettings::getDigBombReportState(), "5_6");

    HandlerRole::getInstance()->terminate();
    IMsgMgr::getInstance()->terminate();
}

// Each pool is emptied before and after its check, so the three calls do not depend on their order
// or on the tests before.
TEST(StartupPools, TheCommonBoxesAndTheCrusadeAdversaryKeepTwoIdleWindows) {
    GlStub gl;
    expectTwoKept(MsgBoxCommon::getPool());
    expectTwoKept(MsgBoxCommonLarge::getPool());
    expectTwoKept(PanelCrusadeAdversary::getPool());
}

} // namespace
} // namespace qf
