/*
 * Checks the XML helpers, from single attributes up to whole tables of rows. TinyXML serves as the
 * yardstick: where a helper reads a number, or a flat document stands in for parsed elements, both
 * must give the same answer. A table's text passes through KeptXml into a flat document that can
 * be saved and loaded again, and the later tests follow that path and damage the saved bytes.
 * KeptXml and the file writer are shared instances, so the last test waits for the writer and
 * clears the folder it set.
 */
#include "base/AsynchrFileWriter.h"
#include "base/AtomicFile.h"
#include "base/KeptXml.h"
#include "base/StringUtil.h"
#include "base/XmlTable.h"
#include "base/XmlUtil.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TempFolder.h"

#include <tinyxml.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>

namespace qf {
namespace {

using namespace XmlUtil;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(XmlUtil, ValuesSurviveBeingPrintedAndParsed) {
    TiXmlElement written("root");
    // The angle brackets must be escaped when printed and restored when parsed, and the é must
    // survive as UTF-8.
    setXmlString(written, "name", "a<é>");
    setXmlFloat(written, "speed", 0.5f);
    setXmlBool(written, "on", true);
    setXmlVector4(written, "colour", {1, 2, 3, 4});
    setXmlZippedString(written, "notes", "long text");
    // This one is written as a child element with the number as its text, and needs the matching
    // reader below.
    writeSubTextElement(written, "count", -3);

    std::string text;
    text << written;
    TiXmlDocument document;
    // The root belongs to the document, so the document has to outlive every use of it.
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
    // The element v is there but has no value attribute, which counts as missing just as an absent
    // element does.
    EXPECT_EQ(getXmlFloat(root, "v", 7), 7);
    // A truth value is read as a number here: the word true is none and gives false, while 2,
    // being other than 0, gives true.
    EXPECT_FALSE(getXmlBool(root, "word"));
    EXPECT_TRUE(getXmlBool(root, "two"));
    // The fallback is for a missing element only. Once v is found, its unreadable y and its absent
    // z become 0, not the 1 of the fallback.
    EXPECT_EQ(getXmlVector3(root, "v", {1, 1, 1}), (Vector3{5, 0, 0}));
    EXPECT_EQ(getXmlVector3(root, "none", {1, 1, 1}), (Vector3{1, 1, 1}));
    // The text is there but is no compressed block, so there is no string to give, not even an
    // empty one.
    EXPECT_EQ(getXmlZippedString(root, "word"), std::nullopt);
}

TEST(XmlUtil, NumbersReadAsTinyXmlReadsThem) {
    // Whatever the text, the answer and the value are those of TinyXML's own queries.
    for (const char* text : {"12",   "-3.5", "1e3", ".5",        "0",          "-0",          " 7",      "+2",  "0x10",
                             "12px", "3 ",   "abc", "",          "-",          "99999999999", "1e400",   "inf", "nan",
                             "007",  "-12",  "--1", "123456789", "-123456789", "1234567890",  "16777217"}) {
        SCOPED_TRACE(text);
        TiXmlElement element("e");
        element.SetAttribute("n", text);
        // Both start from the same -1, so a query that leaves its target alone on failure must do
        // so in both readers.
        int ownInt = -1;
        int tinyInt = -1;
        EXPECT_EQ(queryIntAttribute(element, "n", &ownInt), element.QueryIntAttribute("n", &tinyInt));
        EXPECT_EQ(ownInt, tinyInt);
        float ownFloat = -1;
        float tinyFloat = -1;
        EXPECT_EQ(queryFloatAttribute(element, "n", &ownFloat), element.QueryFloatAttribute("n", &tinyFloat));
        // NaN is unequal to itself, so two NaNs have to be accepted separately.
        EXPECT_TRUE(ownFloat == tinyFloat || (std::isnan(ownFloat) && std::isnan(tinyFloat)))
            << ownFloat << " against " << tinyFloat;
    }
    const TiXmlElement none("e");
    int untouched = 4;
    EXPECT_EQ(queryIntAttribute(none, "n", &untouched), TIXML_NO_ATTRIBUTE);
    EXPECT_EQ(untouched, 4);
    for (const char* text :
         {"true", "TRUE", "trueish", "yes", "Yes!", "1", "10", "false", "No", "0", "0.5", "tru", "y", "2", " true"}) {
        SCOPED_TRACE(text);
        TiXmlElement element("e");
        element.SetAttribute("b", text);
        bool own = false;
        bool tiny = false;
        EXPECT_EQ(queryBool(element.Attribute("b"), &own), element.QueryBoolAttribute("b", &tiny));
        EXPECT_EQ(own, tiny);
        // A second pass starts from true. With false alone, a text read as false would look the
        // same as one that left the value untouched.
        own = tiny = true;
        EXPECT_EQ(queryBool(element.Attribute("b"), &own), element.QueryBoolAttribute("b", &tiny));
        EXPECT_EQ(own, tiny);
    }
    // TinyXML's own query stops the program at an empty text; it is no truth value.
    bool unread = true;
    EXPECT_EQ(queryBool("", &unread), TIXML_WRONG_TYPE);
    EXPECT_EQ(queryBool(nullptr, &unread), TIXML_NO_ATTRIBUTE);
    // Neither failed query has changed the value.
    EXPECT_TRUE(unread);
}

// This reader is stricter than the queries above: spaces, a plus sign, hex, fractions and trailing
// letters are all refused, while leading zeros pass. 2147483648 is one past the largest 32-bit
// value and is refused rather than clamped.
TEST(XmlUtil, AWholeNumberAttributeIsTheWholeTextOrNothing) {
    const struct {
        const char* text;
        std::optional<int32_t> read;
    } cases[] = {
        {"12", 12},   {"-3", -3},         {"0", 0},      {"007", 7},  {"2147483647", 2147483647},
        {"12.7", {}}, {"3x", {}},         {"45deg", {}}, {"2.0", {}}, {"abc", {}},
        {"", {}},     {" 7", {}},         {"7 ", {}},    {"+2", {}},  {"0x10", {}},
        {"-", {}},    {"2147483648", {}}, {"1e3", {}},
    };
    for (const auto& [text, read] : cases) {
        SCOPED_TRACE(text);
        TiXmlElement element("e");
        element.SetAttribute("n", text);
        // No sound case reads as -1, so a -1 left afterwards proves that nothing was written.
        int32_t value = -1;
        EXPECT_EQ(readWholeAttribute(element, "n", value), read.has_value());
        EXPECT_EQ(value, read.value_or(-1)) << "the value is left alone unless the text is whole";
    }
    int32_t untouched = 4;
    EXPECT_FALSE(readWholeAttribute(TiXmlElement("e"), "n", untouched));
    EXPECT_EQ(untouched, 4);
}

TEST(XmlUtil, ReadsNoFurtherThanATextCutShortInACharacter) {
    // The bytes that follow the end of a text in its memory must never be parsed as part of it. The parser steps
    // over a character by its first byte: here over the terminating null, had nothing been put after it.
    for (const std::string_view cut : {"<root><child>\xE4", "<root><child>a\xF0", "<root><child>\xC3"}) {
        // The text is first built with more bytes behind a null and then shortened. The string
        // keeps its memory, so those bytes still lie just past its end. By its first byte, \xF0
        // claims four bytes: itself, the null and both \x80, which would lead a careless step
        // straight to the word beyond.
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
    // A whole two-byte character at the end of a text must not be taken for a cut one.
    const TiXmlElement* root = parseQuietly(document, "<root><child>\xC3\xA9t\xC3\xA9</child></root>\n");
    ASSERT_TRUE(root);
    EXPECT_STREQ(root->FirstChildElement("child")->GetText(), "\xC3\xA9t\xC3\xA9");
}

TEST(XmlUtil, WrapsThePlainRunsOfRichText) {
    // A run is wrapped when an opening tag or the end of the text follows it, and stays bare
    // before a closing tag. So in <b>x<i>y</i>z</b> only x is wrapped, and the lone space before
    // <br/> is wrapped as well.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a > b", "<t>a > b</t>"},
        {"<b>x</b>", "<b>x</b>"},
        {"abc<b>x</b>def", "<t>abc</t><b>x</b><t>def</t>"},
        {"<b>x<i>y</i>z</b> <br/>", "<b><t>x</t><i>y</i>z</b><t> </t><br/>"},
        // A ">" of the text itself is no end of an element: the last run is wrapped still, or it would not show.
        {"Press <b>A</b> ->", "<t>Press </t><b>A</b><t> -></t>"},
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
    // The rows are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(table.rows().size(), 3u);
    EXPECT_TRUE(levels[0].attribute("open").toBool());
    // The empty piece between the two commas is skipped, not read as 0.
    EXPECT_THAT(levels[0].attribute("drops").toInts(), ElementsAre(3, 5));

    int64_t id = 0;
    int cost = 0;
    std::string name;
    EXPECT_TRUE(levels[0].readFields("name", name, "cost", cost));
    // The second row's name is empty, which makes the whole call answer false, yet its cost is
    // still read. That is why the check below finds One from the first row beside 20 from the
    // second.
    EXPECT_FALSE(levels[1].readFields("name", name, "cost", cost));
    EXPECT_TRUE(levels[1].readAttributes("id", id));
    // The id is larger than 32 bits can hold, so it shows that the reading follows the type of the
    // variable.
    EXPECT_EQ(std::tie(id, name, cost), std::tuple(5'000'000'000, "One", 20));
    // A missing section gives an empty one that can be asked further, so a chain of lookups needs
    // no check before its end.
    EXPECT_EQ(table.section("no").section("such").field("thing").toInt(4), 4);
}

TEST(XmlTable, AFieldReadsItsNumberAsTheStringsDo) {
    for (const char* text : {"0",
                             "-0",
                             "12",
                             "-12",
                             "007",
                             "123456789012345678",
                             "-123456789012345678",
                             "1234567890123456789",
                             "99999999999999999999",
                             "3000000000",
                             "-3000000000",
                             "",
                             "-",
                             "--1",
                             " 5",
                             "5 ",
                             "+5",
                             "1e3",
                             "12ab",
                             "x"}) {
        // The string helpers set the rule for odd texts too: a table must not read a number
        // differently from the rest of the program.
        EXPECT_EQ(XmlField(text).toInt64(), StringUtil::str2int64(text)) << text;
        EXPECT_EQ(XmlField(text).toInt(), StringUtil::str2int(text)) << text;
    }
}

TEST(XmlTable, AFileThatCannotBeReadIsNamedAndHasNoRows) {
    // A table tells a developer, at debug level, unless it asks for more.
    EXPECT_TRUE(XmlTable("configs/Gone.xml").rows().empty());
    EXPECT_THAT(LogGuard::lines(), Contains("load Gone.xml failed"));
    {
        // At error level the message has to be announced beforehand, for as long as this object
        // lives.
        const ExpectedError error("load Gone.xml failed");
        EXPECT_FALSE(XmlTable("configs/Gone.xml", LogLevel::Error));
    }
    // These are a file without content, one without a root, one with crossed tags, and two that
    // break off inside a character, in a text and in an attribute.
    for (const char* text : {"", "<!-- no root -->", "<a><b></a>", "<a>cut inside a character \xF0", "<a b=\"\xF0"}) {
        const MemoryFiles files{{"configs/Bad.xml", text}};
        const ExpectedError summary("parse Bad.xml failed");
        EXPECT_FALSE(XmlTable("configs/Bad.xml", LogLevel::Error)) << text;
        // Besides the summary there is a second line with the full path, followed by the place of
        // the fault.
        EXPECT_THAT(LogGuard::lines(), Contains(HasSubstr("configs/Bad.xml:"))) << "where it broke";
    }
}

/// Everything that a row tells of itself and of what it holds, as one text, so that two rows can be held side by side.
std::string describe(const XmlRow& row) {
    std::string told = std::string(row.name()) + "[";
    // The name none is on no row, so the answer for an absent attribute is compared too. An
    // attribute that is present but empty still prints its name, which keeps the two cases apart.
    for (const char* name : {"id", "b", "c", "none"}) {
        const XmlField field = row.attribute(name);
        told += field ? std::string(name) + "=" + field.toString() + " " : "";
    }
    told += row.text() ? "text=" + row.text().toString() : "no text";
    told += " first=" + std::string(row.firstSection().name());
    for (const char* name : {"a", "b", "x"})
        told += std::string(" ") + name + ":" + std::string(row.section(name).name());
    // The children are described in document order and in full, so a difference at any depth
    // changes the text of the root.
    for (const XmlRow& child : row.rows())
        told += " " + describe(child);
    // The count covers only the rows named a, which a lookup by the beginning of a name would get
    // wrong.
    return told + " rows(a)=" + std::to_string(row.rows("a").size()) + "]";
}

/// A table reads its file through a flat document; its rows answer as TinyXML's elements of the same text do.
TEST(XmlTable, AFlatDocumentAnswersAsTheParsedElements) {
    const char* texts[] = {
        R"(<t id="1" b="x &amp; y"><a id="2">one</a><b/><a c="">  two  <x/></a></t>)",
        R"(<t><!-- a note first -->text after the note<a/></t>)",
        R"(<t>text before<a>in</a>text after</t>)",
        R"(<t><![CDATA[<not markup>]]></t>)",
        R"(<t b="1" c="2" id="3"><x><x><x id="deep">down</x></x></x><a/><a/><b>&#x41;</b></t>)",
        R"(<?xml version="1.0" encoding="UTF-8"?><t>é</t>)",
        // Names that begin with another's, before and after it.
        R"(<t><ab id="4"/><a id="5"/><bx/><b id="6"/><xx/></t>)",
        "<t/>",
    };
    for (const char* text : texts) {
        // The row points into this document, which must therefore live until the last comparison.
        TiXmlDocument document;
        const XmlRow parsed(XmlUtil::parseQuietly(document, text));
        ASSERT_TRUE(parsed) << text;
        const KeptXml::Parsed flat = KeptXml::parse(text);
        ASSERT_TRUE(flat.document) << text;
        // Element 0 is the root.
        EXPECT_EQ(describe(XmlRow(*flat.document, 0)), describe(parsed)) << text;
        // And so does the same document kept and read back.
        const auto kept = FlatXmlDocument::load(flat.document->save(text), text);
        ASSERT_TRUE(kept) << text;
        EXPECT_EQ(describe(XmlRow(*kept, 0)), describe(parsed)) << text;
    }
    const KeptXml::Parsed broken = KeptXml::parse("<a>\n<b></a>");
    EXPECT_FALSE(broken.document);
    // Lines count from 1: the tag that does not match stands after the line break.
    EXPECT_EQ(broken.row, 2);
    EXPECT_FALSE(broken.error.empty());
}

/// Rows are mostly read in the order in which they write their attributes, but any order, and rows read by turns,
/// answer alike.
TEST(XmlTable, AFlatRowAnswersInAnyOrderOfAsking) {
    // The names id, idx and i begin alike, the rows write them in different orders, one row has
    // none, and one i is empty.
    const char* text = R"(<t><r id="1" idx="2" i="3" name="a"/><r name="b" id="4"/><r/><r i="" id="5"/></t>)";
    TiXmlDocument document;
    const XmlRow parsed(XmlUtil::parseQuietly(document, text));
    const KeptXml::Parsed flat = KeptXml::parse(text);
    ASSERT_TRUE(parsed && flat.document);
    const std::vector<XmlRow> parsedRows = parsed.rows();
    const std::vector<XmlRow> flatRows = XmlRow(*flat.document, 0).rows();
    ASSERT_EQ(flatRows.size(), parsedRows.size());
    // An absent attribute reads as none and an empty one as a bare equals sign, so they cannot
    // pass for each other.
    const auto told = [](const XmlField& field) { return field ? "=" + field.toString() : std::string("none"); };
    // The orders are: as the first row writes them, backwards, each name twice, and mixed with
    // names that no row has, among them ids, which goes on where id ends.
    const std::vector<std::vector<const char*>> orders{{"id", "idx", "i", "name"},
                                                       {"name", "i", "idx", "id"},
                                                       {"id", "id", "i", "i", "idx", "idx"},
                                                       {"i", "none", "name", "", "idx", "ids", "id"}};
    for (const auto& order : orders) {
        // The names are the outer loop, so the rows are asked by turns. A place remembered from
        // one row must not mislead the next.
        for (const char* name : order) {
            for (size_t row = 0; row < flatRows.size(); ++row) {
                EXPECT_EQ(told(flatRows[row].attribute(name)), told(parsedRows[row].attribute(name)))
                    << "row " << row << ", " << name;
            }
        }
    }
    // A name cut short by a null character is no attribute's name.
    EXPECT_STREQ(flat.document->findAttribute(1, "id"), "1");
    // The view is four characters long with its null inside. A comparison that stops at the null
    // would take it for id.
    EXPECT_EQ(flat.document->findAttribute(1, std::string_view("id\0x", 4)), nullptr);
    EXPECT_EQ(flat.document->findAttribute(1, std::string_view("i\0", 2)), nullptr);
}

/// A kept document is only ever taken for the very file that it was read from, and only whole.
TEST(XmlTable, AKeptDocumentThatIsStaleOrDamagedIsNotTaken) {
    const std::string xml = R"(<t><level id="4"><cost>10</cost></level></t>)";
    const auto parsed = KeptXml::parse(xml).document;
    ASSERT_TRUE(parsed);
    // Every case below either damages a copy of these bytes or holds them against another file.
    const std::string kept = parsed->save(xml);
    EXPECT_TRUE(FlatXmlDocument::load(kept, xml));
    std::string changed = xml;
    // The first 4 is the one in the id, and the changed text has the same length, so comparing
    // sizes alone would not notice it.
    changed[changed.find('4')] = '5';
    std::string flipped = kept;
    // One flipped bit in the middle has to be noticed, although the length and both ends stay as
    // they were.
    flipped[flipped.size() / 2] ^= 1;
    std::string lastText = kept;
    lastText.back() = 'x';
    std::string older = kept;
    // Index 7 is the byte right behind these seven letters; a different value there marks a
    // document kept by another build.
    older[std::strlen("QFXMLDO")] = '1';
    const struct {
        const char* what;
        std::string kept;
        std::string file;
    } cases[] = {
        {"the file changed", kept, changed},
        {"kept by an older build", older, xml},
        {"the file grew", kept, xml + " "},
        {"a byte flipped", flipped, xml},
        {"the last text does not end", lastText, xml},
        {"cut short", kept.substr(0, kept.size() - 1), xml},
        {"a byte too many", kept + "x", xml},
        {"only a part of the header", kept.substr(0, 8), xml},
        {"nothing", "", xml},
        {"another kind of file", std::string(kept.size(), 'Q'), xml},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(FlatXmlDocument::load(c.kept, c.file)) << c.what;
}

TEST(XmlTable, LaunchesAfterTheFirstReadTheKeptDocumentAndAnyFaultIsMendedFromTheFile) {
    TempFolder folder;
    MemoryFiles files{{"configs/T.xml", R"(<t><level id="4"/></t>)"}};
    KeptXml& kept = *KeptXml::getInstance();
    kept.keepIn(folder.path("tables"));
    const auto levelOf = [&] {
        const XmlTable table("configs/T.xml");
        // The kept document is written in the background, so without this wait the checks of the
        // folder below could run before the file is there.
        AsynchrFileWriter::getInstance()->flush();
        // The -1 stands for a table without a level, and no file here has that id.
        return table.section("level").attribute("id").toInt(-1);
    };
    const auto keptFiles = [&] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path("tables")))
            found.push_back(entry.path());
        return found;
    };
    EXPECT_EQ(levelOf(), 4);
    ASSERT_EQ(keptFiles().size(), 1u);
    const std::filesystem::path keptFile = keptFiles()[0];
    const auto written = std::filesystem::last_write_time(keptFile);
    EXPECT_EQ(levelOf(), 4);
    // An unchanged write time shows that the second read took the kept document and did not save
    // it again.
    EXPECT_EQ(std::filesystem::last_write_time(keptFile), written) << "read back, not kept again";

    // Damaged, the kept document is parsed again from the file and kept anew.
    const std::string whole = *readWholeFile(keptFile.string());
    std::string damaged = whole;
    // Flips a single bit near the end, so the size stays the same and only a check of the content
    // can find it.
    damaged[damaged.size() - 3] ^= 0x20;
    ASSERT_TRUE(writeFileAtomically(keptFile.string(), damaged));
    EXPECT_EQ(levelOf(), 4);
    // The mended file equals the first one byte for byte, so saving the same source has to give
    // the same bytes each time.
    EXPECT_EQ(readWholeFile(keptFile.string()), whole);

    // A file that changed is parsed again; one that is gone is not read from what was kept of it, and one that no
    // longer parses is not either.
    files.add("configs/T.xml", R"(<t><level id="7"/></t>)");
    // The kept document still holds 4, but it belongs to the former text and must not be used.
    EXPECT_EQ(levelOf(), 7);
    files.add("configs/T.xml", R"(<t><level id="8"></t>)");
    // The level is never closed, so the file does not parse. The answer is no row at all, not the
    // 7 kept from its last good state.
    EXPECT_EQ(levelOf(), -1);
    files.remove("configs/T.xml");
    EXPECT_EQ(levelOf(), -1);
    // The instance is shared by the whole program, so the path into this test's temporary folder
    // must not stay set in it.
    kept.keepIn({});
}

} // namespace
} // namespace qf
