#include "game/legion/model/HandlerLegion.h"
#include "game/legion/view/MsgBoxLegionApp.h"
#include "game/legion/view/MsgBoxLegionCreate.h"
#include "game/legion/view/MsgBoxLegionEdit.h"
#include "game/legion/view/MsgBoxLegionFlag.h"
#include "game/legion/view/MsgBoxLegionMemberInfo.h"
#include "game/legion/view/MsgBoxLegionRecruit.h"
#include "game/legion/view/PanelLegionMgr.h"
#include "game/legion/view/PanelLegionWar.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Legion.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

constexpr int64_t kMorwen = 5101;
constexpr int32_t kMember = 1;
constexpr int64_t kHour = 3600;

HandlerLegion& legion() {
    return *HandlerLegion::getInstance();
}

void openGuild(JourneyTest& game) {
    game.open(ScreenId::LegionMgr);
    // The screen keeps the tab that an earlier entry chose: the members are on the first.
    game.await("m_TabButton0");
    game.tap("m_TabButton0");
    game.await("PanelLegionMemberItem[4]");
    game.wait(kRestSeconds);
}

void openSearch(JourneyTest& game) {
    game.open(ScreenId::LegionSearch);
    game.await("PanelLegionSearchItem[3]");
    game.wait(kRestSeconds);
}

/// The transport war running, the guild in it, with convoys of every size and the own one.
void runWar() {
    LegionTransportWar& war = legion().editTransportWar();
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    war.startTime = now - kHour;
    war.endTime = now + 2 * kHour;
    war.joined = true;
    war.treasure = 4200;
    war.treasureRank = 7;
    war.transports = 3;
    war.guilds = {{.guildId = 402, .name = "Iron Wolves", .convoys = 4},
                  {.guildId = 403, .name = "Silver Oaks", .convoys = 95, .hasHorse = true},
                  {.guildId = 7001, .name = "Silver Lanterns", .convoys = 35},
                  {.guildId = 404, .name = "Night <Owls>", .convoys = 60},
                  {.guildId = 405, .name = "The Last Banner of the North", .convoys = 0}};
    war.own = {.guildId = LegionWorld::kEmberHall, .name = "Ember Hall", .convoys = 3, .isOwn = true};
}

template <class Box>
void showBox(JourneyTest& game) {
    Box::getInstance()->showModal();
    game.wait(kRestSeconds);
}

} // namespace

void addLegionSamples(Gallery& gallery) {
    gallery.add("ScreenLegionSearch", openSearch);
    gallery.add("ScreenLegionMgr", openGuild);
    // A plain member has no officer's buttons, and a wider notice in their place.
    gallery.add("ScreenLegionMgr.member", [](JourneyTest& game) {
        HandlerRole& role = *HandlerRole::getInstance();
        role.editProfile().guildDuty = kMember;
        role.dispatchEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
        game.wait(kRestSeconds);
        openGuild(game);
    });
    gallery.add("ScreenLegionMgr.menu", [](JourneyTest& game) {
        openGuild(game);
        game.tap("PanelLegionMemberItem[2]");
        game.await("PanelMemberMenu/m_BtnPromotion");
        game.wait(kRestSeconds);
    });
    gallery.add("ScreenLegionMgr.store", [](JourneyTest& game) {
        openGuild(game);
        game.tap("m_TabButton2");
        game.await("LegionStoreItem[5]");
        game.wait(kRestSeconds);
    });
    gallery.add("ScreenLegionMgr.war", [](JourneyTest& game) {
        openGuild(game);
        runWar();
        game.tap("m_TabButton3");
        ScreenMgr::getInstance()->getScreen<ScreenLegionMgr>()->panel().warPage().setupUi();
        legion().dispatchEvent(HandlerLegionEvent::SELF_TEAMS_UPDATE);
        game.wait(kRestSeconds);
    });
    // The stronghold war in its fight: the map around a stronghold that the guild may attack.
    gallery.add("ScreenLegionMgr.strongholds", [](JourneyTest& game) {
        openGuild(game);
        game.tap("m_TabButton1");
        game.await("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[7]");
        game.wait(kRestSeconds);
    });
    gallery.add("ScreenLegionMgr.warJoin", [](JourneyTest& game) {
        openGuild(game);
        runWar();
        legion().editTransportWar().joined = false;
        game.tap("m_TabButton3");
        ScreenMgr::getInstance()->getScreen<ScreenLegionMgr>()->panel().warPage().setupUi();
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxLegionCreate", [](JourneyTest& game) {
        MsgBoxLegionCreate::getInstance()->setupUi();
        showBox<MsgBoxLegionCreate>(game);
    });
    gallery.add("MsgBoxLegionCreate.warning", [](JourneyTest& game) {
        MsgBoxLegionCreate::getInstance()->setupUi();
        showBox<MsgBoxLegionCreate>(game);
        game.tap("MsgBoxLegionCreate/m_EBLegionName");
        game.driver().type("Ab");
        game.tap("MsgBoxLegionCreate/m_BtnCreate");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxLegionApp", [](JourneyTest& game) {
        openGuild(game);
        MsgBoxLegionApp::getInstance()->showModal();
        game.await("MsgBoxLegionApp/PanelLegionApplyItem[2]");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxLegionApp.empty", [](JourneyTest& game) {
        legionOf(game.sandbox()).guilds[LegionWorld::kEmberHall].applications.clear();
        openGuild(game);
        showBox<MsgBoxLegionApp>(game);
    });
    gallery.add("MsgBoxLegionEdit", [](JourneyTest& game) {
        openGuild(game);
        MsgBoxLegionEdit::getInstance()->setupUi();
        showBox<MsgBoxLegionEdit>(game);
    });
    gallery.add("MsgBoxLegionFlag", [](JourneyTest& game) {
        openGuild(game);
        MsgBoxLegionFlag::getInstance()->setupUi();
        showBox<MsgBoxLegionFlag>(game);
    });
    gallery.add("MsgBoxLegionMemberInfo", [](JourneyTest& game) {
        openGuild(game);
        legion().queryLegionMemberDetail(kMorwen);
        game.await("MsgBoxLegionMemberInfo/m_LblWonRate");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxLegionMemberInfo.offline", [](JourneyTest& game) {
        openGuild(game);
        legion().queryLegionMemberDetail(5104);
        game.await("MsgBoxLegionMemberInfo/m_LblWonRate");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxLegionRecruit", [](JourneyTest& game) {
        openGuild(game);
        MsgBoxLegionRecruit::getInstance()->setupUi();
        showBox<MsgBoxLegionRecruit>(game);
    });
}

} // namespace qf
