/*
 * Registers the guild's screens and message boxes with the gallery, each as a name and a function
 * that drives the game to that view. Many entries start with openGuild, which leaves the guild
 * screen on its first tab, and then tap a tab or row or show a box from its singleton. An awaited
 * path such as a row's index ties an entry to the sandbox's data, which must hold that many rows.
 * Entries that need other data change the sandbox or the player's role before the screen opens.
 */
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/view/MsgBoxLegionApp.h"
#include "game/legion/view/MsgBoxLegionCreate.h"
#include "game/legion/view/MsgBoxLegionEdit.h"
#include "game/legion/view/MsgBoxLegionFlag.h"
#include "game/legion/view/MsgBoxLegionMemberInfo.h"
#include "game/legion/view/MsgBoxLegionRecruit.h"
#include "game/legion/view/PanelLegionMgr.h"
#include "game/role/model/HandlerRole.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Legion.h"
#include "sandbox/server/answers/LegionShipWar.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

constexpr int64_t kMorwen = 5101;
// Written to the role's guildDuty by the ".member" entry.
constexpr int32_t kMember = 1;

HandlerLegion& legion() {
    return *HandlerLegion::getInstance();
}

// Leaves a known state for the callers: the first tab, with at least five member rows, as the
// index in the path counts from zero. They can then tap another tab or a row straight away.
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

// Rests for a fixed time and awaits no widget, so it suits boxes that are complete once shown. A
// box that needs setupUi must have had that call before this one.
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
        // The duty changes in the client's role only, not in the sandbox. The event tells its
        // listeners of the change, and the wait lets them act before the guild screen opens.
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
    // The guild in the war, with convoys of several sizes, a marked one and the own one.
    gallery.add(
        "ScreenLegionMgr.war",
        [](JourneyTest& game) {
            // Set before the guild screen opens, so that whatever the war tab asks of the sandbox
            // is answered for a guild that has joined.
            shipWarOf(game.sandbox()).joined = true;
            openGuild(game);
            game.tap("m_TabButton3");
            game.await("m_PanelWar/m_BtnShipSelf");
            game.wait(kRestSeconds);
        },
        [](JourneyTest& game) { shipWarOf(game.sandbox()) = ShipWarWorld{}; });
    // The stronghold war in its fight: the map around a stronghold that the guild may attack.
    gallery.add("ScreenLegionMgr.strongholds", [](JourneyTest& game) {
        openGuild(game);
        game.tap("m_TabButton1");
        game.await("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[7]");
        game.wait(kRestSeconds);
    });
    // Opens the same tab as the ".war" entry but leaves the joined flag alone, so another button
    // marks the page as ready.
    gallery.add("ScreenLegionMgr.warJoin", [](JourneyTest& game) {
        openGuild(game);
        game.tap("m_TabButton3");
        game.await("m_PanelWar/m_BtnTreasure");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxLegionCreate", [](JourneyTest& game) {
        MsgBoxLegionCreate::getInstance()->setupUi();
        showBox<MsgBoxLegionCreate>(game);
    });
    gallery.add("MsgBoxLegionCreate.warning", [](JourneyTest& game) {
        MsgBoxLegionCreate::getInstance()->setupUi();
        showBox<MsgBoxLegionCreate>(game);
        // The tap gives the name field the focus that the typed text needs. The two letters are
        // then submitted as they are, and the entry rests on the box's reaction.
        game.tap("MsgBoxLegionCreate/m_EBLegionName");
        game.driver().type("Ab");
        game.tap("MsgBoxLegionCreate/m_BtnCreate");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxLegionApp", [](JourneyTest& game) {
        openGuild(game);
        // Shown without showBox, because the third application's row has to be awaited before the
        // rest begins.
        MsgBoxLegionApp::getInstance()->showModal();
        game.await("MsgBoxLegionApp/PanelLegionApplyItem[2]");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxLegionApp.empty", [](JourneyTest& game) {
        // Cleared on the server's side before the guild screen opens, so that no application can
        // reach the client first. With no row to wait for, showBox's fixed rest is enough.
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
        // Nothing here shows the box: it comes up as a result of the query, so the await on a
        // label inside it covers both the answer and the opening.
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
