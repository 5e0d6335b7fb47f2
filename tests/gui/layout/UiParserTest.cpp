/*
 * Checks how XML layouts become windows: parsing into documents, reading by the parsers,
 * templates, hooks, id look-up, rows, copies and touches. The tests on Layouts mostly go through
 * attach(), which stores a text in the memory files and lets the UiParser singleton build it under
 * root. Dial, BigDial and ScoreRow are small controls whose counters and bound pointers show which
 * parser level or hook ran, and how often. The tests on LayoutElements work below the windows, on
 * documents that were parsed, saved and loaded, or copied. Where a failure is provoked, its
 * ExpectedError or ToleratedError is created before the call that logs it.
 */
#include "base/AsynchrFileWriter.h"
#include "base/AtomicFile.h"
#include "base/ContentHash.h"
#include "base/ITranslator.h"
#include "gui/controls/Button.h"
#include "gui/core/ControlSearch.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/KeptLayouts.h"
#include "gui/core/WindowPropCache.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/RowList.h"
#include "tests/gui/core/WindowFixture.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TempFolder.h"

#include <tinyxml.h>

#include <cstring>
#include <filesystem>
#include <optional>

namespace qf {
namespace {

using testing::HasSubstr;

/// A control with a property of its own, and one that extends it.
struct Dial : IWindow {
    QF_RTTI(Dial, IWindow);
    int turns = 0;
    // Counts the runs of DialParser::read on this window, so a test can tell a level that ran
    // twice from one that ran once.
    int reads = 0;
};

// Reads the Dial level only. A missing turns gives 1, and a negative one makes read() return
// false, which drops the window and logs "parse window failed", as EveryFailureIsLogged expects.
struct DialParser : ControlParser<DialParser, Dial> {
    QF_RTTI(DialParser, IWindowParser);
    static bool read(const LayoutElement& element, Dial& dial) {
        // Counted before the result is known, so a refused read counts too.
        ++dial.reads;
        dial.turns = element.getInt("turns", 1);
        return dial.turns >= 0;
    }
};

struct BigDial : Dial {
    QF_RTTI(BigDial, Dial);
    int size = 0;
};

// The third argument names the level below: DialParser reads turns, so this read() must only take
// what BigDial adds. Reading turns here again would hide whether the levels are chained.
struct BigDialParser : ControlParser<BigDialParser, BigDial, DialParser> {
    QF_RTTI(BigDialParser, DialParser);
    static void read(const LayoutElement& element, BigDial& dial) { dial.size = element.getInt("size", 1); }
};

/// A dial that answers the record of its base class, and one of the game's, which a family of parsers makes.
struct PlainDial : Dial {};
// Unlike PlainDial it has a record of its own, so it needs a parser under its own name.
// DialParserTemplate supplies one that reads just what DialParser reads.
struct LoudDial : Dial {
    QF_RTTI(LoudDial, Dial);
};
QF_PARSER_TEMPLATE(DialParserTemplate, DialParser);

/// A class of the game's, which binds a control.
struct ScoreRow : Panel {
    QF_RTTI(ScoreRow, Panel);
    // The tag shows which constructor argument the parser passed: the fixture's parser hands over
    // 7, while a row made without an argument has 0.
    explicit ScoreRow(int tag = 0) { setTag(tag); }

    // Runs after the row and its children are built, which is why m_Dial can be found here. The id
    // "faulty" makes the hook fail on purpose, after the binding is done.
    bool postAttachedFromXml() override {
        m_Dial = bind<Dial>("m_Dial");
        return getId() != "faulty";
    }
    // Receives the text of the window's own element when WINDOW_STATE_KEEP_XML is set.
    void fetchXmlData(const std::string& text) override { xml = text; }
    // Needs a bound m_Dial, so it may only be called on a row whose hook has run.
    void setScore(int score) { m_Dial->turns = score; }

    Dial* m_Dial = nullptr;
    std::string xml;
};

// Registers the parsers for the three test controls and offers an empty root to attach to. The
// members are initialised before the constructor body runs, so reader is ready when the parsers
// are added.
class Layouts : public WindowFixture {
protected:
    Layouts() {
        reader.addParser<DialParser>();
        reader.addParser<BigDialParser>();
        reader.addParser<PanelParserTemplate<ScoreRow, 7>>();
    }

    // Each call replaces ui/test.ui, so messages and read counts that name this path belong to the
    // latest text. Returns what attachFromFile returns; the windows themselves are looked up under
    // root.
    bool attach(const std::string& text) {
        files.add("ui/test.ui", text);
        return reader.attachFromFile("ui/test.ui", &root);
    }

    UiParser& reader = *UiParser::getInstance();
    // The template that many tests share. Its x of 1 and scale of 9 are there to be ignored by the
    // windows that use it, while the size of 80 by 30 and the dial with 4 turns are to be taken
    // over.
    MemoryFiles files{{"ui/row.ui", R"(<Panel id="row" x="1" width="80" height="30">
                                           <scale x="9" y="9" z="9"/> <Dial id="m_Dial"><turns value="4"/></Dial>
                                       </Panel>)"}};
    Panel root;
};

TEST_F(Layouts, ReadTheCommonProperties) {
    // Answers the same text for any key, so a tip of "translated" proves that the reader asked the
    // translator instead of showing "KEY".
    struct : ITranslator {
        const char* translateText(const char*) const override { return "translated"; }
        std::string translateFontId(std::string_view) const override { return {}; }
    } translator;
    const auto window = reader.loadFromXml(R"(<?xml version="1.0"?><!-- A comment. -->
        <Panel id="p" x="10" y="-2.5" width="300" height="200" style="cs_black_trans" window_state="8324">
            <scale x="2"/> <color_scale x="1" w="0.5"/> <gray_scale/> <blend_mode value="2"/>
            <Panel id="first" width="100" height="50" window_state="0"/>
            <window_layout value="1"/> <window_layout_align_h value="2"/> <text_tip value="KEY"/>
            <window_layout_gap value="10"/> <window_layout_close_up value="1"/>
            <dynamic_attr key="on" type="bool" value="TRUE"/> <dynamic_attr key="big" type="int64" value="1"/>
            <dynamic_attr key="n" type="int" value="12"/> <dynamic_attr key="no type" value="1"/>
            <item/> <Panel id="second" width="50" height="200"/>
        </Panel>)",
                                           &translator);
    ASSERT_TRUE(window);
    EXPECT_THAT(window->getPosition(), IsAt(10, -2.5));
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(window->getBgStyle(), root.getBgStyle());
    // Components that are not written become 0, not 1: x="2" alone gives (2, 0, 0). The colour
    // scale below follows the same rule.
    EXPECT_EQ(window->getScale(), (Vector3{2, 0, 0}));
    EXPECT_EQ(window->getColorScale(), (Vector4{1, 0, 0, 0.5f}));
    // The element gray_scale stands without a value, and its presence alone gives 1.
    EXPECT_EQ(window->getGrayScale(), 1);
    EXPECT_EQ(window->getBlendMode(), IWindow::BlendMode::Additive);
    EXPECT_EQ(window->getTip(), "translated");
    EXPECT_EQ(window->getTipAlignV(), IWindow::ALIGN_V::Bottom);
    // "TRUE" in capitals counts as true.
    EXPECT_TRUE(window->getAttributes().getBool("on"));
    EXPECT_EQ(window->getAttributes().getInt("n"), 12);
    // The type int64 is not one that the reader takes, so no entry is made under "big".
    EXPECT_EQ(window->getAttributes().getAttribute("big"), nullptr);
    // The item element is no window and adds no child, nor do properties between the two panels
    // disturb their order. The widths 100 + 50 take 150 of the 300, so the row, set to the right,
    // starts at 300 - 150 = 150; in height the first is centred at (200 - 50) / 2 = 75. A gap of
    // 10 would have moved it to 140.
    EXPECT_EQ(childIds(*window), "first second");
    // A row knows no gaps, and a hidden child keeps its place in it.
    EXPECT_THAT(window->find("first")->getPosition(), IsAt(150, 75));
}

TEST_F(Layouts, ChooseTheClassAndRunEachReaderOnce) {
    // ScoreRow has its parser from the fixture already. A second one for the same class is refused
    // and the first stays, which the tag of 7 confirms further down.
    EXPECT_FALSE(reader.addParser<PanelParserTemplate<ScoreRow>>());
    EXPECT_TRUE(reader.findParser("ScoreRow")->getRtti()->isType("PanelParserTemplate"));
    for (const std::string_view name : reader.getClassNames())
        EXPECT_EQ(std::string_view(reader.findParser(name)->getClassName()), name);
    // A name must match in full: one letter too few, one too many or another case finds nothing.
    for (const std::string_view near : {"ScoreRo", "ScoreRowX", "scoreRow", ""})
        EXPECT_FALSE(reader.findParser(near)) << near;
    int parsed = 0;
    // Listens on the parser of BigDial and counts only events for the dial with this id. Two
    // levels read that window, yet the event must come once.
    reader.findParser("BigDial")->registerEvent(ParserEvent::POST_PARSE, &root, [&](const ParserEvent& event) {
        parsed += event.getTargetWindow()->getId() == "m_Dial";
    });
    // The element says Panel, but implement_class decides which class is built. Its hook binds
    // m_Dial as a Dial, and a BigDial satisfies that because it derives from Dial.
    ASSERT_TRUE(attach(R"(<Panel><Panel id="row" implement_class="ScoreRow">
                              <BigDial id="m_Dial"><turns value="3"/></BigDial></Panel></Panel>)"));
    const ScoreRow* row = root.bind<ScoreRow>("row");
    EXPECT_EQ(row->getTag(), 7);
    EXPECT_EQ(row->m_Dial->turns, 3);
    EXPECT_EQ(row->m_Dial->reads, 1);
    EXPECT_EQ(parsed, 1);
}

// A layout may be applied to a window of the class it describes or of one derived from it, but not
// to a base class. Each level that applies must read exactly once.
TEST_F(Layouts, EachLevelReadsAWindowOfAnyClassBelowItsOwnOnce) {
    reader.addParser<DialParserTemplate<LoudDial>>();
    const auto loud = reader.loadFromXml(R"(<LoudDial><turns value="2"/></LoudDial>)");
    ASSERT_TRUE(loud);
    EXPECT_EQ(loud->getRtti(), &LoudDial::RTTI);
    EXPECT_EQ(dynamic_cast<const Dial&>(*loud).reads, 1);
    EXPECT_EQ(dynamic_cast<const Dial&>(*loud).turns, 2);

    // The refused case logs this second line after the one that is expected, so it has to be
    // tolerated for the whole loop.
    const ToleratedError follows("parse window failed, class=BigDial");
    BigDial big;
    PlainDial plain;
    Dial dial;
    const struct {
        const char* text;
        Dial& window;
        bool attached;
    } cases[] = {
        {R"(<BigDial id="a"><turns value="3"/><size value="5"/></BigDial>)", big, true},
        {R"(<Dial id="a"><turns value="3"/></Dial>)", big, true},
        {R"(<Dial id="a"><turns value="3"/></Dial>)", plain, true},
        // What the levels below read stands, but the layout is refused.
        {R"(<BigDial id="a"><turns value="3"/></BigDial>)", dial, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The first two cases share the window big, so the count from the first would otherwise
        // carry over into the second.
        c.window.reads = 0;
        // Filled for the refused case only, so that the other cases run without expecting an
        // error. It lives until the end of the turn, past the attach that logs.
        std::optional<ExpectedError> error;
        if (!c.attached)
            error.emplace("describes a BigDial, but is applied to a Dial");
        EXPECT_EQ(reader.attachFromXml(c.text, &c.window), c.attached);
        EXPECT_EQ(c.window.getId(), "a");
        EXPECT_EQ(c.window.reads, 1);
        EXPECT_EQ(c.window.turns, 3);
    }
    // The second case applied a plain Dial layout to big, which ran the Dial level alone. Had the
    // BigDial level run as well, the missing size would have been read as 1 in place of the 5 from
    // the first case.
    EXPECT_EQ(big.size, 5);
}

// Each failure is logged, and the line ends as it is given here (a pattern).
TEST_F(Layouts, EveryFailureIsLogged) {
    const ToleratedError follows("parse window failed, class=Dial");
    constexpr const char* kBadXml = "attachFromXml failed, Error Desc=";
    // Here error is a part of the logged line, ending a pattern for how that line closes, and
    // children the ids left under root. A broken text or a wrong root class refuses the whole
    // layout. A fault further in costs at most the window concerned: the attach succeeds and the
    // siblings are still built.
    const struct {
        const char* text;
        const char* error;
        const char* ending;
        bool attached;
        const char* children;
    } cases[] = {
        {"<Panel><Panel></Pane", kBadXml, "Error Desc=[^()]+, \\(1, [0-9]+\\)", false, ""},
        {"<Panel>\n\n<Panel></Pane", kBadXml, "Error Desc=[^()]+, \\(3, [0-9]+\\)", false, ""},
        {"", kBadXml, "Error Desc=[^()]+, \\([0-9]+, [0-9]+\\)", false, ""},
        {"<Dial/>", "ui/test.ui:1 describes a Dial, but is applied to a Panel", "applied to a Panel", false, ""},
        {R"(<Panel><Nope><Panel/></Nope><Panel id="b"/></Panel>)", "can not find parser for base class Nope",
         "base class Nope", true, "b"},
        {R"(<Panel><Panel id="a" implement_class="Nope"/></Panel>)", "can not find parser for implement class Nope",
         "implement class Nope", true, "a"},
        {R"(<Panel><Dial><turns value="-1"/></Dial><Panel id="b"/></Panel>)",
         "parseWindowFromXml: parse window failed, class=Dial", "class=Dial", true, "b"},
        {R"(<Panel><Panel id="a" template="ui/no.ui"/></Panel>)", "load file failed ui/no.ui", "ui/no.ui", true, "a"},
        {R"(<Panel><Panel id="a" template="ui/test.ui"/></Panel>)", "template ui/test.ui includes itself",
         "includes itself", true, "a"},
    };
    const auto loggedLine = [](const char* error) {
        const std::vector<std::string> lines = LogGuard::lines();
        const auto line = std::ranges::find_if(
            lines.rbegin(), lines.rend(), [&](const std::string& l) { return l.find(error) != std::string::npos; });
        // An empty result matches none of the endings, so a line that was never logged fails the
        // check as well.
        return line == lines.rend() ? std::string() : *line;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ExpectedError error(c.error);
        // Windows from the case before would otherwise show up in the list of children.
        root.removeAllChildren();
        EXPECT_EQ(attach(c.text), c.attached);
        EXPECT_EQ(childIds(root), c.children);
        // MatchesRegex compares the whole line, so with ".*" in front only, the pattern also fixes
        // where the line ends.
        EXPECT_THAT(loggedLine(c.error), testing::MatchesRegex(std::string(".*") + c.ending));
    }

    // Comments alone read well: nothing is built, and there is no error to tell.
    root.removeAllChildren();
    // Compared again after both calls, so that any line logged in between is noticed, whatever it
    // says.
    const size_t linesBefore = LogGuard::lines().size();
    files.add("ui/comments.ui", "<!-- nothing -->");
    EXPECT_FALSE(reader.attachFromFile("ui/comments.ui", &root));
    EXPECT_EQ(reader.loadFromXml("<!-- nothing -->"), nullptr);
    EXPECT_EQ(childIds(root), "");
    EXPECT_EQ(LogGuard::lines().size(), linesBefore);

    // loadFromXml reports broken text under its own message, and the pattern below allows no
    // position after the description.
    const ExpectedError error("loadFromXml failed ");
    EXPECT_EQ(reader.loadFromXml("<Panel>\n<Panel></Pane"), nullptr);
    EXPECT_THAT(loggedLine("loadFromXml failed "),
                testing::MatchesRegex(".*loadFromXml failed Error reading end tag\\."));
}

TEST_F(Layouts, TemplatesAreReadOnceAndLeaveIdPositionAndScale) {
    // Writes an action id, which ui/row.ui does not. The two templates show both outcomes: d gets
    // the template's id, and c ends with none, though both wrote own_drop.
    files.add("ui/glow.ui", R"(<Panel width="8"><action_id value="glow_pulse"/></Panel>)");
    // Window a writes x, a width and a child of its own. Only x survives: the width of 5 gives way
    // to 80, and the child "ignored" is never built.
    ASSERT_TRUE(attach(R"(<Panel>
        <Panel id="a" x="50" width="5" implement_class="ScoreRow" template="ui/row.ui"><Panel id="ignored"/></Panel>
        <Panel id="b" template="ui/row.ui"/>
        <Panel id="c" template="ui/row.ui"><action_id value="own_drop"/></Panel>
        <Panel id="d" template="ui/glow.ui"><action_id value="own_drop"/></Panel></Panel>)"));
    const ScoreRow* a = root.bind<ScoreRow>("a");
    // The x of 50 is its own. No y is written, so it is 0, and the template's x of 1 plays no
    // part.
    EXPECT_THAT(a->getPosition(), IsAt(50, 0));
    EXPECT_THAT(a->getSize(), IsAt(80, 30));
    EXPECT_THAT(a->getScale(), IsAt(1, 1));
    // The action id, as all but the id, the place and the scale, is the template's.
    EXPECT_EQ(root.bind("c")->getActionId(), "");
    EXPECT_EQ(root.bind("d")->getActionId(), "glow_pulse");
    EXPECT_EQ(childIds(*a), "m_Dial");
    EXPECT_EQ(a->m_Dial->turns, 4);
    // Three windows use this template, yet the file is read a single time.
    EXPECT_EQ(files.readCount("ui/row.ui"), 1);
}

TEST_F(Layouts, AWindowTakesAllButItsIdPlaceAndScaleFromItsTemplateWhateverItWrites) {
    // Writes neither window_layout nor gray_scale. Window a does, so the test also covers
    // properties that must fall back because the template is silent about them.
    files.add("ui/plate.ui", R"(<Panel width="80" height="30" style="cs_gold" window_state="8334">
        <anchor_point x="0.25" y="0.25" z="0"/> <dynamic_attr key="n" type="int" value="1"/> <Panel id="m_Dial"/></Panel>)");
    // The first writes a value of its own for each property of the table, and even asks to keep them.
    ASSERT_TRUE(attach(R"(<Panel>
        <Panel id="a" x="50" width="5" height="6" style="cs_black_trans" window_state="8324" template="ui/plate.ui"
               over_template="1">
            <over_template value="1"/> <scale x="2" y="2" z="1"/> <window_layout value="1"/> <gray_scale value="0.5"/>
            <anchor_point x="0" y="0" z="0"/> <dynamic_attr key="n" type="int" value="2"/>
            <dynamic_attr key="m" type="int" value="3"/> <Panel id="m_Own"/>
        </Panel>
        <Panel id="b" template="ui/plate.ui"/></Panel>)"));
    const IWindow& a = *root.bind("a");
    // Window b writes only its id and serves as the measure: where a equals b, nothing that a
    // wrote came through.
    const IWindow& b = *root.bind("b");
    EXPECT_THAT(a.getPosition(), IsAt(50, 0));
    EXPECT_THAT(a.getScale(), IsAt(2, 2));
    // All else is the template's, as the window that writes nothing of its own has it.
    EXPECT_THAT(a.getSize(), IsAt(80, 30));
    EXPECT_EQ(a.getBgStyle(), b.getBgStyle());
    EXPECT_TRUE(a.isVisible());
    EXPECT_TRUE(a.hasWindowState(WINDOW_STATE_NO_TOUCH));
    // The template does not mention a window layout, and the value 1 that the window wrote is gone
    // all the same.
    EXPECT_EQ(a.getWindowLayout(), IWindow::WINDOW_LAYOUT::None);
    EXPECT_FLOAT_EQ(a.getGrayScale(), b.getGrayScale());
    EXPECT_THAT(a.getAnchorPoint(), IsAt(0.25f, 0.25f));
    // Its own element was read before the template's root: an entry of the attribute set that the root does not
    // write stays as the window wrote it, one that the root writes is the root's.
    EXPECT_EQ(a.getAttributes().getInt("n"), 1);
    EXPECT_EQ(a.getAttributes().getInt("m"), 3);
    EXPECT_EQ(childIds(a), "m_Dial");
    // The windows inside are built from the template itself, which both users share.
    EXPECT_EQ(a.getChildren()[0]->getLayoutSource(), b.getChildren()[0]->getLayoutSource());
}

/// What an element answers, from its document as parsed, as kept and read back, and as copied into another.
TEST(LayoutElements, AnswerAsTheXmlReadsWhereverTheDocumentCameFrom) {
    // The attributes cover the awkward readings: a leading blank and plus sign, no number at all,
    // a number with text behind it, one too large for an int, an empty value and an escaped
    // character. The name inner is both the id of a child window and a property within it.
    const std::string xml = R"(<Dial id="d" x=" +12.5" y="abc" z="7up" width="3000000000" style="" note="a&amp;b">
        <turns value="4"/> <turns value="9"/> <note/> <gray_scale value="-0.5"/> <scale x="2" z="3"/>
        <Dial id="inner"><inner value="1"/></Dial> <late value="2"/></Dial>)";
    const auto parsed = LayoutDocument::parse(xml, "ui/dial.ui").document;
    ASSERT_TRUE(parsed);
    // The source text goes into save() and again into load(), because a kept document is tied to
    // the text it was made from.
    const auto kept = LayoutDocument::load(FileBytes(parsed->save(xml)), xml, "ui/dial.ui");
    ASSERT_TRUE(kept);
    // Wraps the dial in a Panel. Elements are numbered from the root, so the Panel is 0 and the
    // copied dial is 1, which is why the list below asks the copy for place 1.
    LayoutDocument::Builder builder("ui/copy.ui");
    builder.begin("Panel");
    builder.copy(*parsed, 0);
    builder.end();
    const auto copied = builder.finish();
    const std::pair<const LayoutDocument*, uint32_t> elements[] = {
        {parsed.get(), 0}, {kept.get(), 0}, {copied.get(), 1}};
    for (const auto& [document, place] : elements) {
        SCOPED_TRACE(document->getPath());
        const LayoutElement element(*document, place, nullptr);
        EXPECT_EQ(element.getName(), "Dial");
        EXPECT_STREQ(element.findAttribute("id"), "d");
        EXPECT_STREQ(element.findAttribute("style"), "");
        EXPECT_STREQ(element.findAttribute("note"), "a&b");
        EXPECT_EQ(element.findAttribute("turns"), nullptr) << "a property is no attribute";
        EXPECT_FLOAT_EQ(element.getFloatAttribute("x"), 12.5f);
        EXPECT_EQ(element.getIntAttribute("x"), 12);
        // Text that does not start with a number gives the fallback, while "7up" below gives the 7
        // it starts with.
        EXPECT_EQ(element.getFloatAttribute("y", -1), -1);
        EXPECT_EQ(element.getIntAttribute("z", -1), 7);
        // 3000000000 is above the largest 32-bit int, 2147483647. The answer is the fallback,
        // neither a wrapped nor a clamped number; as a float the same text can be read.
        EXPECT_EQ(element.getIntAttribute("width", -1), -1) << "out of range";
        EXPECT_FLOAT_EQ(element.getFloatAttribute("width"), 3e9f);
        EXPECT_EQ(element.getIntAttribute("height", -1), -1);
        EXPECT_EQ(element.getInt("turns"), 4) << "the first of a name";
        const LayoutEntry* turns = element.findProperty("turns");
        ASSERT_NE(turns, nullptr);
        // Steps from one entry to the next of the same name: from the turns of 4 to that of 9,
        // then to null.
        ASSERT_NE(element.findNextProperty(*turns), nullptr);
        EXPECT_STREQ(element.findPropertyAttribute(*element.findNextProperty(*turns), "value"), "9");
        EXPECT_EQ(element.findNextProperty(*element.findNextProperty(*turns)), nullptr);
        // The property exists but has no value, so the fallback of 5 is used; the next check shows
        // that it is found nonetheless.
        EXPECT_EQ(element.getInt("note", 5), 5);
        EXPECT_NE(element.findProperty("note"), nullptr);
        EXPECT_FLOAT_EQ(element.getFloat("gray_scale", 1), -0.5f);
        EXPECT_EQ(element.getInt("inner", 6), 6) << "a child window's property";
        EXPECT_EQ(element.getInt("late", 6), 2) << "a property after a child window";
        // A child window is not a property of its parent, even when asked for by its element name.
        EXPECT_EQ(element.findProperty("Dial"), nullptr);
        EXPECT_EQ(element.getVector3("scale"), (Vector3{2, 0, 3}));
        EXPECT_EQ(element.getString("missing", "fallback"), "fallback");
        // A set of names, looked up in one pass, finds what each name's own look-up finds.
        static constexpr std::string_view kNames[]{"turns",   "note", "inner", "late", "scale",
                                                   "missing", "id",   "x",     "Dial", "gray_scale"};
        // Must list the same names in the same order as kNames, since a result is matched to its
        // name by place alone.
        static constexpr LayoutNameSet kSet{
            {"turns", "note", "inner", "late", "scale", "missing", "id", "x", "Dial", "gray_scale"}};
        // Starts out as null pointers, the same answer that findAttribute and findProperty give
        // for a name that is absent.
        std::array<const LayoutEntry*, kSet.size()> attributes{};
        std::array<const LayoutEntry*, kSet.size()> properties{};
        document->findAttributes(place, kSet, attributes);
        document->findProperties(place, kSet, properties);
        for (size_t name = 0; name < kSet.size(); ++name) {
            // Compares the pointers, so both ways must arrive at the very same entry and not
            // merely at an equal value. This matters for turns, which occurs twice.
            EXPECT_EQ(attributes[name], document->findAttribute(place, kNames[name])) << kNames[name];
            EXPECT_EQ(properties[name], document->findProperty(place, kNames[name])) << kNames[name];
            EXPECT_EQ(kSet.indexOf(hashOfLayoutName(kNames[name]), kNames[name]), name);
        }
        EXPECT_EQ(kSet.indexOf(hashOfLayoutName("absent"), "absent"), kSet.size());
        // Passes the hash of a name in the set with a text that differs, as two names with equal
        // hashes would. The size of the set is the answer for "not found".
        EXPECT_EQ(kSet.indexOf(hashOfLayoutName("turns"), "tunrs"), kSet.size()) << "the hash alone finds nothing";
        // Printed, it reads back as the same element.
        const auto printed = LayoutDocument::parse(document->print(place), "ui/printed.ui").document;
        ASSERT_TRUE(printed);
        // Compared with the print of the parsed document, not with the source text, whose spacing
        // need not survive.
        EXPECT_EQ(printed->print(0), parsed->print(0));
        EXPECT_EQ(element.toXml()->FirstChildElement("scale")->Attribute("z"), std::string("3"));
    }
}

/// A kept document is only ever taken for the very file that it was read from, and only whole.
TEST(LayoutElements, AKeptDocumentThatIsStaleOrDamagedIsNotTaken) {
    const std::string xml = R"(<Panel id="p"><Dial id="d"><turns value="4"/></Dial></Panel>)";
    const auto parsed = LayoutDocument::parse(xml, "ui/p.ui").document;
    ASSERT_TRUE(parsed);
    const std::string kept = parsed->save(xml);
    // Loads the untouched bytes first, so that each refusal below can be put down to the change
    // made there.
    EXPECT_TRUE(LayoutDocument::load(FileBytes(kept), xml, "ui/p.ui"));
    std::string changed = xml;
    // Keeps the length of the text the same, so a comparison of sizes would not notice it. The
    // case of a file that grew covers the other way.
    changed[changed.find('4')] = '5';
    std::string flipped = kept;
    flipped[flipped.size() / 2] ^= 1;
    std::string older = kept;
    // Changes the byte at index 7, right behind the seven letters.
    older[std::strlen("QFLAYOU")] = '2';
    // The root's name made to run past the texts, and the body's hash made to match: the kept bytes as a device
    // might hold them, written by another hand.
    constexpr size_t kHeaderSize = 48;
    constexpr size_t kBodyHashAt = 40;
    // The root's name size is the second 32-bit number of the body: 48 + 4 = byte 52. These
    // offsets follow the saved format and have to move with it.
    constexpr size_t kRootNameSizeAt = kHeaderSize + sizeof(uint32_t);
    std::string overrun = kept;
    const uint32_t tooLong = UINT32_MAX / 2;
    std::memcpy(overrun.data() + kRootNameSizeAt, &tooLong, sizeof tooLong);
    // Taken after the size was overwritten, and over the body only. With a hash that fits, the
    // document gets past that check, and the refusal must come from the bounds of the name itself.
    const uint64_t bodyHash = contentHashOf(std::string_view(overrun).substr(kHeaderSize));
    std::memcpy(overrun.data() + kBodyHashAt, &bodyHash, sizeof bodyHash);
    const struct {
        const char* what;
        std::string kept;
        std::string file;
    } cases[] = {
        {"the file changed", kept, changed},
        {"kept by an older build", older, xml},
        {"a name past the end of the texts", overrun, xml},
        {"the file grew", kept, xml + " "},
        {"a byte flipped", flipped, xml},
        {"cut short", kept.substr(0, kept.size() - 1), xml},
        {"a byte too many", kept + "x", xml},
        {"only a part of the header", kept.substr(0, 8), xml},
        {"nothing", "", xml},
        {"another kind of file", std::string(kept.size(), 'Q'), xml},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(LayoutDocument::load(FileBytes(c.kept), c.file, "ui/p.ui")) << c.what;
}

TEST(LayoutElements, LaunchesAfterTheFirstReadTheKeptDocumentAndAnyFaultIsMendedFromTheFile) {
    TempFolder folder;
    MemoryFiles files{{"ui/p.ui", R"(<Panel id="p"><Dial id="d"><turns value="4"/></Dial></Panel>)"}};
    KeptLayouts& kept = *KeptLayouts::getInstance();
    kept.keepIn(folder.path("layouts"));
    // Reads the layout and answers the turns of element 1, the Dial below the root Panel, or -1 if
    // there is no document. The flush waits for the writer, so that the kept file is on disk
    // before a test looks at it.
    const auto turnsOf = [&] {
        const auto read = kept.read("ui/p.ui");
        AsynchrFileWriter::getInstance()->flush();
        return read && read->document ? LayoutElement(*read->document, 1, nullptr).getInt("turns") : -1;
    };
    const auto keptFiles = [&] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path("layouts")))
            found.push_back(entry.path());
        return found;
    };
    EXPECT_EQ(turnsOf(), 4);
    ASSERT_EQ(keptFiles().size(), 1u);
    const std::filesystem::path keptFile = keptFiles()[0];
    // The time of the first write. A second read that kept the document again would move it.
    const auto written = std::filesystem::last_write_time(keptFile);
    EXPECT_EQ(turnsOf(), 4);
    EXPECT_EQ(std::filesystem::last_write_time(keptFile), written) << "read back, not kept again";

    // Damaged, the kept document is parsed again from the file and kept anew.
    const std::string whole = *readWholeFile(keptFile.string());
    std::string damaged = whole;
    // Flips one bit near the end, so the length stays right and only the content is wrong.
    damaged[damaged.size() - 3] ^= 0x20;
    ASSERT_TRUE(writeFileAtomically(keptFile.string(), damaged));
    EXPECT_EQ(turnsOf(), 4);
    // The mended file equals the first one byte for byte, so saving the same layout twice gives
    // the same bytes.
    EXPECT_EQ(readWholeFile(keptFile.string()), whole);

    // A file that changed is parsed again; one that is gone is not read from what was kept of it.
    files.add("ui/p.ui", R"(<Panel id="p"><Dial id="d"><turns value="7"/></Dial></Panel>)");
    EXPECT_EQ(turnsOf(), 7);
    files.remove("ui/p.ui");
    EXPECT_FALSE(kept.read("ui/p.ui"));
    // The singleton outlives this test and its folder, so it is taken off that folder again.
    kept.keepIn({});
}

// The box is 360 wide and close starts at x = 372, so it lies wholly beside its parent. Within
// root it spans 300 + 372 = 672 to 720 of 960, so root is what lies under the finger.
TEST_F(Layouts, AWindowBeyondItsParentTakesNoTouchThere) {
    ASSERT_TRUE(attach(R"(<Panel width="960" height="640">
        <Panel id="box" x="300" y="200" width="360" height="240">
            <Panel id="close" x="372" width="48" height="48"/>
            <Panel id="inside" x="100" y="10" width="48" height="48"/>
        </Panel></Panel>)"));
    screen->addChild(&root);
    CoordinateUtil::centerWindow(&root);
    // On a screen wider than the design area the window beyond its box is on the screen, yet out of its box.
    ui.resize({1920, 1080, 0}, kDesignSize);
    IWindow& close = *root.bind("close");
    // (24, 24) is the middle of a window of 48 by 48, which keeps the point clear of the edges.
    EXPECT_EQ(ui.findTouchTarget(close.toScreen({24, 24, 0})), &root);
    // Where it stands within its parent, it is touched as any window is.
    IWindow& inside = *root.bind("inside");
    EXPECT_EQ(ui.findTouchTarget(inside.toScreen({24, 24, 0})), &inside);
}

TEST_F(Layouts, AWindowPutBackGoesWhereItWasRememberedWhateverTheShape) {
    ASSERT_TRUE(attach(R"(<Panel width="960" height="640">
        <Panel id="corner" x="66" width="48" height="48"/>
        <Panel id="shade" x="-480" width="1920" height="640"/></Panel>)"));
    screen->addChild(&root);
    CoordinateUtil::centerWindow(&root);
    // The shade is wider than its parent: from -480 to 1440 it reaches 480 past either side of the
    // 960. Such a window could be shifted by a change of shape, and so is tried beside an ordinary
    // one.
    for (const char* id : {"corner", "shade"}) {
        SCOPED_TRACE(id);
        IWindow& window = *root.bind(id);
        window.setPosition({40, 0, 0});
        WindowPropCache remembered;
        remembered.addWindow(&window);
        // Nor does a new shape of the screen move it off the place it was remembered at.
        for (const Vector3& device : {Vector3{1920, 1080, 0}, Vector3{2340, 1080, 0}}) {
            ui.resize(device, kDesignSize);
            window.setPosition({300, 20, 0});
            // Taken after the resize and just before the restore, so the check says that
            // restoreProps puts back the place and leaves the size as it is.
            const Vector3 size = window.getSize();
            remembered.restoreProps(&window);
            EXPECT_THAT(window.getPosition(), IsAt(40, 0));
            EXPECT_EQ(window.getSize(), size);
        }
    }
}

// The windows are all built before the hooks run, so "next" can be found although its hook never
// ran; its null m_Dial is the proof. Unlike a child that fails to parse, a failing hook fails the
// whole attach.
TEST_F(Layouts, AFailingHookStopsTheOthers) {
    const ExpectedError error("window faulty post attached from xml failed");
    EXPECT_FALSE(attach(
        R"(<Panel><ScoreRow id="faulty" template="ui/row.ui"/><ScoreRow id="next" template="ui/row.ui"/></Panel>)"));
    EXPECT_EQ(root.bind<ScoreRow>("next")->m_Dial, nullptr);
    EXPECT_EQ(error.count(), 1);
}

TEST_F(Layouts, AWindowThatAsksGetsItsOwnText) {
    ScoreRow row;
    // Set before the attach, since the text is handed over while the layout is read.
    row.setWindowState(WINDOW_STATE_KEEP_XML, true);
    // The element names "outer" and its template names "row", so the text shows whose element was
    // handed over.
    ASSERT_TRUE(reader.attachFromXml(R"(<Panel id="outer" template="ui/row.ui"/>)", &row));
    EXPECT_THAT(row.xml, HasSubstr("outer"));
}

TEST_F(Layouts, IdsAreFoundNearestFirstButNotInsideOtherClasses) {
    ASSERT_TRUE(attach(R"(<Panel>
        <Panel id="row" implement_class="ScoreRow" template="ui/row.ui"/>
        <Panel id="group"><Dial id="m_Star1"/><Dial id="m_Star2"><turns value="9"/></Dial></Panel>
        <Dial id="m_Star2"><turns value="2"/></Dial></Panel>)"));
    // Gives m_Star1 and m_Star2 in this order. The first exists only inside group, so the search
    // goes down into plain panels; the second exists at two depths, and the one directly under
    // root, with 2 turns, wins over the one with 9.
    const auto stars = root.bindEach<Dial, 2>("m_Star#0");
    EXPECT_EQ(stars[0]->getParent()->getId(), "group");
    EXPECT_EQ(stars[1]->turns, 2);
    // The dial lies inside a ScoreRow, a class with ids of its own, so a search from root does not
    // enter it. A path that names the row does.
    EXPECT_EQ(root.find("m_Dial"), nullptr);
    EXPECT_NE(root.find<Dial>("row/m_Dial"), nullptr);
    EXPECT_EQ(root.find<Dial>("group"), nullptr);
}

TEST_F(Layouts, ASearchForManyIdsFindsWhatEachIdsOwnSearchFinds) {
    ASSERT_TRUE(attach(R"(<Panel>
        <Panel id="row" implement_class="ScoreRow" template="ui/row.ui"/>
        <Panel id="group"><Dial id="m_Star1"/><Dial id="m_Star2"><turns value="9"/></Dial>
            <Panel id="deep"><Dial id="m_Star3"/><Dial id="m_Star4"/></Panel></Panel>
        <Dial id="m_Star2"><turns value="2"/></Dial> <Panel id="m_Star5"/> <Dial id="m_Star4"/>
        <Panel><Dial id="m_Star6"/></Panel></Panel>)"));
    // Present once, twice at two depths, twice at one depth, only inside another class, of another class, absent, and
    // of the length of others but not among them (m_Star5 and m_Star6 are not asked for).
    static constexpr LayoutName kIds[]{"m_Star1", "m_Star2", "m_Star3", "m_Star4", "m_Dial", "group", "m_None", "deep"};
    // The places in the set follow kIds, which lets the loop compare get(place) with a search for
    // kIds[place].
    static constexpr ControlIds kSet{kIds};
    // Different starting points change the right answer: from row itself m_Dial is found, while
    // from root it is not.
    for (IWindow* from : {static_cast<IWindow*>(&root), root.find("group"), root.find("deep"), root.find("row")}) {
        const ControlSearch found(*from, kSet);
        for (size_t place = 0; place < kSet.size(); ++place) {
            EXPECT_EQ(found.get(place), from->find(kIds[place].text)) << from->getId() << " " << kIds[place].text;
            EXPECT_EQ(found.get<Dial>(place), from->find<Dial>(kIds[place].text)) << kIds[place].text;
        }
    }
    // The loop only shows that both searches agree. These checks fix the answers themselves, so an
    // error common to both would still be seen.
    const ControlSearch found(root, kSet);
    EXPECT_EQ(found.get<Dial>(kSet.at("m_Star2"))->turns, 2);
    // One m_Star4 lies two panels deep and comes first in the text, the other directly under root.
    // Depth decides, not the order in the text.
    EXPECT_EQ(found.get(kSet.at("m_Star4"))->getParent(), &root);
    EXPECT_EQ(found.get(kSet.at("m_Dial")), nullptr);
    EXPECT_EQ(found.get<Dial>(kSet.at("group")), nullptr);
    EXPECT_NE(found.get(kSet.at("group")), nullptr);
}

TEST_F(Layouts, AMissingControlIsLoggedOnceAndASpareStandsIn) {
    ASSERT_TRUE(attach(R"(<Panel id="root"><Dial id="row"/></Panel>)"));
    // The message carries the line of the bind call, so that call has to stay on the line right
    // after this one.
    const ExpectedError error("SAFE_CAST Failed, UiParserTest.cpp[" + std::to_string(__LINE__ + 1) + "]");
    ScoreRow* spare = root.bind<ScoreRow>("row");
    // The spare is a complete row with a dial bound, so code that uses it goes on without a check
    // for null.
    spare->setScore(3);
    EXPECT_FALSE(spare->isVisible());
    // The spare is not put under root; the only "row" there is still the Dial.
    EXPECT_EQ(childIds(root), "row");
    EXPECT_THAT(LogGuard::lines().back(), HasSubstr(R"(Panel "root" has no ScoreRow "row": it is a Dial)"));
}

TEST_F(Layouts, RowListsGrowAndShrinkFromTheirSample) {
    ASSERT_TRUE(attach(R"(<Panel><Panel id="list"><window_layout value="2"/><window_layout_align_v value="0"/>
        <Panel id="header" height="10"/><ScoreRow id="row" template="ui/row.ui"/></Panel></Panel>)"));
    IWindow* list = root.bind("list");
    int created = 0;
    RowList<ScoreRow> rows;
    // Takes the row out of the list as the sample, which leaves the header alone. The callback
    // runs for each row that is made.
    rows.bind(root, "row", [&](ScoreRow&) { ++created; });
    EXPECT_EQ(childIds(*list), "header");

    rows.show(std::vector{5, 6, 7}, &ScoreRow::setScore);
    EXPECT_EQ(rows[2].m_Dial->turns, 7);
    // The rows stand below the header: 10 + 2 * 30 = 70 for the third.
    EXPECT_EQ(rows[2].getPosition().y, 70);
    // Any control inside a row leads to its index, here the dial of the second.
    EXPECT_EQ(rows.indexOf(rows[1].m_Dial), 1);
    // A refresh keeps the rows, so that a finger on one of them still taps it.
    const ScoreRow* second = &rows[1];
    rows.show(std::vector{8, 9, 10}, &ScoreRow::setScore);
    EXPECT_EQ(&rows[1], second);
    EXPECT_EQ(second->m_Dial->turns, 9);

    rows.fit(1);
    EXPECT_EQ(childIds(*list), "header row");
    // Takes the header and the last row away behind the list's back. The next fit() must notice
    // this and build both rows afresh.
    list->removeAllChildren();
    rows.fit(2);
    EXPECT_EQ(childIds(*list), "row row");
    // Three rows from the first show() and two after the children were removed. The refresh and
    // the shrinking made none.
    EXPECT_EQ(created, 5);
}

TEST_F(Layouts, ARowListMayGiveUpItsFirstRowsAndKeepItsHeader) {
    ASSERT_TRUE(attach(R"(<Panel><Panel id="list"><Panel id="header"/><ScoreRow id="row" template="ui/row.ui"/></Panel>
        </Panel>)"));
    IWindow* list = root.bind("list");
    RowList<ScoreRow> rows;
    rows.bind(root, "row");
    // From here on surplus rows are dropped at the front: of 5, 6, 7 and 8 the last two stay, as
    // the same windows, and move up to the indices 0 and 1.
    rows.shrinkFromFront();
    rows.show(std::vector{5, 6, 7, 8}, &ScoreRow::setScore);
    const ScoreRow* third = &rows[2];
    const ScoreRow* fourth = &rows[3];
    rows.fit(2);
    EXPECT_EQ(childIds(*list), "header row row");
    EXPECT_EQ(&rows[0], third);
    EXPECT_EQ(&rows[1], fourth);
    // Child 0 is the header, which is no row of the list and must not be counted among those given
    // up.
    EXPECT_EQ(list->getChildByIndex(1), third);
    EXPECT_EQ(rows[1].m_Dial->turns, 8);
    // Growing again still adds at the end.
    rows.fit(3);
    EXPECT_EQ(&rows[0], third);
    EXPECT_EQ(list->getChildByIndex(3), &rows[2]);
}

TEST_F(Layouts, WithoutALayoutThereIsNoCloneButRowsStillWork) {
    const ExpectedError noClone("can not clone Panel");
    // root was created in code and not read from a layout, so there is no element to build a copy
    // from.
    EXPECT_EQ(cloneWindow(root), nullptr);

    const ExpectedError noSample("SAFE_CAST Failed, ");
    // There is no "row" to find, so the list works with a spare sample. Its rows can be counted
    // and filled, but none of them is added to root.
    RowList<ScoreRow> rows;
    rows.bind(root, "row");
    rows.show(std::vector{1, 2}, &ScoreRow::setScore);
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(root.getChildCount(), 0);
}

TEST_F(Layouts, CopiesAreBuiltFromTheFileReadAgainRatherThanFromAKeptDocument) {
    ASSERT_TRUE(attach(R"(<Panel>
        <Panel id="a"><Dial id="first"><turns value="2"/></Dial>
            <Dial id="second"><turns value="3"/></Dial></Panel>
        <Panel id="b" template="ui/row.ui"/></Panel>)"));
    // The count right after the attach, the base for telling whether a copy read the file again.
    const int reads = files.readCount("ui/test.ui");
    const auto copyOf = [&](std::string_view id) { return cloneWindow(*root.bind<Dial>(id)); };

    const std::unique_ptr<Dial> copy = copyOf("second");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getId(), "second");
    EXPECT_EQ(copy->turns, 3);
    // The first copy costs exactly one more read, which shows that the attach had let go of its
    // document.
    EXPECT_EQ(files.readCount("ui/test.ui"), reads + 1) << "the document was kept after the attach";
    // A list fills in a row: the file is read once for all of them.
    EXPECT_EQ(copyOf("first")->turns, 2);
    EXPECT_EQ(copyOf("second")->turns, 3);
    EXPECT_EQ(files.readCount("ui/test.ui"), reads + 1);
    // A template's document stays parsed, and its copies come from there.
    EXPECT_EQ(cloneWindow(*root.bind("b")->bind<Dial>("m_Dial"))->turns, 4);
    EXPECT_EQ(files.readCount("ui/row.ui"), 1);

    // Without a file to read again, the element is kept.
    Panel fromText;
    ASSERT_TRUE(reader.attachFromXml(R"(<Panel><Dial id="t"><turns value="5"/></Dial></Panel>)", &fromText));
    EXPECT_EQ(cloneWindow(*fromText.bind<Dial>("t"))->turns, 5);

    // A file read again after it changed gives what it writes now.
    files.add("ui/test.ui", R"(<Panel>
        <Panel id="a"><Dial id="first"><turns value="2"/></Dial>
            <Dial id="second"><turns value="8"/></Dial></Panel>
        <Panel id="b" template="ui/row.ui"/></Panel>)");
    // Drops the document that was read for the last copies. Otherwise the copy could be built from
    // it and show 3 turns where the file now says 8.
    LayoutOrigin::forgetRecent();
    EXPECT_EQ(copyOf("second")->turns, 8);

    // A file that changed underneath gives no copy, and says why.
    files.add("ui/test.ui", "<Panel/>");
    LayoutOrigin::forgetRecent();
    // The windows under root still exist, but the new file has just one element and none where
    // "first" stood. Both messages are expected: the reason and the failed copy.
    const ExpectedError gone("holds no element at");
    const ExpectedError noCopy("can not clone");
    EXPECT_EQ(copyOf("first"), nullptr);
}

struct Form : Panel {
    // Binds the click each time it runs, so a second run must replace the handler and not add
    // another.
    bool postAttachedFromXml() override {
        m_BtnOk = bindButton<Dial>("m_Dial", &Form::onOk);
        return true;
    }
    void onOk() { ++clicks; }

    Dial* m_BtnOk = nullptr;
    int clicks = 0;
};

TEST_F(Layouts, AButtonThatIsBoundTwiceClicksOnce) {
    const auto form = createFromLayout<Form>("ui/row.ui");
    // Runs the hooks once more on a form that createFromLayout has already set up. If both
    // bindings stayed in force, a single click would count 2.
    reader.postInitialize(form.get());
    form->m_BtnOk->invokeEvent(ButtonEvent::BUTTON_CLICKED);
    EXPECT_EQ(form->clicks, 1);
}

} // namespace
} // namespace qf
