/*
 * Registers the lobby, its menu, the portals, the mailbox and a few boxes with the gallery. The
 * screens open through withEveryEntry, which first changes the shared lobby entries so that each
 * is on offer. Mailbox entries tap a tab and then a row, and the notice and share entries push a
 * message from the sandbox as a server would. The notice entry also tests the layout, checking
 * that the strip covers no landmark's name.
 */
#include "game/common/model/NoticeQueues.h"
#include "game/common/view/ScreenMgr.h"
#include "game/lobby/view/LobbyEntry.h"
#include "game/lobby/view/MsgBoxMail.h"
#include "game/lobby/view/MsgBoxMapEntrance.h"
#include "game/lobby/view/ScreenLobby.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Invitation.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/gallery/Gallery.h"
#include "tests/journeys/gallery/NewFunctions.h"

namespace qf {
namespace {

/// Whether its module is there or not. The entries stay so for the rest of the launch.
void offerEveryEntry() {
    // The entries are shared and handed out as const, hence the cast below. With ScreenId::None an
    // entry is no longer tied to a screen. A new LobbyPlace has to be added to this list, or its
    // entries keep their screens.
    for (const LobbyPlace place : {LobbyPlace::Scene, LobbyPlace::Bar, LobbyPlace::Side, LobbyPlace::Events,
                                   LobbyPlace::Menu, LobbyPlace::Portals, LobbyPlace::Travel}) {
        for (const LobbyEntry* entry : LobbyEntries::at(place))
            const_cast<LobbyEntry*>(entry)->screen = ScreenId::None;
    }
}

Gallery::Opener withEveryEntry(ScreenId screen) {
    return [screen](JourneyTest& game) {
        // Comes before the screen opens, so that the screen finds the entries already changed.
        offerEveryEntry();
        game.open(screen);
        game.wait(2);
    };
}

Gallery::Opener mailboxAt(const char* tab, const char* row) {
    // Copies only the two pointers, so the strings must outlive the opener; the callers pass
    // literals.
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
    // A server's notice passing across its strip, which must leave every landmark's name and way in clear.
    gallery.add("ScreenLobby.notice", [](JourneyTest& game) {
        withEveryEntry(ScreenId::Lobby)(game);
        MsgMarqueeNotify notice;
        notice.kind = static_cast<int32_t>(NoticeQueues::Channel::Normal);
        notice.repeatCount = 1;
        notice.text = "Double gold all weekend.";
        notice.textMode = MsgMarqueeNotify::TextMode::Literal;
        game.sandbox().messages().push(notice);
        // Leaves the entry if the strip never comes, as the lines below dereference it.
        ASSERT_TRUE(game.await("m_PanelNotice"));
        PanelLobby& lobby = ScreenMgr::getInstance()->getScreen<ScreenLobby>()->panel();
        IWindow& strip = *lobby.find<IWindow>("m_PanelNotice");
        // Whether two windows' shown rectangles share any of the screen.
        const auto overlap = [](IWindow& one, IWindow& other) {
            // Takes two opposite corners of each window in screen space and expects the first to
            // have the smaller x and y. The comparisons are strict, so windows that only touch do
            // not overlap: a strip from y 0 to 40 and a name starting at y 40 give 40 < 40, which
            // is false.
            const Vector3 oneFirst = one.toScreen({});
            const Vector3 oneLast = one.toScreen(one.getSize());
            const Vector3 otherFirst = other.toScreen({});
            const Vector3 otherLast = other.toScreen(other.getSize());
            return oneFirst.x < otherLast.x && otherFirst.x < oneLast.x && oneFirst.y < otherLast.y &&
                   otherFirst.y < oneLast.y;
        };
        for (const char* landmark :
             {"m_BtnLegion", "m_BtnPortals", "m_BtnPvp", "m_BtnShop", "m_BtnUpgrade", "m_BtnMap"}) {
            // A landmark that can't be found ends the entry, while a covered one is only recorded,
            // so one run can report several covered names.
            IWindow* name = lobby.find<IWindow>(std::string("m_Scene/") + landmark + "/m_Sign/m_LblName");
            ASSERT_TRUE(name) << landmark;
            EXPECT_FALSE(overlap(strip, *name)) << "the notice strip lies over the name of " << landmark;
        }
        IWindow* medallion = lobby.find<IWindow>("m_Scene/m_BtnMap/m_Sign/m_PicIcon");
        ASSERT_TRUE(medallion);
        EXPECT_FALSE(overlap(strip, *medallion)) << "the notice strip lies over the campaign";
    });
    gallery.add("ScreenLobbyMenu", withEveryEntry(ScreenId::LobbyMenu));
    gallery.add(
        "ScreenLobby.newFunctions",
        [](JourneyTest& game) {
            // Marks the functions as new before the lobby opens. The closing step visits the same
            // list, so that they do not stay new for later entries.
            openNewly(kNewInTheLobby);
            withEveryEntry(ScreenId::Lobby)(game);
        },
        [](JourneyTest&) { visit(kNewInTheLobby); });
    gallery.add("ScreenSecretPortals", withEveryEntry(ScreenId::SecretPortals));
    gallery.add("MsgBoxMail", mailboxAt("m_TabMail", "PanelMailItem[1]"));
    // The rows are picked by position, so this entry and the one above depend on the order of the
    // sandbox's mails: the invitation first, a plain mail second.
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
        // The pushed message brings the box up, so it is awaited and not shown from here.
        game.await("MsgBoxShare");
    });
}

} // namespace qf
