/*
 * Plays the chat and the friends' pages through the real client against the sandbox server, by
 * touches and typed text. A test launches the game, opens a window, acts, and then checks two
 * sides: what the screen shows and which messages the server has received. Lines come to the
 * client either as the sandbox's answers or pushed by the test, and a test can replace the next
 * answer to a message with its own. Edition, device size and server limits are set before
 * launch(), as the session starts from them. Short waits follow the actions, because answers and
 * animations need frames to run.
 */
#include "base/StringBuilder.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/LinkElement.h"
#include "game/hero/model/HeroData.h"
#include "game/lobby/view/ScreenLobby.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/ChatCache.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/model/HandlerSocial.h"
#include "game/social/view/MsgBoxChat.h"
#include "game/social/view/MsgBoxLanguageSetting.h"
#include "game/social/view/PanelFriend.h"
#include "game/social/view/PanelFriendAdd.h"
#include "game/social/view/ScreenSocial.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "platform/edition/Config.h"
#include "platform/engine/Engine.h"
#include "platform/settings/Cache.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/System.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Social.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/LayoutChecks.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/support/LogGuard.h"

#include <cstring>

namespace qf {
namespace {

constexpr int32_t kWorld = 1;
// Also a bit position: a system notice names its channels in a mask, in which this one is 1 << 2 =
// 4.
constexpr int32_t kPrivate = 2;
// The sender that pushLine() gives a line by default, and the id that the report and the gag are
// checked against.
constexpr int64_t kMorwen = 7002;
/// Far enough apart to find any link in a line.
constexpr float kProbeStep = 6;

// Helpers to write, receive and touch chat lines. In the list, item 0 is the newest line, so an
// index found by one step moves up by one with each line that arrives.
class SocialJourney : public LoginJourney {
protected:
    // Needs a screen that shows m_BtnChat. The half second after the input is found gives the
    // slide-in time to run before a test touches the chat.
    void openChat() {
        tap("m_BtnChat");
        await("MsgBoxChat/m_EditBox");
        wait(0.5f);
    }

    // The tap gives the input the focus that typing needs. Typing adds to what the line holds, and
    // a newline in the text is the return key.
    void write(std::string_view text) {
        tap("MsgBoxChat/m_EditBox");
        driver().type(text);
        wait(0.3f);
    }

    /// Writes the text after what the line holds, and sends the line by its button.
    void send(std::string_view text) {
        // An empty text sends the line as it stands, which is how a shared card or picked
        // emoticons go out. If the button is disabled by the cool-down, the tap sends nothing and
        // the text stays in the input.
        write(text);
        tap("MsgBoxChat/m_BtnEnter");
        wait(0.3f);
    }

    // The text is passed as it would come over the wire, markup included, so the caller writes the
    // sfont or link tags. It is shown on the tab of its channel: a test that reads it from the
    // list must have that tab open.
    void pushLine(int32_t channel, std::string text, int64_t senderId = kMorwen, std::string sender = "Morwen") {
        MsgChatInfo line;
        line.channel = channel;
        line.senderId = senderId;
        line.senderName = std::move(sender);
        line.text = std::move(text);
        // The language matters, since the filter drops lines by it; the filter's own test builds
        // its lines by hand for that reason.
        line.language = static_cast<int32_t>(LANGUAGES::English);
        server().push(line);
        wait(0.3f);
    }

    /// The label of the newest line of the list.
    RichLabel& newestLine() { return *dynamic_cast<RichLabel*>(driver().find("CommonMsgItem[0]/m_RichLabelText")); }

    /// Touches the first link of that kind in the label; false if it holds none.
    bool tapLink(RichLabel& label, LinkElement::E_TYPE type) {
        // Probes a grid in the label's own coordinates, starting half a step in: a label 30 high
        // is tried at y = 3, 9, 15, 21 and 27. A link smaller than the step in either direction
        // could slip between the points.
        for (float y = kProbeStep / 2; y < label.getHeight(); y += kProbeStep) {
            for (float x = kProbeStep / 2; x < label.getWidth(); x += kProbeStep) {
                const Vector3 point{x, y, 0};
                // Plain text and empty space give a null pointer here, as the cast fails for
                // whatever is not a link, and the search goes on.
                const auto link = std::dynamic_pointer_cast<LinkElement>(label.findElementUnderPoint(point));
                if (link && link->getTarget().type == type) {
                    // The driver touches the screen, so the label's point is converted first. The
                    // search ends with this touch, since it may have opened a window over the
                    // label.
                    driver().tapAt(label.toScreen(point));
                    wait(0.3f);
                    return true;
                }
            }
        }
        return false;
    }

    // Walks the same grid as tapLink() but touches nothing, so a test can show that a link is
    // absent without setting it off if it is there.
    bool hasLink(RichLabel& label, LinkElement::E_TYPE type) {
        for (float y = kProbeStep / 2; y < label.getHeight(); y += kProbeStep) {
            for (float x = kProbeStep / 2; x < label.getWidth(); x += kProbeStep) {
                const auto link = std::dynamic_pointer_cast<LinkElement>(label.findElementUnderPoint({x, y, 0}));
                if (link && link->getTarget().type == type)
                    return true;
            }
        }
        return false;
    }
};

// One run through the world channel: the line goes out, the button cools down, the sandbox answers
// with a card link, and the text written meanwhile goes out once the button is free.
TEST_F(SocialJourney, AWorldLineGoesOutCoolsDownAndAnAnswerSharesACard) {
    ASSERT_TRUE(launch());
    openChat();
    send("Hello, realm");
    await("CommonMsgItem");
    // Holds what the client sent. Morwen's answer travels the other way and does not count, so the
    // size is 1 although the list shows two lines.
    const std::vector<MsgChatInfo> sent = server().received<MsgChatInfo>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].channel, kWorld);
    // The client wraps typed text in sfont tags before it sends it.
    EXPECT_EQ(sent[0].text, "<sfont>Hello, realm</sfont>");
    EXPECT_EQ(sent[0].senderName, HandlerRole::getInstance()->getName());
    // The own line is at index 1 because the answer has already come in above it.
    expect("CommonMsgItem[1]", "Hello, realm");

    // The cool-down disables the button; the return key sends nothing at any time.
    EXPECT_FALSE(driver().find("MsgBoxChat/m_BtnEnter")->isEnabled());
    expect("MsgBoxChat/m_LblLimitTime", "s");
    // The newline is the return key. It neither sends the line nor stays in the text, so the input
    // holds "Again" for the later tap on the button.
    write("Again\n");
    EXPECT_EQ(server().received<MsgChatInfo>().size(), 1U);
    EXPECT_EQ(MsgBoxChat::getInstance()->bind<EditBox>("m_EditBox")->getContentText(), "Again");
    shot("cooling");

    // Morwen answers the first line with a card.
    expect("CommonMsgItem[0]", "Morwen");
    expect("CommonMsgItem[0]", "Look what I found");
    ASSERT_TRUE(tapLink(newestLine(), LinkElement::E_TYPE::Card));
    await("MsgBoxCardView");
    expect("MsgBoxCardView", "Cinder Dragon");
    tap("MsgBoxCardView/m_BtnClose");
    awaitGone("MsgBoxCardView");

    // Waits the whole pause, although part of it has passed while the card was open, so the result
    // does not hang on how long those steps took.
    wait(static_cast<float>(Config::getInstance()->getChatPauseDuration()));
    EXPECT_TRUE(driver().find("MsgBoxChat/m_BtnEnter")->isEnabled());
    // Nothing is typed here: the input still holds "Again" from the cool-down.
    tap("MsgBoxChat/m_BtnEnter");
    wait(0.3f);
    ASSERT_EQ(server().received<MsgChatInfo>().size(), 2U);
    EXPECT_EQ(server().received<MsgChatInfo>()[1].text, "<sfont>Again</sfont>");
}

TEST_F(SocialJourney, ALineCommittedDuringTheWorldCoolDownGoesThroughAndLeavesTheCountdownAlone) {
    // In this environment the client takes commands such as @setfps itself; without this line the
    // command would go out as chat and spoil the count below.
    edition.environment = ENVIRONMENT::PreAlpha;
    ASSERT_TRUE(launch());
    openChat();
    send("Hello, realm");
    ASSERT_FALSE(driver().find("MsgBoxChat/m_BtnEnter")->isEnabled());
    const auto pause = static_cast<float>(Config::getInstance()->getChatPauseDuration());
    // Stops in the middle of the pause, so that a countdown that runs on can later be told from
    // one that began anew.
    wait(pause / 2);

    // The send path of the chat, as other screens call it while the button waits.
    MsgBoxChat& chat = *MsgBoxChat::getInstance();
    // commitText() takes the line as the input would hand it over, with its sfont tags, and does
    // not ask whether the button is enabled. The command must be recognised inside the tags: 20
    // frames a second make an interval of 0.05 seconds.
    chat.commitText("<sfont>@setfps 20</sfont>");
    EXPECT_DOUBLE_EQ(Engine::getInstance()->frameInterval(), 1.0 / 20);
    chat.commitText("<sfont>Again</sfont>");
    wait(0.3f);
    const std::vector<MsgChatInfo> sent = server().received<MsgChatInfo>();
    // "Hello, realm" and "Again"; the command between them was handled in the client.
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[1].channel, kWorld);
    EXPECT_EQ(sent[1].text, "<sfont>Again</sfont>");
    EXPECT_FALSE(driver().find("MsgBoxChat/m_BtnEnter")->isEnabled());

    // The countdown runs on from the first line.
    wait(pause / 2 + 1.5f);
    // By now more than a whole pause has passed since the first line, but only half a pause and
    // 1.8 seconds since the second. With a pause of 10 seconds, a countdown restarted by "Again"
    // would have 3.2 seconds left and the button would still be disabled.
    EXPECT_TRUE(driver().find("MsgBoxChat/m_BtnEnter")->isEnabled());
}

TEST_F(SocialJourney, ARefusedLineIsToldInTheChannelAndTheChatStaysUsable) {
    ASSERT_TRUE(launch());
    openChat();
    // Set before the line is sent, and used for one message. The channel is copied from the line,
    // so that the refusal is told on the tab where the player wrote.
    server().once([](Session& session, const MsgChatInfo& line) {
        MsgChatInfoFailRes refusal;
        refusal.reason = MsgChatInfoFailRes::Reason::NoRights;
        refusal.channel = line.channel;
        session.send(refusal);
    });
    send("Anyone?");
    expect("CommonMsgItem[0]", "You may not speak in this channel.");
    EXPECT_TRUE(driver().find("MsgBoxChat/m_EditBox")->isVisible());

    // An empty line is refused in the client, once the world channel's cool-down has let the button go.
    wait(static_cast<float>(Config::getInstance()->getChatPauseDuration()));
    // Relies on the refused line having left the input empty; otherwise this would send the old
    // text.
    send("");
    dismissNotice("Write something first.");
    // Still the one refused line: the empty one never reached the server.
    EXPECT_EQ(server().received<MsgChatInfo>().size(), 1U);
}

TEST_F(SocialJourney, ALineThatArrivesAsTheChatOpensIsShownOnce) {
    ASSERT_TRUE(launch());
    // The line comes in the frame of the tap: the opening lists it, and then hears of it.
    ASSERT_TRUE(driver().press("m_BtnChat"));
    // The finger is down but not yet lifted. The line is queued in between, so that it and the
    // release that opens the chat fall together.
    auto line = std::make_unique<MsgChatInfo>();
    line->channel = kWorld;
    line->senderId = kMorwen;
    line->senderName = "Morwen";
    line->text = "<sfont>Just in time</sfont>";
    line->language = static_cast<int32_t>(LANGUAGES::English);
    // Hands the message, with its ownership, straight to the client's queue. A push through the
    // sandbox would arrive at a moment that the test does not control.
    IMsgMgr::getInstance()->addDispatchMessage(std::move(line));
    driver().release();
    await("MsgBoxChat/m_EditBox");
    expect("CommonMsgItem[0]", "Just in time");
    const std::string shown = driver().text("MsgBoxChat/m_List");
    // The first and the last place of the text are the same when it occurs once. Both would also
    // be equal if it were missing, which the check before rules out.
    EXPECT_EQ(shown.find("Just in time"), shown.rfind("Just in time")) << shown;
}

TEST_F(SocialJourney, AnotherPlayersMarkupIsPlainTextAndOpensNothing) {
    ASSERT_TRUE(launch());
    openChat();
    // The text carries links and an outsized font of the sender's own making. Their words must be
    // readable in the line, but no function link may be found in it and no second player link.
    pushLine(kWorld, R"(<sfont>free gold </sfont><link color="cs_gold" id="139" type="5" extra="1">[HERE]</link>)"
                     R"(<font size="90" color="cs_red">BIG</font><link id="1" type="4">[Admin]</link>)");
    expect("CommonMsgItem[0]", "[HERE]");
    expect("CommonMsgItem[0]", "BIG");
    // Looks without touching, as a touch on such a link would act on it.
    EXPECT_FALSE(hasLink(newestLine(), LinkElement::E_TYPE::Function));
    // The one player link is the head of the line, which names the real sender.
    ASSERT_TRUE(tapLink(newestLine(), LinkElement::E_TYPE::Player));
    await("MsgBoxChatMenu/m_BtnWhisper");
    back();
    awaitGone("MsgBoxChatMenu/m_BtnWhisper");

    // A card that this client does not know opens nothing.
    pushLine(kWorld, R"(<link color="cs_GreenTxt" id="99999" type="1">[Nothing]</link>)");
    // The link itself is still there to be touched for an unknown id; what must not follow is the
    // card view.
    ASSERT_TRUE(tapLink(newestLine(), LinkElement::E_TYPE::Card));
    EXPECT_FALSE(isShown("MsgBoxCardView"));
    EXPECT_TRUE(isShown("MsgBoxChat/m_EditBox"));
}

// The player menu stays for a touch on its own frame, between its buttons, and closes for one beside it.
TEST_F(SocialJourney, ThePlayerMenuClosesForATouchBesideItButNotOnItsFrame) {
    ASSERT_TRUE(launch());
    openChat();
    pushLine(kWorld, "<sfont>Who wants to trade?</sfont>");
    ASSERT_TRUE(tapLink(newestLine(), LinkElement::E_TYPE::Player));
    ASSERT_TRUE(await("MsgBoxChatMenu/m_BtnWhisper"));
    // The chat below the menu is dimmed.
    const ModalScreen& modal = *UiSystem::getInstance()->getModalScreen();
    const int menuIndex = modal.getChildIndex(driver().find("MsgBoxChatMenu"));
    // Keeps the index below valid: with the menu at 0, menuIndex - 1 would be negative.
    ASSERT_GT(menuIndex, 0);
    // The dimming panel must be the child directly before the menu, so that it lies over the chat
    // and under the menu.
    EXPECT_EQ(modal.getChildByIndex(menuIndex - 1)->getId(), "m_PanelModelScreenBg");
    IWindow& body = *driver().find("MsgBoxChatMenu/m_PanelMenu");
    const Vector3 centre = Driver::centreOf(body);
    constexpr float kInside = 6;
    // A point 6 inside the frame's edge. For a frame 200 high it lies 94 from the centre, outside
    // the area that the buttons take.
    const Vector3 onFrame = centre - Vector3{0, body.getHeight() / 2 - kInside, 0};
    // Makes sure that the touch meets the frame itself. If a button were there, the touch would
    // test that button and not the frame.
    ASSERT_EQ(Driver::targetAt(onFrame), &body);
    driver().tapAt(onFrame);
    wait(0.3f);
    EXPECT_TRUE(isShown("MsgBoxChatMenu/m_BtnWhisper"));
    // Half the width plus 6, so the same distance now lies beyond the side edge.
    driver().tapAt(centre + Vector3{body.getWidth() / 2 + kInside, 0, 0});
    EXPECT_TRUE(awaitGone("MsgBoxChatMenu/m_BtnWhisper"));
    EXPECT_TRUE(isShown("MsgBoxChat/m_EditBox")) << "the touch beside the menu goes no further";
}

// One long story whose steps build on each other: whisper from the menu, a refused whisper, a
// report, and a gag. The indices follow from the lines that came before.
TEST_F(SocialJourney, AWhisperThePlayerMenuAReportAndAGag) {
    ASSERT_TRUE(launch());
    openChat();
    pushLine(kWorld, "<sfont>Who wants to trade?</sfont>");
    ASSERT_TRUE(tapLink(newestLine(), LinkElement::E_TYPE::Player));
    await("MsgBoxChatMenu/m_BtnWhisper");
    shot("menu");
    tap("MsgBoxChatMenu/m_BtnWhisper");
    awaitGone("MsgBoxChatMenu/m_BtnWhisper");
    // Whispering from the menu changes the tab to the private channel as well as filling in the
    // addressee.
    EXPECT_EQ(MsgBoxChat::getInstance()->getCurrentChannel(), kPrivate);
    expect("MsgBoxChat/m_EditBoxTo", "Morwen");
    send("Name your price");
    wait(0.3f);
    const std::vector<MsgChatInfo> sent = server().received<MsgChatInfo>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].channel, kPrivate);
    EXPECT_EQ(sent[0].targetName, "Morwen");
    expect("CommonMsgItem[0]", "Meet me by the old bridge.");
    // The echo of the own whisper is headed by its addressee, and lies under the answer that came
    // after it.
    expect("CommonMsgItem[1]", "To Morwen");

    // A whisper to somebody who is not online is refused.
    MsgBoxChat::getInstance()->onWhisperPlayer("Nobody");
    // The line does reach the server; the refusal comes back from there and becomes the newest
    // item.
    send("Hello?");
    expect("CommonMsgItem[0]", "That player is not online.");

    // Report Morwen's answer, then gag her: her next line is not shown.
    ASSERT_TRUE(tapLink(*dynamic_cast<RichLabel*>(driver().find("CommonMsgItem[1]/m_RichLabelText")),
                        LinkElement::E_TYPE::Player));
    // The menu belongs to item 1, Morwen's answer, which the refusal has moved down from 0.
    await("MsgBoxChatMenu/m_BtnReport");
    tap("MsgBoxChatMenu/m_BtnReport");
    await("MsgBoxCommon");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    ASSERT_EQ(server().received<MsgReportChatInfo>().size(), 1U);
    EXPECT_EQ(server().received<MsgReportChatInfo>()[0].senderId, kMorwen);
    // The notice is closed before the next touch, which is meant for the chat.
    dismissNotice("Reports today: 1/5");

    // The lines below go to the world channel, and newestLine() reads the list of the tab that is
    // open.
    MsgBoxChat::getInstance()->selectTab(kWorld);
    pushLine(kWorld, "<sfont>Still there?</sfont>");
    ASSERT_TRUE(tapLink(newestLine(), LinkElement::E_TYPE::Player));
    await("MsgBoxChatMenu/m_TBtnBan");
    tap("MsgBoxChatMenu/m_TBtnBan");
    wait(0.3f);
    EXPECT_TRUE(HandlerChat::getInstance()->isGagPlayer(kMorwen));
    pushLine(kWorld, "<sfont>Hidden</sfont>");
    // Item 0 still exists, with the line from before the gag, so the check is for the text and not
    // for an empty list.
    EXPECT_EQ(driver().text("CommonMsgItem[0]").find("Hidden"), std::string::npos);
}

TEST_F(SocialJourney, ASharedCardTravelsAsALinkThatOpensIt) {
    ASSERT_TRUE(launch());
    CardData card;
    // Instance 2 is a card that the player owns, so its view offers to share it.
    ASSERT_TRUE(card.initWithCardInsId(2, true, GameDefine::INSTANCE_SRC_ROLE));
    MsgBoxCardView::open(card, {.mode = CardViewMode::OwnCard});
    tap("MsgBoxCardView/m_BtnShare");
    await("MsgBoxChat/m_EditBox");
    wait(0.5f);
    expect("MsgBoxChat/m_EditBox", card.m_sDisplayName);
    // Sharing has already put the card's link into the input, so nothing is typed.
    send("");
    const std::vector<MsgChatInfo> sent = server().received<MsgChatInfo>();
    ASSERT_EQ(sent.size(), 1U);
    // The link's id begins with the card's definition id and a comma: for a definition id of 139
    // the text sought is id="139, with its opening quote.
    EXPECT_THAT(sent[0].text, testing::HasSubstr(formatText(R"(id="#0,)", card.m_iDefID)));
    await("CommonMsgItem");
    // The own line is at index 1, under the sandbox's answer. Its link is touched to show that
    // what was sent can be opened again.
    ASSERT_TRUE(tapLink(*dynamic_cast<RichLabel*>(driver().find("CommonMsgItem[1]/m_RichLabelText")),
                        LinkElement::E_TYPE::Card));
    await("MsgBoxCardView");
    expect("MsgBoxCardView", card.m_sDisplayName);
}

TEST_F(SocialJourney, AGemLinkOpensItsDetailsAlsoForAGemThatThisClientDoesNotKnow) {
    ASSERT_TRUE(launch());
    openChat();
    pushLine(kWorld, R"(<link color="cs_BlueTxt" id="1104" type="3">[Royal Sapphire]</link>)");
    ASSERT_TRUE(tapLink(newestLine(), LinkElement::E_TYPE::Gem));
    await("MsgBoxGemInfo");
    expect("MsgBoxGemInfo/m_LbGem", "Royal Sapphire");
    back();
    awaitGone("MsgBoxGemInfo");

    // An unknown id still makes a gem link, and the box opens for it. It must then show a text of
    // its own, a count of 0/0, and no buttons for what it cannot know.
    pushLine(kWorld, R"(<link color="cs_White" id="99999" type="3">[Lost Gem]</link>)");
    ASSERT_TRUE(tapLink(newestLine(), LinkElement::E_TYPE::Gem));
    ASSERT_TRUE(await("MsgBoxGemInfo"));
    expect("MsgBoxGemInfo/m_LbDesc", "Nothing is known of this gem.");
    expect("MsgBoxGemInfo/m_LbPercent", "0/0");
    EXPECT_FALSE(isShown("MsgBoxGemInfo/m_BtnShare"));
    EXPECT_FALSE(isShown("MsgBoxGemInfo/m_BtnEquipedInfo"));
}

TEST_F(SocialJourney, ACardOrHeroLinkThatThisClientDoesNotKnowIsToldByItsView) {
    ASSERT_TRUE(launch());
    openChat();
    // A link to an unknown card or hero, its kind for tapLink(), and the message that must be
    // told.
    struct Case {
        const char* line;
        LinkElement::E_TYPE type;
        const char* told;
    };
    const Case cases[] = {
        {R"(<link color="cs_GreenTxt" id="99999" type="1" extra="0">[Lost Card]</link>)", LinkElement::E_TYPE::Card,
         "Nothing is known about this card."},
        {R"(<link color="cs_yellowTxt" id="99999" type="2">[Lost Hero]</link>)", LinkElement::E_TYPE::Hero,
         "Nothing is known of this hero."},
    };
    // Both cases run in one session, one after the other, so each has to leave the chat uncovered
    // for the next.
    for (const Case& link : cases) {
        pushLine(kWorld, link.line);
        ASSERT_TRUE(tapLink(newestLine(), link.type)) << link.told;
        ASSERT_TRUE(await("MsgBoxCommon")) << link.told;
        expect("MsgBoxCommon", link.told);
        shot(link.type == LinkElement::E_TYPE::Card ? "unknown card" : "unknown hero");
        // The message box must be gone before the next turn, or the touch on the next link would
        // land on it.
        tap("MsgBoxCommon/m_BtnOk");
        awaitGone("MsgBoxCommon");
    }
}

TEST_F(SocialJourney, AWhisperToALongNameLeavesRoomToWrite) {
    ASSERT_TRUE(launch());
    openChat();
    const IWindow& input = *driver().find("MsgBoxChat/m_EditBox");
    // Taken before the whisper, since the addressee's prefix takes its room from the input.
    const float laidOut = input.getWidth();
    const std::string name(32, 'W'); // as long as the wire's name field holds
    MsgBoxChat::getInstance()->onWhisperPlayer(name);
    wait(0.3f);
    // The prefix may take at most half of the input's width, however long the name is.
    EXPECT_GE(input.getWidth(), laidOut / 2);
    // The name is shortened for display only: the message below must carry all 32 letters, or the
    // whisper would go to nobody.
    expect("MsgBoxChat/m_EditBoxTo", "WWWW...");
    shot("long-name");
    send("Hello");
    const std::vector<MsgChatInfo> sent = server().received<MsgChatInfo>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].targetName, name);
}

TEST_F(SocialJourney, TheWhisperTabAnswersTheNewestPlayerAndNeverTheSystem) {
    ASSERT_TRUE(launch());
    openChat();
    pushLine(kPrivate, "<sfont>Psst.</sfont>");
    MsgSysChat notice;
    // The field is a mask and not a channel number: 1 << 2 = 4 sets the bit of the private
    // channel.
    notice.channels = 1 << kPrivate;
    notice.textKey = "The gates close at dusk.";
    server().push(notice);
    wait(0.3f);
    // The whisper and the notice both count as unread.
    expect("MsgBoxChat/m_TabBtnWhisper", "(2)");
    tap("MsgBoxChat/m_TabBtnWhisper");
    wait(0.3f);
    // The notice is the newest item but has no player behind it, so the tab goes back to the
    // newest line that a player sent.
    EXPECT_EQ(MsgBoxChat::getInstance()->getWhisperTarget(), "Morwen");
    expect("MsgBoxChat/m_EditBoxTo", "Morwen");
    expect("CommonMsgItem[0]", "The gates close at dusk.");
}

TEST_F(SocialJourney, AWaitingWhisperSoundsOnceHoweverOftenTheChatOpens) {
    // Remembers the log's length now and counts the mentions of the sound after it, so earlier log
    // lines play no part. This holds as long as the log only grows during the test.
    const auto whisperSounds = [start = LogGuard::lines().size()] {
        const auto lines = LogGuard::lines();
        return std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(start), lines.end(),
                             [](const std::string& line) { return line.find("whisper_msg") != std::string::npos; });
    };
    ASSERT_TRUE(launch());
    openChat();
    pushLine(kPrivate, "<sfont>Psst.</sfont>");
    // The sound belongs to the whisper's arrival and is heard although the world tab is open.
    EXPECT_EQ(whisperSounds(), 1);
    for (int opening = 0; opening < 2; ++opening) {
        tap("MsgBoxChat/m_BtnClose");
        awaitGone("MsgBoxChat/m_EditBox");
        openChat();
    }
    // The whisper tab has not been opened, so the line is still unread. The later openings
    // therefore each had a reason to sound again, and must not.
    expect("MsgBoxChat/m_TabBtnWhisper", "(1)");
    EXPECT_EQ(whisperSounds(), 1);

    // Nor does a restart that finds the chat left on the whisper tab.
    MsgBoxChat::getInstance()->selectTab(kPrivate);
    tap("MsgBoxChat/m_BtnClose");
    awaitGone("MsgBoxChat/m_EditBox");
    IApplication::getInstance()->restartGame({});
    // The sandbox and the log go on through the restart, so the count from the start of the test
    // still holds.
    ASSERT_TRUE(awaitGame());
    openChat();
    EXPECT_EQ(MsgBoxChat::getInstance()->getCurrentChannel(), kPrivate);
    EXPECT_EQ(whisperSounds(), 1);
}

// The chat opens after a restart as it was left, but the chat's pause ends with the session, and so does its switch.
TEST_F(SocialJourney, ARestartKeepsTheChatsTabAndAddresseeAndEndsItsPause) {
    ASSERT_TRUE(launch());
    openChat();
    MsgBoxChat::getInstance()->onWhisperPlayer("Morwen");
    tap("MsgBoxChat/m_TlePause");
    ASSERT_TRUE(HandlerChat::getInstance()->isPause());
    tap("MsgBoxChat/m_BtnClose");
    awaitGone("MsgBoxChat/m_EditBox");

    // The chat is closed first, with a whisper tab, an addressee and a pause set, so that the
    // restart has something to keep and something to end.
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    openChat();
    EXPECT_EQ(MsgBoxChat::getInstance()->getCurrentChannel(), kPrivate);
    EXPECT_EQ(MsgBoxChat::getInstance()->getWhisperTarget(), "Morwen");
    expect("MsgBoxChat/m_EditBoxTo", "Morwen");
    EXPECT_FALSE(HandlerChat::getInstance()->isPause());
    // The handler's flag and the switch are kept apart, so both are checked: one could be reset
    // and leave the other behind.
    EXPECT_FALSE(MsgBoxChat::getInstance()->bind<ToggleButton>("m_TlePause")->isChecked());
    // Shows the end of the pause by its effect, as a line that arrives is listed again.
    pushLine(kPrivate, "Still there?");
    expect("CommonMsgItem[0]", "Still there?");
}

TEST_F(SocialJourney, AnEmoticonFromThePickerTravelsInTheLine) {
    constexpr float kBesideThePicker = 20;
    ASSERT_TRUE(launch());
    openChat();
    tap("MsgBoxChat/m_BtnEmot");
    await("MsgBoxChatEmoticon/m_BtnEmoticon3");
    wait(0.5f);
    tap("MsgBoxChatEmoticon/m_BtnEmoticon3");
    tap("MsgBoxChatEmoticon/m_BtnEmoticon7");
    EXPECT_TRUE(isShown("MsgBoxChatEmoticon/m_BtnEmoticon3")); // it stays for further picks
    driver().tapAt({kBesideThePicker, kBesideThePicker, 0});   // a touch beside its frame closes it
    awaitGone("MsgBoxChatEmoticon/m_BtnEmoticon3");
    // The picks are already in the input and go out without any typed text.
    send("");
    const std::vector<MsgChatInfo> sent = server().received<MsgChatInfo>();
    ASSERT_EQ(sent.size(), 1U);
    // The first is checked as whole markup, with its scale, since this is what other clients have
    // to read; for the second its name is enough.
    EXPECT_THAT(sent[0].text, testing::HasSubstr(R"(<image scale="0.5" id="chat_emot_3" />)"));
    EXPECT_THAT(sent[0].text, testing::HasSubstr("chat_emot_7"));
}

TEST_F(SocialJourney, OutsideProductionAClientCommandIsTakenAndNotSent) {
    edition.environment = ENVIRONMENT::PreAlpha;
    ASSERT_TRUE(launch());
    openChat();
    // A whisper starts no cool-down, so the button stays enabled and the lines can follow each
    // other at once. In the world channel the second one would be held back.
    MsgBoxChat::getInstance()->onWhisperPlayer("Morwen");
    struct Case {
        const char* line;
        size_t sent; ///< The lines that reach the server, in all.
        double frameInterval;
    };
    constexpr double kAt60 = 1.0 / 60;
    // The rows depend on their order: the count is a running total, and the frame interval stays
    // as the last command left it. So "@errorsend ping 70" takes the count from 1 to 71, and with
    // 0 it still rises by one, to 72.
    const Case cases[] = {
        {"@setfps 90", 0, kAt60},         // at most 60
        {"@setfps 20 more", 0, 1.0 / 20}, // further words are passed over
        {"@setfps", 1, 1.0 / 20},         // no number: it is chat
        {"@setfps 60", 1, kAt60},          {"@setfps 5", 1, 1.0 / 5},
        {"@setfps 99999999999", 1, kAt60}, // too large for a frame count, still more than 60
        {"@errorsend ping 70", 71, kAt60}, {"@errorsend ping 0", 72, kAt60},
        {"@errorsend", 73, kAt60},         {"@nothing", 74, kAt60},
    };
    for (const Case& line : cases) {
        send(line.line);
        wait(0.2f);
        EXPECT_EQ(server().received<MsgChatInfo>().size(), line.sent) << line.line;
        // Checked after each line, also for those that do not set it, to show that they leave the
        // rate alone.
        EXPECT_DOUBLE_EQ(Engine::getInstance()->frameInterval(), line.frameInterval) << line.line;
    }
    // Index 0 is the bare "@setfps" that went out as chat, so 1 is the first of the repeated
    // lines. These carry the word alone, without sfont tags.
    EXPECT_EQ(server().received<MsgChatInfo>()[1].text, "ping");
    EXPECT_EQ(server().received<MsgChatInfo>()[1].channel, kPrivate);
}

TEST_F(SocialJourney, AHandledLineEmptiesTheWhisperPrefixAndGivesTheInputItsWidthBack) {
    edition.environment = ENVIRONMENT::PreAlpha;
    ASSERT_TRUE(launch());
    openChat();
    const IWindow& input = *driver().find("MsgBoxChat/m_EditBox");
    const float laidOut = input.getWidth();
    MsgBoxChat::getInstance()->onWhisperPlayer("Morwen");
    wait(0.3f);
    ASSERT_TRUE(expect("MsgBoxChat/m_EditBoxTo", "Morwen"));
    // The prefix must have narrowed the input here, or the check that the width comes back would
    // prove nothing.
    ASSERT_LT(input.getWidth(), laidOut);
    // A command is taken here and echoes nothing, so no chat event draws the prefix again.
    send("@setfps 60");
    EXPECT_EQ(server().received<MsgChatInfo>().size(), 0U);
    EXPECT_EQ(dynamic_cast<EditBox*>(driver().find("MsgBoxChat/m_EditBoxTo"))->getText(), "");
    // The room of the emptied prefix must go back to the input, to the width it was laid out with.
    EXPECT_FLOAT_EQ(input.getWidth(), laidOut);
    EXPECT_EQ(dynamic_cast<const EditBox&>(input).getText(), "");
    // The whisper still goes to the same player, and its echo shows whom to again.
    send("Still there?");
    ASSERT_EQ(server().received<MsgChatInfo>().size(), 1U);
    // The empty prefix is a matter of display: the chat still holds Morwen as its addressee.
    EXPECT_EQ(server().received<MsgChatInfo>()[0].targetName, "Morwen");
}

TEST_F(SocialJourney, TheChatOpenedAgainWhileItsSlideOutStillRunsStaysOpen) {
    ASSERT_TRUE(launch());
    openChat();
    MsgBoxChat& chat = *MsgBoxChat::getInstance();
    // Starts the slide-out and does not wait for it, so that the calls below fall into the running
    // animation.
    ASSERT_TRUE(chat.closeByAction());
    // Something closes every box while the chat slides out, and the player opens it again at once.
    UiSystem::getInstance()->closeAllModalWindows();
    chat.showByAction({});
    // Leaves time for the first slide-out to come to its end. If that end still closed the chat,
    // the checks below would find it gone.
    wait(0.6f);
    EXPECT_TRUE(chat.isShowing());
    EXPECT_TRUE(isShown("MsgBoxChat/m_EditBox"));
}

// On a narrow screen the lobby's page begins beyond the screen's left edge: the chat stops at that edge, its tabs
// whole.
TEST_F(SocialJourney, OnANarrowScreenTheChatStopsAtTheScreensEdge) {
    deviceSize = {1024, 768};
    ASSERT_TRUE(launch());
    // The precondition of the case: on a screen wide enough for the page, x would not be negative
    // and the edge would play no part.
    ASSERT_LT(ScreenLobby::findPanelPosition().value().x, 0);
    openChat();
    // The chat takes the page's position but no x below 0: with the page at -50 it stands at 0.
    // The y is taken over unchanged.
    EXPECT_EQ(MsgBoxChat::getInstance()->getPosition().x, 0);
    EXPECT_EQ(MsgBoxChat::getInstance()->getPosition().y, ScreenLobby::findPanelPosition().value().y);
    shot("narrow");
}

TEST_F(SocialJourney, ALineSentBeforeTheServersClockIsKnownDisablesTheEnterButton) {
    ASSERT_TRUE(launch());
    openChat();
    // Puts the client back to where it has no server time, while the session and the chat go on.
    HandlerHeartbeat::getInstance()->reset();
    ASSERT_FALSE(HandlerHeartbeat::getInstance()->isServerTimeSynchronised());
    send("Anyone?");
    ASSERT_EQ(server().received<MsgChatInfo>().size(), 1U);
    // The cool-down must begin even without a server time to reckon from; otherwise the player
    // could send line after line until the clock is known.
    EXPECT_FALSE(driver().find("MsgBoxChat/m_BtnEnter")->isEnabled());
}

TEST_F(SocialJourney, InProductionACommandIsChat) {
    ASSERT_TRUE(launch());
    openChat();
    // As a whisper, so that no cool-down of the world channel comes into it; the line must go out
    // like any other.
    MsgBoxChat::getInstance()->onWhisperPlayer("Morwen");
    send("@setfps 20");
    EXPECT_EQ(server().received<MsgChatInfo>().size(), 1U);
    // The other half of the rule: the command is sent as text and has no effect here, so the
    // interval stays at that of 60 frames a second.
    EXPECT_DOUBLE_EQ(Engine::getInstance()->frameInterval(), 1.0 / 60);
}

TEST_F(SocialJourney, TheCrashTestIsTakenButDoesNothingUntilItIsArmed) {
    edition.environment = ENVIRONMENT::PreAlpha;
    ASSERT_TRUE(launch());
    openChat();
    // Away from the world channel's cool-down.
    MsgBoxChat::getInstance()->onWhisperPlayer("Morwen");
    const Config& config = *Config::getInstance();
    send("@crashdump early");
    // Taken and dropped: the command is not sent as chat, and its parameter is not stored either
    // while the test is not armed.
    EXPECT_TRUE(server().received<MsgChatInfo>().empty());
    EXPECT_EQ(config.getDumpParam(), "");

    send("@crashenable");
    // The command sets both switches at once, the crash test and the dump.
    EXPECT_TRUE(config.isCrashTestArmed());
    EXPECT_TRUE(config.isDumpEnabled());
    EXPECT_TRUE(server().received<MsgChatInfo>().empty());
}

TEST_F(SocialJourney, TheLanguageFilterIsStoredAndDropsLinesAsTheyArrive) {
    edition.language = LANGUAGES::German;
    ASSERT_TRUE(launch());
    openChat();
    tap("MsgBoxChat/m_BtnSetting");
    await("Panellanguage[1]/m_BtnToggle");
    expect("Panellanguage[1]", "German");
    shot("languages");
    // The information rows are made from the language rows' template, whatever the information grid held.
    const IWindow& information = *MsgBoxLanguageSetting::getInstance()->find<IWindow>("m_GirdInformation");
    ASSERT_EQ(information.getChildCount(), 1);
    EXPECT_EQ(information.getChildByIndex(0)->getId(), "m_PanelLanguage");
    // The languages are on at first, so one touch switches German off.
    tap("Panellanguage[1]/m_BtnToggle");
    tap("MsgBoxLanguageSetting/m_BtnReturn");
    awaitGone("MsgBoxLanguageSetting/m_BtnReturn");

    const std::optional<Bytes> stored = Cache::getData(HandlerChat::kLanguageCacheKey);
    ASSERT_TRUE(stored);
    // Reads the stored bytes back with the chat's own decoder and limit, so the check covers the
    // format on disk and not just the state in memory.
    const ChatCache::Switches switches = ChatCache::decodeSwitches(*stored, HandlerChat::kMaxLanguageSwitches);
    ASSERT_EQ(switches.size(), 11U);
    // The position in the stored list matches the row that was touched, and each entry pairs the
    // language's number with its switch.
    EXPECT_EQ(switches[1], (std::pair<int32_t, bool>{static_cast<int32_t>(LANGUAGES::German), false}));

    MsgChatInfo line;
    line.channel = kWorld;
    line.senderId = kMorwen;
    line.senderName = "Morwen";
    line.text = "<sfont>Hallo</sfont>";
    line.language = static_cast<int32_t>(LANGUAGES::German);
    server().push(line);
    // The same sender and channel again; apart from the words, only the language differs, so
    // nothing else can explain why one line is shown and the other is not.
    line.text = "<sfont>Bonjour</sfont>";
    line.language = static_cast<int32_t>(LANGUAGES::French);
    server().push(line);
    wait(0.3f);
    const std::string shown = driver().text("MsgBoxChat/m_List");
    EXPECT_EQ(shown.find("Hallo"), std::string::npos);
    // The line that passes also shows that the lines had arrived by the time the list was read.
    EXPECT_NE(shown.find("Bonjour"), std::string::npos);
}

// Adds the sandbox's record of the player's friends, gifts and requests. A test that sets it
// before launch() has the client start from it; a later change is known to the server alone.
class FriendsJourney : public SocialJourney {
protected:
    // A reference into the running sandbox, so a write takes effect at once and a read shows what
    // the server did.
    SocialState& friends() { return playerOf(sandbox()).state<SocialState>(); }

    // The assertion returns from this helper only, not from the test, so a test goes on even if
    // the screen did not open. Needs at least one friend, since it waits for a row.
    void openFriends() {
        ASSERT_TRUE(open(ScreenId::Social));
        await("PanelFriendItem");
        wait(0.5f);
    }
};

TEST_F(FriendsJourney, TheListIsSortedAGiftGoesOutUpToTheLimitAndAFriendIsRemoved) {
    // One below each limit, so a single gift leads from 4/5 to 5/5, and a single removal uses up
    // the day.
    friends().giftsSent = friends().sendGiftLimit - 1;
    friends().removals = friends().removalLimit - 1;
    ASSERT_TRUE(launch());
    openFriends();
    // The latest login first; two friends last seen on the same day in the order of their rank.
    expect("PanelFriendItem[0]", "Morwen");
    expect("PanelFriendItem[0]/m_LblLoginDate", "Online");
    expect("PanelFriendItem[1]", "Brannoc");
    expect("PanelFriendItem[2]", "Aldric");
    expect("PanelFriendItem[3]", "Isolde");
    expect("PanelFriendItem[3]/m_LblLoginDate", "Last Online");
    expect("m_LblNumSend", "4/5");
    // A friend's name is its text only; the add page's lines carry it as their tip too.
    EXPECT_EQ(driver().find("PanelFriendItem[0]/m_LblName")->getTip(), "");
    shot("list");

    tap("PanelFriendItem[0]/m_BtnSend");
    wait(0.3f);
    EXPECT_EQ(server().received<MsgSendGiftReq>().size(), 1U);
    // The button goes out for this friend alone; the other rows keep theirs, which the next touch
    // uses.
    EXPECT_FALSE(driver().find("PanelFriendItem[0]/m_BtnSend")->isEnabled());
    expect("m_LblNumSend", "5/5");
    tap("PanelFriendItem[2]/m_BtnSend"); // the day's gifts are spent
    dismissNotice("You have sent all the energy you can today.");
    // Still one request: the client knows that the limit is reached and does not ask the server.
    EXPECT_EQ(server().received<MsgSendGiftReq>().size(), 1U);

    tap("PanelFriendItem[2]/m_LblName");
    await("PanelFriendExpand/m_BtnRemove");
    expect("PanelFriendExpand/m_LblGuild", "- -");
    shot("expanded");
    tap("PanelFriendExpand/m_BtnRemove");
    // The question tells the count before this removal, 2 of 3.
    expect("MsgBoxCommon", "Removed today: 2/3");
    tap("MsgBoxCommon/m_BtnYes");
    awaitGone("PanelFriendExpand/m_BtnRemove");
    wait(0.3f);
    // 7003 is Aldric, the row at index 2. The handler and the drawn list are checked apart, as
    // either could keep him.
    EXPECT_FALSE(HandlerSocial::getInstance()->isFriend(7003));
    EXPECT_EQ(driver().text("m_ListFriend").find("Aldric"), std::string::npos);

    // That was the last removal of the day.
    tap("PanelFriendItem[1]/m_LblName");
    // With Aldric gone the list is Morwen, Brannoc, Isolde, so index 1 is still Brannoc.
    await("PanelFriendExpand/m_BtnRemove");
    tap("PanelFriendExpand/m_BtnRemove");
    expect("MsgBoxCommon", "You have removed all the friends you can today.");
    tap("MsgBoxCommon/m_BtnOk");
    // No second request went out: the limit of 3 is reached and the client refuses by itself.
    EXPECT_EQ(server().received<MsgDeleteAFriendReq>().size(), 1U);
    EXPECT_TRUE(isShown("PanelFriendExpand/m_BtnRemove"));
}

TEST_F(FriendsJourney, ANameLongerThanTheSearchBoxStaysInsideIt) {
    ASSERT_TRUE(launch());
    openFriends();
    tap("m_PanelFriend/m_BtnAdd");
    await("PanelFriendAddItem");
    // The box draws only what fits, and the layout checks that run at rest judge what it draws.
    tap("m_Panel1/m_EditBoxInput");
    const std::string name = "Bartholomew Ironwood of the Long Winter Road beyond the Grey Hills";
    driver().type(name);
    wait(1);
    // Asks for the whole name, as the input must keep all of it although it draws just a part.
    EXPECT_TRUE(expect("m_Panel1/m_EditBoxInput", name));
    shot("long search");
}

// Letter by letter, the typed line scrolls out of the box's left end and on past the screen's side. The box shows only
// what fits inside it, so at no length does a hidden end stand near a side of the screen.
TEST_F(FriendsJourney, ASearchThatGrowsLetterByLetterNeverTouchesASideOfTheScreen) {
    // Narrow letters, so that some length ends in the band by the side; enough of them to pass it by far.
    constexpr int kLetters = 240;
    ASSERT_TRUE(launch());
    openFriends();
    tap("m_PanelFriend/m_BtnAdd");
    await("PanelFriendAddItem");
    tap("m_Panel1/m_EditBoxInput");
    std::vector<std::string> faults;
    // Stops at the first length with a fault, so the report names the shortest line that fails.
    for (int letter = 0; letter < kLetters && faults.empty(); ++letter) {
        driver().type("i");
        // Each length needs a frame of its own, or the checks would judge the line as it was drawn
        // before.
        driver().runFrame();
        for (const std::string& fault : layout_checks::findAll()) {
            // Looks at the search box alone; other faults on the page are not this test's matter.
            if (fault.find("m_EditBoxInput") != std::string::npos)
                faults.push_back(formatText("#0 at #1 letters", fault, letter + 1));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(FriendsJourney, PlayersAreFoundByNameAndByIdAndAskedOnce) {
    ASSERT_TRUE(launch());
    openFriends();
    tap("m_PanelFriend/m_BtnAdd");
    await("PanelFriendAddItem");
    expect("m_ListSearch", "Gwendolyn");
    expect("m_ListSearch", "Hadrian");

    tap("m_Panel1/m_BtnSearch");
    dismissNotice("Type a name or an id first.");

    tap("m_Panel1/m_EditBoxInput");
    driver().type("Hadrian");
    tap("m_Panel1/m_BtnSearch");
    wait(0.3f);
    // One request in all: the search with an empty input was refused in the client.
    ASSERT_EQ(server().received<MsgSearchFriendInConReq>().size(), 1U);
    EXPECT_TRUE(server().received<MsgSearchFriendInConReq>()[0].byName);
    EXPECT_EQ(driver().text("m_ListSearch").find("Gwendolyn"), std::string::npos);
    expect("PanelFriendAddItem[0]", "Hadrian");
    // The tip carries the name with its sfont tags, unlike the friend list, where it is empty.
    EXPECT_EQ(driver().find("PanelFriendAddItem[0]/m_LblName")->getTip(), "<sfont>Hadrian</sfont>");
    tap("PanelFriendAddItem[0]/m_BtnAdd");
    dismissNotice("Your request has been sent.");
    awaitGone("PanelFriendAddItem");

    // The second tab changes the search from names to ids; the input keeps its text, which is why
    // it is cleared below.
    tap("m_Panel1/m_TabBar/TabButton[1]");
    tap("m_Panel1/m_EditBoxInput");
    // Seven backspaces remove "Hadrian" before the new text. The letters after the number must not
    // spoil the id: "7203th" asks for 7203.
    driver().type(std::string(std::strlen("Hadrian"), '\b') + "7203th");
    tap("m_Panel1/m_BtnSearch");
    wait(0.3f);
    EXPECT_EQ(server().received<MsgSearchFriendInConReq>().back().playerId, 7203);
    expect("PanelFriendAddItem[0]", "Ysolde");
    shot("found");

    // A request that the server has already had is refused, and the row stays.
    friends().applied.insert(7203);
    // The request was noted on the server behind the client's back, so the client still offers the
    // button and the refusal comes from the server.
    tap("PanelFriendAddItem[0]/m_BtnAdd");
    dismissNotice("You have already sent a request.");
    EXPECT_TRUE(isShown("PanelFriendAddItem[0]/m_BtnAdd"));

    // The page's own way back asks for the friend list again and shows it.
    const size_t asked = server().received<MsgQueryFriendListReq>().size();
    tap("PanelFriendAdd/m_BtnReturn");
    wait(1.0f);
    // Compared with the count taken just before, since the list has been asked for earlier as
    // well.
    EXPECT_EQ(server().received<MsgQueryFriendListReq>().size(), asked + 1);
    EXPECT_EQ(ScreenSocial::find()->getPanelView(), PanelSocial::Friends);
}

TEST_F(FriendsJourney, RequestsAreApprovedUpToTheLimitAndRejected) {
    // Leaves room for exactly one more: with four friends the limit is 5, so the first approval
    // succeeds and the second does not.
    friends().friendLimit = static_cast<int32_t>(friends().friends.size()) + 1;
    ASSERT_TRUE(launch());
    openFriends();
    tap("m_PanelFriend/m_BtnRequest");
    await("PanelFriendApplyItem");
    wait(0.3f);
    expect("PanelFriendApplyItem[0]", "Elspeth");
    expect("PanelFriendApplyItem[1]", "Corwin");
    expect("PanelFriendApplyItem[2]", "Fenwick");
    shot("requests");

    tap("PanelFriendApplyItem[0]/m_BtnApprove");
    dismissNotice("You have a new friend.");
    // 7102 is Elspeth, who stood at the top; her row is gone, so index 0 now means Corwin.
    EXPECT_TRUE(HandlerSocial::getInstance()->isFriend(7102));
    expect("m_LblNumFriend", "5");

    // The list is full now: the server refuses, and the request stays.
    tap("PanelFriendApplyItem[0]/m_BtnApprove");
    dismissNotice("Your friend list is full.");
    expect("PanelFriendApplyItem[0]", "Corwin");

    tap("PanelFriendApplyItem[0]/m_BtnReject");
    wait(0.3f);
    expect("PanelFriendApplyItem[0]", "Fenwick");
    tap("m_BtnAllDelete");
    awaitGone("PanelFriendApplyItem");
    // One message for Corwin's rejection and one from the button that clears the rest.
    EXPECT_EQ(server().received<MsgDeleteAppReq>().size(), 2U);
    EXPECT_TRUE(HandlerSocial::getInstance()->getApplyList().empty());
}

// A request that waits as the player comes into the lobby is marked on the pages' requests buttons as on the lobby's
// friends button, until the last request is answered.
TEST_F(FriendsJourney, AWaitingRequestIsMarkedOnEveryPageUntilItIsAnswered) {
    ASSERT_TRUE(launch());
    // True before any friends' page has been opened, so the mark comes from what the server told
    // at login.
    ASSERT_TRUE(HandlerSocial::getInstance()->hasNewApply());
    openFriends();
    EXPECT_TRUE(isShown("m_PanelFriend/m_BtnRequest/m_PicNew"));
    tap("m_PanelFriend/m_BtnAdd");
    ASSERT_TRUE(await("PanelFriendAdd/m_BtnRequest"));
    EXPECT_TRUE(isShown("PanelFriendAdd/m_BtnRequest/m_PicNew"));

    tap("PanelFriendAdd/m_BtnRequest");
    ASSERT_TRUE(await("m_BtnAllDelete"));
    await("PanelFriendApplyItem");
    // Answers what is left in one go, which must take the mark off the other pages too.
    tap("m_BtnAllDelete");
    awaitGone("PanelFriendApplyItem");
    ScreenSocial::openFriendList();
    wait(0.5f);
    EXPECT_FALSE(isShown("m_PanelFriend/m_BtnRequest/m_PicNew"));
}

TEST_F(FriendsJourney, AFriendlyFightIsPlayedAgainstTheFriendAfterARefusal) {
    ASSERT_TRUE(launch());
    openFriends();
    tap("PanelFriendItem[1]/m_LblName");
    await("PanelFriendExpand/m_BtnCombat");
    // Used up by the first request. The second touch on the same button gets the sandbox's own
    // answer and leads to the battle.
    server().once([](Session& session, const MsgFightWithFriendReq&) { session.send(MsgCombatError{}); });
    tap("PanelFriendExpand/m_BtnCombat");
    await("MsgBoxCommon/m_BtnOk");
    tap("MsgBoxCommon/m_BtnOk");
    awaitGone("MsgBoxCommon");

    HandlerCombat& combat = *HandlerCombat::getInstance();
    // Detaches the view before the second request, so the battle is not tied to one that was set
    // earlier.
    combat.setView(nullptr);
    tap("PanelFriendExpand/m_BtnCombat");
    await("MsgBoxCombatLoading");
    ASSERT_EQ(server().received<MsgFightWithFriendReq>().size(), 2U);
    EXPECT_EQ(server().received<MsgFightWithFriendReq>().back().playerId, 7004);
    // Asked again frame by frame until the battle is over; its length is not fixed, so a plain
    // wait would not do.
    driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
    await("MsgBoxCombatResult");
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Social));
    // Leaving the result gives up the battle's data, so the next fight does not meet this one's.
    EXPECT_EQ(combat.getCombatData(), nullptr);
}

// The chat slides in from the left to where the window that opens it stands: the lobby's page, the shared card's or
// hero's box, the friends' page.
TEST_F(FriendsJourney, TheChatSlidesInToWhereItsOpenerStands) {
    ASSERT_TRUE(launch());
    MsgBoxChat& chat = *MsgBoxChat::getInstance();
    // Touches the opener and looks twice. Halfway through the slide x must still be smaller than
    // the target while y already matches, as the movement is level; after one and a half slides
    // both must match. A failed assertion inside leaves the lambda only.
    const auto opensAt = [&](std::string_view button, const Vector3& point) {
        ASSERT_TRUE(tap(button));
        wait(MsgBoxChat::kSlideSeconds / 2);
        EXPECT_LT(chat.getPosition().x, point.x) << button << " is still sliding in from the left";
        EXPECT_EQ(chat.getPosition().y, point.y) << button;
        wait(MsgBoxChat::kSlideSeconds);
        EXPECT_EQ(chat.getPosition().x, point.x) << button;
        EXPECT_EQ(chat.getPosition().y, point.y) << button;
        // Names the picture after the window, the part before the slash:
        // "MsgBoxCardView/m_BtnShare" gives "MsgBoxCardView". A name without a slash is used
        // whole.
        shot(button.substr(0, button.find('/')));
        // Closes the chat so that the next opener brings it in anew and from its own place.
        chat.closeModal();
        awaitGone("MsgBoxChat");
    };
    const std::optional<Vector3> lobby = ScreenLobby::findPanelPosition();
    ASSERT_TRUE(lobby);
    opensAt("m_BtnChat", *lobby);

    CardData card;
    ASSERT_TRUE(card.initWithCardInsId(2, true, GameDefine::INSTANCE_SRC_ROLE));
    MsgBoxCardView::open(card, {.mode = CardViewMode::OwnCard});
    await("MsgBoxCardView/m_BtnShare");
    opensAt("MsgBoxCardView/m_BtnShare", MsgBoxCardView::getInstance()->getPosition());

    HeroData hero;
    ASSERT_TRUE(hero.initWithHeroInstId(1, 30));
    MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_OWN_HERO});
    await("MsgBoxHeroView/m_Button");
    opensAt("MsgBoxHeroView/m_Button", MsgBoxHeroView::getInstance()->getPosition());

    openFriends();
    tap("PanelFriendItem[1]/m_LblName");
    await("PanelFriendExpand/m_BtnChat");
    opensAt("PanelFriendExpand/m_BtnChat", ScreenSocial::find()->getPosition());
}

TEST_F(FriendsJourney, ARestartKeepsThePagesForTheSamePlayerAndAnotherAccountStartsOnAnEmptyFriendList) {
    ASSERT_TRUE(launch());
    openFriends();
    // Each of the three pages is opened and filled before the restart, so that each has something
    // to keep or to lose.
    tap("PanelFriendItem[1]/m_LblName");
    await("PanelFriendExpand/m_BtnRemove");
    ScreenSocial::openAddFriend();
    await("PanelFriendAddItem");
    ScreenSocial::openRequests();
    await("PanelFriendApplyItem");
    // Used after both restarts below, so the test relies on the panel living on while its content
    // is reset.
    const PanelSocial* social = ScreenSocial::find();
    ASSERT_NE(social, nullptr);

    // The same player comes back to the pages as they were left.
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    EXPECT_FALSE(social->friendList().rows().empty());
    EXPECT_FALSE(social->addFriend().rows().empty());
    // The requests were the page opened last, and the restart leaves that choice alone.
    EXPECT_EQ(social->getPanelView(), PanelSocial::Requests);
    ScreenSocial::openFriendList();
    ASSERT_TRUE(open(ScreenId::Social));
    await("PanelFriendItem");
    // The friend's row was opened before the restart and is found open again.
    EXPECT_TRUE(isShown("PanelFriendExpand/m_BtnRemove"));

    // Another account finds nothing of the last one's pages, and starts on the friend list.
    ASSERT_TRUE(restartAsAnotherAccount());
    // Read before any page is opened, so the emptying is seen to come from the change of account
    // and not from a fresh query.
    EXPECT_TRUE(social->friendList().rows().empty());
    EXPECT_TRUE(social->addFriend().rows().empty());
    EXPECT_EQ(social->getPanelView(), PanelSocial::Friends);
    openFriends();
    EXPECT_TRUE(isShown("m_PanelFriend/m_BtnRequest"));
    // Brannoc's opened row belonged to the last account; the list that is now filled must start
    // with its rows closed.
    EXPECT_FALSE(isShown("PanelFriendExpand/m_BtnRemove"));
    EXPECT_FALSE(isShown("PanelFriendApplyItem"));
}

} // namespace
} // namespace qf
