#include "game/lobby/view/LobbyEntry.h"
#include "game/lobby/view/MsgBoxMail.h"
#include "game/lobby/view/MsgBoxMapEntrance.h"
#include "protocol/messages/Invitation.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/gallery/Gallery.h"
#include "tests/journeys/gallery/NewFunctions.h"

namespace qf {
namespace {

/// Whether its module is there or not. The entries stay so for the rest of the launch.
void offerEveryEntry() {
    for (const LobbyPlace place : {LobbyPlace::Scene, LobbyPlace::Bar, LobbyPlace::Side, LobbyPlace::Events,
                                   LobbyPlace::Menu, LobbyPlace::Portals, LobbyPlace::Travel}) {
        for (const LobbyEntry* entry : LobbyEntries::at(place))
            const_cast<LobbyEntry*>(entry)->screen = ScreenId::None;
    }
}

Gallery::Opener withEveryEntry(ScreenId screen) {
    return [screen](JourneyTest& game) {
        offerEveryEntry();
        game.open(screen);
        game.wait(2);
    };
}

Gallery::Opener mailboxAt(const char* tab, const char* row) {
    return [=](JourneyTest& game) {
        MsgBoxMail::getInstance()->showModal();
        game.tap(tab);
        game.tap(row);
    };
}

/// The lobby's arena and forge, as a level that opens both leaves them: each points at its new function.
const std::vector<E_FUNCTION_ID> kNewInTheLobby{E_FUNCTION_ID::PvpHub, E_FUNCTION_ID::GrowthHub};

} // namespace

void addLobbySamples(Gallery& gallery) {
    gallery.add("ScreenLobby.full", withEveryEntry(ScreenId::Lobby));
    gallery.add("ScreenLobbyMenu", withEveryEntry(ScreenId::LobbyMenu));
    gallery.add(
        "ScreenLobby.newFunctions",
        [](JourneyTest& game) {
            openNewly(kNewInTheLobby);
            withEveryEntry(ScreenId::Lobby)(game);
        },
        [](JourneyTest&) { visit(kNewInTheLobby); });
    gallery.add("ScreenSecretPortals", withEveryEntry(ScreenId::SecretPortals));
    gallery.add("MsgBoxMail", mailboxAt("m_TabMail", "PanelMailItem[1]"));
    gallery.add("MsgBoxMail.invitation", mailboxAt("m_TabMail", "PanelMailItem[0]"));
    gallery.add("MsgBoxMail.reward", mailboxAt("m_TabReward", "PanelRewardItem[1]"));
    gallery.add("MsgBoxMapEntrance", [](JourneyTest&) {
        offerEveryEntry();
        MsgBoxMapEntrance::getInstance()->showModal();
    });
    gallery.add("MsgBoxShare", [](JourneyTest& game) {
        MsgShareNotify share;
        share.shareKind = MsgShareNotify::Kind::Card;
        share.subjectId = 1200;
        game.sandbox().messages().push(share);
        game.await("MsgBoxShare");
    });
}

} // namespace qf
