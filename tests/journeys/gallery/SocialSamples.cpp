/*
 * Adds the chat boxes, the friends screen and the language box to the gallery. Chat samples push
 * lines through the sandbox as server messages, let the game take them in and then open the box
 * over the lobby; openChat is the common start, and the samples built on it go one step further.
 * The friends samples do the same with openFriends, except the empty one, which changes the
 * player's state before the screen opens.
 */
#include "game/lobby/view/ScreenLobby.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/model/HandlerSocial.h"
#include "game/social/view/MsgBoxChat.h"
#include "game/social/view/MsgBoxChatEmoticon.h"
#include "game/social/view/MsgBoxChatMenu.h"
#include "game/social/view/MsgBoxLanguageSetting.h"
#include "game/social/view/ScreenSocial.h"
#include "protocol/messages/Chat.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Social.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

constexpr int32_t kWorld = 1;
constexpr int32_t kPrivate = 2;
constexpr int32_t kGuild = 3;
/// Enough waiting lines for the tabs to count them in two digits.
constexpr int kManyLines = 12;

// Sends one chat line as if the server had passed it on. It only pushes the message and does not
// wait, so a caller must let the game run before it relies on the line being there.
void say(JourneyTest& game, int32_t channel, int64_t senderId, const char* sender, const char* text,
         const char* target = "") {
    MsgChatInfo line;
    line.channel = channel;
    line.senderId = senderId;
    line.senderName = sender;
    line.targetName = target;
    line.text = text;
    line.language = static_cast<int32_t>(LANGUAGES::English);
    game.sandbox().messages().push(line);
}

void openChat(JourneyTest& game) {
    // Five lines go in, in a fixed order: this system line, three world lines and a private one.
    // The MsgBoxChatMenu sample looks a line up by its id, so adding, dropping or moving lines
    // here can change what it finds.
    HandlerChat::getInstance()->addSystemMsg("The arena opens its gates at noon.");
    say(game, kWorld, 7003, "Aldric", "<sfont>Anyone for the dungeon run tonight?</sfont>");
    // The adjacent literals join into one message that mixes plain text, a coloured link and an
    // image. Raw strings let the markup keep its quotes without escapes.
    say(game, kWorld, 7002, "Morwen",
        R"(<sfont>Look what I found: </sfont><link color="cs_GreenTxt" id="701" type="1" extra="0">[Cinder Dragon]</link>)"
        R"(<image id="chat_emot_3" scale="0.5" />)");
    say(game, kWorld, 7005, "Isolde",
        "<sfont>A long line, to show how the chat wraps what a player writes when it runs past the width of the "
        "list and on to a second line.</sfont>");
    say(game, kPrivate, 7002, "Morwen", "<sfont>Meet me by the old bridge.</sfont>", "Maribel");
    // Gives the pushed lines time to arrive before the box opens.
    game.wait(0.5f);
    // If the lobby reports no panel position, the box opens from the zero vector instead.
    MsgBoxChat::getInstance()->showByAction(ScreenLobby::findPanelPosition().value_or(Vector3{}));
    game.wait(1);
}

void openFriends(JourneyTest& game) {
    game.open(ScreenId::Social);
    game.await("PanelFriendItem");
    game.wait(1);
}

} // namespace

void addSocialSamples(Gallery& gallery) {
    gallery.add("MsgBoxChat", openChat);
    gallery.add("MsgBoxChat.whisper", [](JourneyTest& game) {
        openChat(game);
        MsgBoxChat::getInstance()->onWhisperPlayer("Morwen");
        game.wait(0.5f);
    });
    gallery.add("MsgBoxChat.waiting", [](JourneyTest& game) {
        // Counting from 1 to 11 sends eleven private and eleven guild lines. openChat then adds
        // one more private line, which makes twelve there and leaves the guild at eleven, so both
        // counts have two digits.
        for (int line = 1; line < kManyLines; ++line) {
            say(game, kPrivate, 7003, "Aldric", "<sfont>Are you there?</sfont>", "Maribel");
            say(game, kGuild, 7005, "Isolde", "<sfont>The war starts at nine.</sfont>");
        }
        openChat(game);
    });
    gallery.add("MsgBoxChatMenu", [](JourneyTest& game) {
        openChat(game);
        // The cast gives null both when no line has this id and when the line is of another type;
        // the assertion then ends the sample before the menu would dereference it.
        const auto* line = dynamic_cast<const CommonChatInfo*>(HandlerChat::getInstance()->getChatInfoById(4));
        ASSERT_NE(line, nullptr);
        Vector3 point{120, 200, 0};
        MsgBoxChatMenu::getInstance()->show(*line, point);
        game.wait(0.5f);
    });
    gallery.add("MsgBoxChatEmoticon", [](JourneyTest& game) {
        openChat(game);
        MsgBoxChatEmoticon::getInstance()->show({});
        game.wait(0.5f);
    });
    gallery.add("ScreenSocial", openFriends);
    gallery.add("ScreenSocial.expanded", [](JourneyTest& game) {
        openFriends(game);
        HandlerSocial::getInstance()->queryFriendDetailInfo(SocialState::kOtherPlayerId);
        game.await("PanelFriendExpand/m_BtnRemove");
        game.wait(0.5f);
    });
    gallery.add("ScreenSocial.empty", [](JourneyTest& game) {
        // The list is emptied before the screen opens. openFriends can't be used here, since it
        // waits for a friend's row and there will be none; the tip picture is awaited instead.
        playerOf(game.sandbox()).state<SocialState>().friends.clear();
        game.open(ScreenId::Social);
        game.await("m_PicTip");
        game.wait(1);
    });
    gallery.add("ScreenSocial.add", [](JourneyTest& game) {
        openFriends(game);
        ScreenSocial::openAddFriend();
        game.await("PanelFriendAddItem");
        game.wait(1);
    });
    gallery.add("ScreenSocial.requests", [](JourneyTest& game) {
        openFriends(game);
        ScreenSocial::openRequests();
        game.await("PanelFriendApplyItem");
        game.wait(1);
    });
    gallery.add("MsgBoxLanguageSetting", [](JourneyTest& game) {
        MsgBoxLanguageSetting::getInstance()->showModal();
        game.wait(0.5f);
    });
}

} // namespace qf
