#include "base/StringBuilder.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/common/view/LinkElement.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/model/HandlerSocial.h"
#include "game/social/view/MsgBoxChat.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "platform/edition/Config.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Friends.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

constexpr int32_t kWorld = 1;
constexpr int32_t kPrivate = 2;
constexpr int64_t kMorwen = 7002;
/// Far enough apart to find any link in a line.
constexpr float kProbeStep = 6;

class SocialJourney : public JourneyTest {
protected:
    MessageServer& server() { return sandbox().messages(); }

    void openChat() {
        tap("m_BtnChat");
        await("MsgBoxChat/m_EditBox");
        wait(0.5f);
    }

    void write(std::string_view text) {
        tap("MsgBoxChat/m_EditBox");
        driver().type(text);
        wait(0.3f);
    }

    void pushLine(int32_t channel, std::string text, int64_t senderId = kMorwen, std::string sender = "Morwen") {
        MsgChatInfo line;
        line.channel = channel;
        line.senderId = senderId;
        line.senderName = std::move(sender);
        line.text = std::move(text);
        line.language = static_cast<int32_t>(LANGUAGES::English);
        server().push(line);
        wait(0.3f);
    }

    /// The label of the newest line of the list.
    RichLabel& newestLine() { return *dynamic_cast<RichLabel*>(driver().find("CommonMsgItem[0]/m_RichLabelText")); }

    /// Touches the first link of that kind in the label; false if it holds none.
    bool tapLink(RichLabel& label, LinkElement::E_TYPE type) {
        for (float y = kProbeStep / 2; y < label.getHeight(); y += kProbeStep) {
            for (float x = kProbeStep / 2; x < label.getWidth(); x += kProbeStep) {
                const Vector3 point{x, y, 0};
                const auto link = std::dynamic_pointer_cast<LinkElement>(label.findElementUnderPoint(point));
                if (link && link->getTarget().type == type) {
                    driver().tapAt(label.toScreen(point));
                    wait(0.3f);
                    return true;
                }
            }
        }
        return false;
    }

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

TEST_F(SocialJourney, AWorldLineGoesOutCoolsDownAndAnAnswerSharesACard) {
    ASSERT_TRUE(launch());
    openChat();
    write("Hello, realm\n");
    await("CommonMsgItem");
    const std::vector<MsgChatInfo> sent = server().received<MsgChatInfo>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].channel, kWorld);
    EXPECT_EQ(sent[0].text, "<sfont>Hello, realm</sfont>");
    EXPECT_EQ(sent[0].senderName, HandlerRole::getInstance()->getName());
    expect("CommonMsgItem[1]", "Hello, realm");

    // The cool-down holds for the button and for the return key alike.
    EXPECT_FALSE(driver().find("MsgBoxChat/m_BtnEnter")->isEnabled());
    expect("MsgBoxChat/m_LblLimitTime", "s");
    write("Again\n");
    EXPECT_EQ(server().received<MsgChatInfo>().size(), 1U);
    shot("cooling");

    // Morwen answers the first line with a card.
    expect("CommonMsgItem[0]", "Morwen");
    expect("CommonMsgItem[0]", "Look what I found");
    ASSERT_TRUE(tapLink(newestLine(), LinkElement::E_TYPE::Card));
    await("MsgBoxCardView");
    expect("MsgBoxCardView", "Cinder Dragon");
    tap("MsgBoxCardView/m_BtnClose");
    awaitGone("MsgBoxCardView");

    wait(static_cast<float>(Config::getInstance()->getChatPauseDuration()));
    EXPECT_TRUE(driver().find("MsgBoxChat/m_BtnEnter")->isEnabled());
    write("Again");
    tap("MsgBoxChat/m_BtnEnter");
    wait(0.3f);
    EXPECT_EQ(server().received<MsgChatInfo>().size(), 2U);
}

TEST_F(SocialJourney, ARefusedLineIsToldInTheChannelAndTheChatStaysUsable) {
    ASSERT_TRUE(launch());
    openChat();
    server().once([](Session& session, const MsgChatInfo& line) {
        MsgChatInfoFailRes refusal;
        refusal.reason = MsgChatInfoFailRes::Reason::NoRights;
        refusal.channel = line.channel;
        session.send(refusal);
    });
    write("Anyone?\n");
    expect("CommonMsgItem[0]", "You may not speak in this channel.");
    EXPECT_TRUE(driver().find("MsgBoxChat/m_EditBox")->isVisible());

    write("\n"); // an empty line is refused in the client
    expect("MsgBoxReward", "Write something first.");
    EXPECT_EQ(server().received<MsgChatInfo>().size(), 1U);
}

TEST_F(SocialJourney, AnotherPlayersMarkupIsPlainTextAndOpensNothing) {
    ASSERT_TRUE(launch());
    openChat();
    pushLine(kWorld, R"(<sfont>free gold </sfont><link color="cs_gold" id="139" type="5" extra="1">[HERE]</link>)"
                     R"(<font size="90" color="cs_red">BIG</font><link id="1" type="4">[Admin]</link>)");
    expect("CommonMsgItem[0]", "[HERE]");
    expect("CommonMsgItem[0]", "BIG");
    EXPECT_FALSE(hasLink(newestLine(), LinkElement::E_TYPE::Function));
    // The one player link is the head of the line, which names the real sender.
    ASSERT_TRUE(tapLink(newestLine(), LinkElement::E_TYPE::Player));
    await("MsgBoxChatMenu/m_BtnWhisper");
    back();
    awaitGone("MsgBoxChatMenu/m_BtnWhisper");

    // A card that this client does not know opens nothing.
    pushLine(kWorld, R"(<link color="cs_GreenTxt" id="99999" type="1">[Nothing]</link>)");
    ASSERT_TRUE(tapLink(newestLine(), LinkElement::E_TYPE::Card));
    EXPECT_FALSE(isShown("MsgBoxCardView"));
    EXPECT_TRUE(isShown("MsgBoxChat/m_EditBox"));
}

TEST_F(SocialJourney, AWhisperThePlayerMenuAReportAndAGag) {
    ASSERT_TRUE(launch());
    openChat();
    pushLine(kWorld, "<sfont>Who wants to trade?</sfont>");
    ASSERT_TRUE(tapLink(newestLine(), LinkElement::E_TYPE::Player));
    await("MsgBoxChatMenu/m_BtnWhisper");
    shot("menu");
    tap("MsgBoxChatMenu/m_BtnWhisper");
    awaitGone("MsgBoxChatMenu/m_BtnWhisper");
    EXPECT_EQ(MsgBoxChat::getInstance()->getCurrentChannel(), kPrivate);
    expect("MsgBoxChat/m_EditBoxTo", "Morwen");
    write("Name your price\n");
    wait(0.3f);
    const std::vector<MsgChatInfo> sent = server().received<MsgChatInfo>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].channel, kPrivate);
    EXPECT_EQ(sent[0].targetName, "Morwen");
    expect("CommonMsgItem[0]", "Meet me by the old bridge.");
    expect("CommonMsgItem[1]", "To Morwen");

    // A whisper to somebody who is not online is refused.
    MsgBoxChat::getInstance()->onWhisperPlayer("Nobody");
    write("Hello?\n");
    expect("CommonMsgItem[0]", "That player is not online.");

    // Report Morwen's answer, then gag her: her next line is not shown.
    ASSERT_TRUE(tapLink(*dynamic_cast<RichLabel*>(driver().find("CommonMsgItem[1]/m_RichLabelText")),
                        LinkElement::E_TYPE::Player));
    await("MsgBoxChatMenu/m_BtnReport");
    tap("MsgBoxChatMenu/m_BtnReport");
    await("MsgBoxCommon");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    ASSERT_EQ(server().received<MsgReportChatInfo>().size(), 1U);
    EXPECT_EQ(server().received<MsgReportChatInfo>()[0].senderId, kMorwen);
    expect("MsgBoxReward", "Reports today: 1/5");
    tap("MsgBoxReward");
    awaitGone("MsgBoxReward");

    MsgBoxChat::getInstance()->selectTab(kWorld);
    pushLine(kWorld, "<sfont>Still there?</sfont>");
    ASSERT_TRUE(tapLink(newestLine(), LinkElement::E_TYPE::Player));
    await("MsgBoxChatMenu/m_TBtnBan");
    tap("MsgBoxChatMenu/m_TBtnBan");
    wait(0.3f);
    EXPECT_TRUE(HandlerChat::getInstance()->isGagPlayer(kMorwen));
    pushLine(kWorld, "<sfont>Hidden</sfont>");
    EXPECT_EQ(driver().text("CommonMsgItem[0]").find("Hidden"), std::string::npos);
}

TEST_F(SocialJourney, ASharedCardTravelsAsALinkThatOpensIt) {
    ASSERT_TRUE(launch());
    CardData card;
    ASSERT_TRUE(card.initWithCardInsId(2, true, GameDefine::INSTANCE_SRC_ROLE));
    MsgBoxCardView::open(card, {.mode = CardViewMode::OwnCard});
    tap("MsgBoxCardView/m_BtnShare");
    await("MsgBoxChat/m_EditBox");
    wait(0.5f);
    expect("MsgBoxChat/m_EditBox", card.m_sDisplayName);
    write("\n");
    const std::vector<MsgChatInfo> sent = server().received<MsgChatInfo>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_THAT(sent[0].text, testing::HasSubstr(formatText(R"(id="#0,)", card.m_iDefID)));
    await("CommonMsgItem");
    ASSERT_TRUE(tapLink(*dynamic_cast<RichLabel*>(driver().find("CommonMsgItem[1]/m_RichLabelText")),
                        LinkElement::E_TYPE::Card));
    await("MsgBoxCardView");
    expect("MsgBoxCardView", card.m_sDisplayName);
}

} // namespace
} // namespace qf
