#include "base/XmlTable.h"
#include "base/XmlUtil.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

#include <tinyxml.h>

#include <cmath>

namespace qf {
namespace {

using namespace XmlUtil;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(XmlUtil, ValuesSurviveBeingPrintedAndParsed) {
    TiXmlElement written("root");
    setXmlString(written, "name", "a<é>");
    setXmlFloat(written, "speed", 0.5f);
    setXmlBool(written, "on", true);
    setXmlVector4(written, "colour", {1, 2, 3, 4});
    setXmlZippedString(written, "notes", "long text");
    writeSubTextElement(written, "count", -3);

    std::string text;
    text << written;
    TiXmlDocument document;
    const TiXmlElement* root = parse(document, text, "test");
    ASSERT_TRUE(root);
    EXPECT_EQ(getXmlString(*root, "name"), "a<é>");
    EXPECT_EQ(getXmlFloat(*root, "speed"), 0.5f);
    EXPECT_TRUE(getXmlBool(*root, "on"));
    EXPECT_EQ(getXmlVector4(*root, "colour"), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(getXmlZippedString(*root, "notes"), "long text");
    int count = 0;
    EXPECT_TRUE(readSubTextElement(count, *root, "count"));
    EXPECT_EQ(count, -3);
}

TEST(XmlUtil, WhatIsMissingOrMalformedGivesTheFallback) {
    TiXmlDocument document;
    const TiXmlElement& root = *parse(document, R"(<r><word value="true"/><two value="2"/><v x="5" y="?"/></r>)", "");
    EXPECT_EQ(getXmlInt(root, "word", 7), 7);
    EXPECT_EQ(getXmlFloat(root, "v", 7), 7);
    EXPECT_FALSE(getXmlBool(root, "word"));
    EXPECT_TRUE(getXmlBool(root, "two"));
    EXPECT_EQ(getXmlVector3(root, "v", {1, 1, 1}), (Vector3{5, 0, 0}));
    EXPECT_EQ(getXmlVector3(root, "none", {1, 1, 1}), (Vector3{1, 1, 1}));
    EXPECT_EQ(getXmlZippedString(root, "word"), std::nullopt);
}

TEST(XmlUtil, NumbersReadAsTinyXmlReadsThem) {
    // Whatever the text, the answer and the value are those of TinyXML's own queries.
    for (const char* text : {"12", "-3.5", "1e3", ".5", "0", "-0", " 7", "+2", "0x10", "12px", "3 ", "abc", "", "-",
                             "99999999999", "1e400", "inf", "nan"}) {
        SCOPED_TRACE(text);
        TiXmlElement element("e");
        element.SetAttribute("n", text);
        int ownInt = -1;
        int tinyInt = -1;
        EXPECT_EQ(queryIntAttribute(element, "n", &ownInt), element.QueryIntAttribute("n", &tinyInt));
        EXPECT_EQ(ownInt, tinyInt);
        float ownFloat = -1;
        float tinyFloat = -1;
        EXPECT_EQ(queryFloatAttribute(element, "n", &ownFloat), element.QueryFloatAttribute("n", &tinyFloat));
        EXPECT_TRUE(ownFloat == tinyFloat || (std::isnan(ownFloat) && std::isnan(tinyFloat)))
            << ownFloat << " against " << tinyFloat;
    }
    const TiXmlElement none("e");
    int untouched = 4;
    EXPECT_EQ(queryIntAttribute(none, "n", &untouched), TIXML_NO_ATTRIBUTE);
    EXPECT_EQ(untouched, 4);
}

TEST(XmlUtil, ReadsNoFurtherThanATextCutShortInACharacter) {
    // The bytes that follow the end of a text in its memory must never be parsed as part of it. The parser steps
    // over a character by its first byte: here over the terminating null, had nothing been put after it.
    for (const std::string_view cut : {"<root><child>\xE4", "<root><child>a\xF0", "<root><child>\xC3"}) {
        std::string text = std::string(cut) + '\0' +
                           "\x80\x80"
                           "beyond</child></root>";
        text.resize(cut.size());
        TiXmlDocument document;
        parseQuietly(document, text);
        std::string parsed;
        parsed << document;
        EXPECT_THAT(parsed, testing::Not(HasSubstr("beyond"))) << cut;
    }
    TiXmlDocument document;
    const TiXmlElement* root = parseQuietly(document, "<root><child>\xC3\xA9t\xC3\xA9</child></root>\n");
    ASSERT_TRUE(root);
    EXPECT_STREQ(root->FirstChildElement("child")->GetText(), "\xC3\xA9t\xC3\xA9");
}

TEST(XmlUtil, WrapsThePlainRunsOfRichText) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a > b", "<t>a > b</t>"},
        {"<b>x</b>", "<b>x</b>"},
        {"abc<b>x</b>def", "<t>abc</t><b>x</b><t>def</t>"},
        {"<b>x<i>y</i>z</b> <br/>", "<b><t>x</t><i>y</i>z</b><t> </t><br/>"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(formatToXml(text, "t"), expected);
}

TEST(XmlTable, ReadsRowsByAttributesAndByFields) {
    const MemoryFiles files{{"t.xml", R"(<table>
        <level id="1" open="true" drops="3,,5"><cost>10</cost><name>One</name></level>
        <note/>
        <level id="5000000000"><name/><cost>20</cost></level></table>)"}};
    const XmlTable table("t.xml");
    const auto levels = table.rows("level");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(table.rows().size(), 3u);
    EXPECT_TRUE(levels[0].attribute("open").toBool());
    EXPECT_THAT(levels[0].attribute("drops").toInts(), ElementsAre(3, 5));

    int64_t id = 0;
    int cost = 0;
    std::string name;
    EXPECT_TRUE(levels[0].readFields("name", name, "cost", cost));
    EXPECT_FALSE(levels[1].readFields("name", name, "cost", cost));
    EXPECT_TRUE(levels[1].readAttributes("id", id));
    EXPECT_EQ(std::tie(id, name, cost), std::tuple(5'000'000'000, "One", 20));
    EXPECT_EQ(table.section("no").section("such").field("thing").toInt(4), 4);
}

TEST(XmlTable, AFileThatCannotBeReadIsNamedAndHasNoRows) {
    // A table tells a developer, at debug level, unless it asks for more.
    EXPECT_TRUE(XmlTable("configs/Gone.xml").rows().empty());
    EXPECT_THAT(LogGuard::lines(), Contains("load Gone.xml failed"));
    {
        const ExpectedError error("load Gone.xml failed");
        EXPECT_FALSE(XmlTable("configs/Gone.xml", LogLevel::Error));
    }
    for (const char* text : {"", "<!-- no root -->", "<a><b></a>", "<a>cut inside a character \xF0", "<a b=\"\xF0"}) {
        const MemoryFiles files{{"configs/Bad.xml", text}};
        const ExpectedError summary("parse Bad.xml failed");
        EXPECT_FALSE(XmlTable("configs/Bad.xml", LogLevel::Error)) << text;
        EXPECT_THAT(LogGuard::lines(), Contains(HasSubstr("configs/Bad.xml:"))) << "where it broke";
    }
}

} // namespace
} // namespace qf
