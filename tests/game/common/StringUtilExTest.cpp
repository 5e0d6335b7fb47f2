/*
 * Checks the text helpers against tables of input and expected output, first alone and then inside
 * notices and rich labels. Server parameters such as #C7 are resolved through names that the tests
 * supply, and outside text is escaped so that it shows as text and does not act as markup. The
 * label tests load a real control, because what counts there is the text it ends up showing. Tests
 * that swap the shared server names put the old ones back at their end.
 */
#include "game/common/model/StringUtilEx.h"

#include "base/StringBuilder.h"
#include "game/common/model/NoticeQueues.h"
#include "game/common/model/ServerTextNames.h"
#include "game/common/model/StringConfig.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestCatalog.h"

#include <set>

namespace qf {
namespace {

using namespace StringUtilEx;
using testing::ElementsAre;

// The list is built before the call, so the helpers have all run by the time the first pair is
// compared.
void expectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(StringUtilEx, WritesAmounts) {
    // Shortened amounts are cut, not rounded: 2'147'483'647 becomes 2,147M and 1999 becomes 1k.
    // The text 9991k is two results joined, 999 in full and then 1k.
    expectTexts({
        {formatStringWithComma("-123456"), "-123,456"},
        {formatStringWithComma(""), ""},
        {formatInt(999'999), "999,999"},
        {formatInt(-1'234'567), "-1,234K"},
        {formatInt(2'147'483'647), "2,147M"},
        {formatInt64(12'345'678'901'234), "12,345B"},
        {formatIntByKilo(999) + formatIntByKilo(1999), "9991k"},
        {formatPercentStr(0.04f), "0"},
        {formatPercentStr(12.5f), "12.5"},
        {formatExp(99'999'999'999), "999999999"},
        {formatExp(120'500'000'000), "12.50B"},
        {formatExp(100'900'000'000), "10.90B"},
        {formatExp(100'000'000'000), "10.0B"},
        {std::string(getRomeNumber(-3)) + std::string(getRomeNumber(12)), "-IX+"},
        {formatOreScore(164), "<image id='formal_icon_a353'/> X2   <image id='formal_icon_a357'/> X2"},
    });
}

TEST(StringUtilEx, TidiesOutsideText) {
    // The name cases fit a count in UTF-8 bytes: 10 stay whole, while 11 are cut to 8 and dots.
    // The four characters of the third name take 12 bytes, and 8 bytes have room for two whole
    // ones. A reference with hex digits, &#x4E;, is kept, but a bare &#x has its ampersand
    // escaped.
    expectTexts({
        {formatSystemFont("<b>\n&#x4E;"), "<sfont>&lt;b&gt;&#x0A;&#x4E;</sfont>"},
        {formatHtmlText("&#x<link/>;&#x"), "&amp;#x&lt;link/&gt;;&amp;#x"},
        {formatChat("a\r\n\tb&#x0A;c"), "abc"},
        {playerNameFormat("0123456789"), "0123456789"},
        {playerNameFormat("0123456789a"), "01234567..."},
        {playerNameFormat("龍騎士團"), "龍騎..."},
        {getNameFromEmail("jo.é_9@x.y"), "jo9"},
        {formatHeadePicUrl("http://a/b.png"), "https://a/b.png"},
        {formatHeadePicUrl("//a/b.png"), "https://a/b.png"},
        {formatHeadePicUrl("https://a/b.gif"), ""},
    });
    EXPECT_TRUE(isValidEmailFormat("a.b@c"));
    EXPECT_FALSE(isValidEmailFormat("a@.c"));
}

TEST(StringUtilEx, NarrowsIdsToTheirCollection) {
    // The set holds uint16_t, so 65537 is narrowed to 1 for the search and is found.
    EXPECT_TRUE(find(std::set<uint16_t>{1}, 65537));
    // In the set's order the ids are 2, 3 and 4294967298. The last narrows to 2 as an int, so the
    // vector starts as 2, 3, 2.
    auto ids = convertIds<std::vector<int>>(std::set<int64_t>{2, 3, (1LL << 32) + 2});
    // Takes out the first 2 and leaves the second, so 3, 2 remain.
    EXPECT_TRUE(StringUtilEx::erase(ids, 2));
    EXPECT_FALSE(StringUtilEx::erase(ids, 9));
    // With true, an id that is already there is not added again, so the vector stays 3, 2.
    push_back(ids, 3, true);
    EXPECT_THAT(ids, ElementsAre(3, 2));
}

TEST(StringUtilEx, ResolvesServerParameters) {
    const TestCatalog catalog{{"STRING_UTIL_EX_HOUR_MIN_#0_#1", "#0h#1"}};
    ServerTextNames& names = *ServerTextNames::getInstance();
    // The test starts from an empty table, so names supplied elsewhere cannot answer for the ids
    // below.
    const ServerTextNames before = std::exchange(names, {});
    // Card 9 and artifact 9 exist, but without a type that would name them.
    names.supply(
        ServerTextNames::Kind::Card, [](int id) { return id == 7 ? std::optional("A&B") : std::nullopt; },
        [](int id) { return id == 7 || id == 9; });
    names.supply(
        ServerTextNames::Kind::Artifact, [](int) { return std::optional<std::string>(); },
        [](int id) { return id == 9; });
    const auto parse = [](const char* text, ServerParamFormat format = {}) {
        return parseStringParamFromServer(text, format);
    };
    HandlerHeartbeat::getInstance()->setServerTimeOfZone(3600);
    // The escape option changes text that names nothing, as in #X<, but returns a resolved name
    // bare; the link option escapes both. For #T360125, 100 hours take 360000 seconds and the 125
    // left hold 2 whole minutes, which gives 100h02.
    expectTexts({
        {parse("#C7"), "A&B"},
        {parse("#C7", {.escape = true}), "A&B"},
        {parse("#C7", {.link = true}), "<link id='7' type='1' color='cs_GreenTxt'>[A&amp;B]</link>"},
        {parse("#C8<b>", {.link = true}), "#C8&lt;b&gt;"},
        {parse("#C9"), "#C9"},
        {parse("#C9", {.link = true}), "<link id='9' type='1' color='cs_GreenTxt'>[#C9]</link>"},
        {parse("#AF9x<", {.link = true}), "<link id='9' type='1' color='cs_GreenTxt' extra='1'>[#AF9x&lt;]</link>"},
        {parse("#AF8", {.link = true}), "#AF8"},
        {parse("#X<", {.escape = true}), "#X&lt;"},
        {parse("#LC3"), "z_map_9"},
        {parse("#TS48900"), "14:00"},
        {parse("#T360125"), "100h02"},
        {parse("#GP3"), "LEGION_MGR_DUTY_CHIEF"},
        {parse("#MB2"), "LV1 BaoXiang"},
        {parse("#GP4") + parse("#MB1") + parse("#M1") + parse("#EQP1"), ""},
        {parse("#MBOX2"), "#MBOX2"},
        {parse("#WQXBV007x"), "7"},
    });
    // The heartbeat instance is shared, so the offset must not stay set for later tests.
    HandlerHeartbeat::getInstance()->setServerTimeOfZone(0);
    names = before;
}

TEST(StringUtilEx, AWarNoticeShowsServerNamesAsWrittenAndItsCardsAsLinks) {
    const TestCatalog catalog{{"TOOK_THE_TOWER", "#0 took the tower with #1"}};
    // StringConfig translates the keys that its file lists, so the key has to stand here as well
    // as in the catalog.
    const MemoryFiles files{{"configs/Strings.xml", R"(<r><string key="TOOK_THE_TOWER"/></r>)"}};
    StringConfig& strings = *StringConfig::getInstance();
    ASSERT_TRUE(strings.initialize());
    ServerTextNames& names = *ServerTextNames::getInstance();
    // Swapped only after the ASSERT above: a failed ASSERT leaves the test at once, and the old
    // names would not be put back.
    const ServerTextNames before = std::exchange(names, {});
    names.supply(ServerTextNames::Kind::Card, [](int id) { return id == 7 ? std::optional("A&B") : std::nullopt; });
    using Mode = NoticeQueues::TextMode;
    const auto notice = [](std::string text, std::vector<std::string> params, Mode mode = Mode::Key) {
        return NoticeQueues::textOf({.text = std::move(text), .params = std::move(params), .textMode = mode});
    };
    // A mode of 2 or -1 yields no text, even when the key is a listed one.
    expectTexts({
        {notice("TOOK_THE_TOWER", {"<b>Rook</b>", "#C7"}),
         "&lt;b&gt;Rook&lt;/b&gt; took the tower with <link id='7' type='1' color='cs_GreenTxt'>[A&amp;B]</link>"},
        {notice("NOT_A_KEY", {"x"}), ""},
        {notice("TOOK_THE_TOWER", {"Rook", "#C7"}, Mode{2}), ""},
        {notice("<i>", {}, Mode{-1}), ""},
    });
    EXPECT_EQ(notice("<i>", {}, Mode::Literal), StringUtilEx::formatSystemFont("<i>", true));
    // The comparison above would also hold if both sides left the tag raw, so this rules that out.
    EXPECT_THAT(notice("<i>", {}, Mode::Literal), testing::Not(testing::HasSubstr("<i>")));
    names = before;
    strings.terminate();
}

// Gives the tests below GuiTest's load(), which builds a control from markup.
class ServerParameterShown : public GuiTest {};

// Outside text in a system font shows as the player wrote it: a reference that is no character stays text, and
// nothing of the markup after it is lost.
TEST_F(ServerParameterShown, InASystemFontAsWritten) {
    // The last text is built with its length of 3, because a plain literal would end at the null
    // character. What follows the null is not shown.
    const std::pair<std::string, std::string> cases[] = {
        {"&#x41;", "A"},
        {"&#xZZ;", "&#xZZ;"},
        {"a&#x0;b", "a&#x0;b"},
        {"&#x<font color='cs_red'>x</font>;", "&#x<font color='cs_red'>x</font>;"},
        {std::string("a\0b", 3), "a"},
    };
    for (const auto& [text, shown] : cases) {
        auto* label = load<RichLabel>(R"(<RichLabel id="label" width="600" height="40"/>)");
        label->setText(StringUtilEx::formatSystemFont(text, true) + " took the tower");
        EXPECT_EQ(label->getShownText(), shown + " took the tower") << text;
    }
}

// A parameter shows as the player's own text, in its place: it neither adds markup nor cuts what the template holds
// after it.
TEST_F(ServerParameterShown, AsWrittenAndNoFurther) {
    // #1 looks like a placeholder of the template and must stay text. References to < and > show
    // those characters without making a tag.
    const std::pair<std::string, std::string> cases[] = {
        {"<font color='cs_red'>x</font>", "<font color='cs_red'>x</font>"},
        {"#1", "#1"},
        {"a&b", "a&b"},
        {std::string("A\0B", 3), "A"},
        {"&#x0;", "&#x0;"},
        {"&#x00;B", "&#x00;B"},
        {"&#x3C;b&#x3E;", "<b>"},
    };
    for (const auto& [parameter, shown] : cases) {
        // The brackets mark where the parameter begins and ends, so a missing ] would show that it
        // had cut the template.
        StringBuilder text("[#0] took the tower");
        text.add(StringUtilEx::parseStringParamFromServer(parameter, {.link = true}));
        auto* label = load<RichLabel>(R"(<RichLabel id="label" width="600" height="40"/>)");
        label->setText(text.build());
        EXPECT_EQ(label->getShownText(), "[" + shown + "] took the tower") << parameter;
    }
}

// A broken character from outside, or a reference to half of a surrogate pair, ends the line's text: what came before
// it still shows.
TEST_F(ServerParameterShown, ABrokenCharacterEndsTheLineKeepingWhatCameBefore) {
    // Counts the label's elements to measure how much of the line shows; the text [A gives 2.
    const auto charactersShown = [this](const std::string& line) {
        auto* label = load<RichLabel>(R"(<RichLabel id="label" width="600" height="40"/>)");
        label->setText(line);
        return label->getNumElements();
    };
    const int before = charactersShown("[A");
    ASSERT_EQ(before, 2);
    // The literals are split because a hex escape takes in every hex digit after it, and B is one.
    // C3 opens a two-byte character that B cannot complete, and ED A0 80 is the surrogate half
    // D800 written as bytes.
    for (const std::string_view parameter : {"A\xC3"
                                             "B",
                                             "A\xED\xA0\x80"
                                             "B",
                                             "A&#xD800;B"}) {
        StringBuilder text("[#0] took the tower");
        text.add(StringUtilEx::parseStringParamFromServer(parameter, {.link = true}));
        EXPECT_EQ(charactersShown(text.build()), before) << parameter;
    }
}

} // namespace
} // namespace qf
