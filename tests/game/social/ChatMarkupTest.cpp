#include "game/social/model/ChatMarkup.h"

#include "game/common/model/FilterCharConfig.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

struct Case {
    const char* sent;
    const char* shown;
};

// What another player's client sends, and what this one shows of it.
constexpr Case kCases[] = {
    {"<sfont>hello</sfont>", "<sfont>hello</sfont>"},
    {R"(<sfont>hi </sfont><image scale="0.5" id="chat_emot_7" />)",
     R"(<sfont>hi </sfont><image id="chat_emot_7" scale="0.5" />)"},
    // Any other picture is dropped, whatever its scale.
    {R"(<image id="icon_coin" scale="9" />)", ""},
    {R"(<image id="chat_emot_60" />)", ""},
    {R"(<link color="cs_BlueTxt" id="701,5" type="1" extra="2">[Cinder Dragon]</link>)",
     R"(<link color="cs_BlueTxt" id="701,5" type="1" extra="2">[Cinder Dragon]</link>)"},
    {R"(<link color="cs_yellowTxt" id="201" type="2">[Orrin]</link>)",
     R"(<link color="cs_yellowTxt" id="201" type="2" extra="">[Orrin]</link>)"},
    {R"(<link color="cs_Evil" id="12" type="6" extra="3">Keep</link>)",
     R"(<link color="cs_GreenTxt" id="12" type="6" extra="3">Keep</link>)"},
    {R"(<link color="cs_title_color_01" id="12" type="6" extra="">Keep</link>)",
     R"(<link color="cs_title_color_01" id="12" type="6" extra="">Keep</link>)"},
    // The player link is made by the receiving client; a function link opens whatever it names.
    {R"(<link id="3" type="4">[Admin]</link>)", "<sfont>[Admin]</sfont>"},
    {R"(<link id="139" type="5" extra="1_2_3">[Free gold]</link>)", "<sfont>[Free gold]</sfont>"},
    {R"(<link id="7;drop" type="1">[Card]</link>)", "<sfont>[Card]</sfont>"},
    {R"(<link id="7" type="1" extra="x">[Card]</link>)", "<sfont>[Card]</sfont>"},
    {R"(<font color="cs_gold" size="90">big</font>)", "<sfont>big</sfont>"},
    {"a < b", "<sfont>a &lt; b</sfont>"},
    {"<sfont>&lt;link type='5'&gt;</sfont>", "<sfont>&lt;link type=&apos;5&apos;&gt;</sfont>"},
    // The line ends at its first broken or cut-off character, keeping what came before it; an element it cuts short
    // leaves text that no longer parses, shown as it stands.
    {"<sfont>ab</sfont>\xf2<sfont>c</sfont>", "<sfont>ab</sfont>"},
    {"<sfont>\xc3\xa9</sfont>\xc3", "<sfont>\xc3\xa9</sfont>"},
    {"<sfont>a\xf2\"b</sfont>", "<sfont>&lt;sfont&gt;a</sfont>"},
    {"\xc7<b>x</b>", ""},
};

TEST(ChatMarkupTest, KeepsOnlyWhatTheChatWritesItself) {
    for (const Case& line : kCases)
        EXPECT_EQ(ChatMarkup::sanitize(line.sent), line.shown) << line.sent;
}

TEST(ChatMarkupTest, MasksTheTypedTextBeforeItIsEscaped) {
    const auto mask = [](std::string_view text) {
        std::string masked(text);
        for (size_t at = masked.find("lt"); at != std::string::npos; at = masked.find("lt", at))
            masked.replace(at, 2, "**");
        return masked;
    };
    EXPECT_EQ(ChatMarkup::sanitize("<sfont>salt &lt;</sfont>", mask), "<sfont>sa** &lt;</sfont>");
    // A shared link's shown text is written by the sender too.
    EXPECT_EQ(ChatMarkup::sanitize(R"(<link color="cs_BlueTxt" id="701" type="1" extra="0">[salt &lt;]</link>)", mask),
              R"(<link color="cs_BlueTxt" id="701" type="1" extra="0">[sa** &lt;]</link>)");
}

// The sender chooses the bytes: a broken sequence, an escape or a NUL before a forbidden word must not carry it past
// the mask.
TEST(ChatMarkupTest, NoForbiddenWordGetsPastTheMaskInAnotherSpelling) {
    using namespace std::string_literals;
    const MemoryFiles files{{"configs/FilterChar.xml", R"(<r><chat><string value="idiot"/></chat><name/></r>)"}};
    FilterCharConfig filter;
    ASSERT_TRUE(filter.initialize());
    const auto mask = [&](std::string_view text) {
        std::string line(text);
        return filter.replaceWords(line);
    };
    for (const std::string& sent : {"ok \xff idiot"s, "<sfont>\xc3 idiot</sfont>"s, "idi&#111;t"s, "ok\0 idiot"s,
                                    "<sfont>ok</sfont>\0<sfont>idiot</sfont>"s}) {
        const std::string shown = ChatMarkup::sanitize(sent, mask);
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr("idiot"))) << shown;
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr("&#111;"))) << shown;
    }
}

TEST(ChatMarkupTest, KnowsThePickersEmoticons) {
    EXPECT_TRUE(ChatMarkup::isEmoticon(ChatMarkup::emoticonPiece(0)));
    EXPECT_TRUE(ChatMarkup::isEmoticon(ChatMarkup::emoticonPiece(ChatMarkup::kEmoticonCount - 1)));
    for (const char* other : {"chat_emot_", "chat_emot_07", "chat_emot_-1", "chat_emot_1x", "icon_coin"})
        EXPECT_FALSE(ChatMarkup::isEmoticon(other)) << other;
}

} // namespace
} // namespace qf
