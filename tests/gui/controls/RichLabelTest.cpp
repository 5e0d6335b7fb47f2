/*
 * Checks how text and markup become placed characters and images, first on the bare layout with a
 * font of square glyphs, then on whole labels. Most label tests set a text, read lines, places or
 * sizes back and compare them with fixed values or with a freshly made label; others count drawn
 * pixels. Several depend on when a layout is made, so a call that merely reads a size or the lines
 * may be there to force one.
 */
#include "gui/controls/RichLabel.h"

#include "base/StringUtil.h"
#include "gui/render/IRenderSystem.h"
#include "gui/richtext/ElementParsers.h"
#include "gui/richtext/RichLabelParserMgr.h"
#include "gui/richtext/SystemFontElement.h"
#include "gui/style/StyleMgr.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

using testing::ElementsAre;

/// The lines joined by "|", with "@" for an image.
std::string linesOf(const TextLayout& layout) {
    std::u16string text;
    for (const TextLine& line : layout.getLines()) {
        for (const IGraphElement* element : layout.getCharacters(line)) {
            const auto* character = dynamic_cast<const CharElement*>(element);
            text += character ? character->getGlyph()->code : u'@';
        }
        text += u'|';
    }
    // With no lines the text is empty; its size less one then wraps round to the largest value,
    // and substr still returns an empty string.
    return StringUtil::utf16to8(text.substr(0, text.size() - 1));
}

/// Every character is 10 by 10.
class SquareFont : public IFont {
public:
    explicit SquareFont(std::u16string_view codes) : IFont("square") {
        setFontSize(10);
        for (const char16_t code : codes)
            addGlyph({.code = code, .size = {10, 10, 0}, .advance = 10});
    }
};

TEST(TextLayoutTest, BreaksLines) {
    constexpr uint32_t kWrap = TextStyle::Wrap;
    constexpr uint32_t kCut = TextStyle::Ellipsis;
    // The box takes six characters across. Spaces that end a line may hang over the edge, as may
    // the hyphen of a cut word: "abcdef-" is seven wide. The dots have to fit, so "three" turns
    // into "thr...". With both styles, a third line begins at 20, inside the height of 25, and
    // carries the dots for what is dropped after it.
    const struct {
        uint32_t style;
        std::u16string text;
        std::string lines;
    } cases[] = {
        {0, u"far too long\n\nb\n", "far too long||b"},
        {0, u"\na", "|a"},
        {kWrap, u"one two three", "one |two |three"},
        {kWrap, u"sixsix  go", "sixsix  |go"},
        {kWrap, u"ab cde, f", "ab |cde, f"},
        {kWrap, u"abcd/efg", "abcd/|efg"},
        {kWrap, u"a bc\u00A0de", "a |bc\u00A0de"},
        {kWrap, u"a abcdefghijklmn", "a |abcdef-|ghijkl-|mn"},
        {kWrap, u"раз два три", "раз |два |три"},
        {kWrap, u"go ağış", "go |ağış"},
        {kWrap, u"沼泽织者进入战场 card", "沼泽织者进入|战场 |card"},
        {kCut, u"sixsix\nfar too long\nb", "sixsix|far...|b"},
        {kWrap | kCut, u"one two three four five", "one |two |thr..."},
        {kWrap | kCut, u"a\nb\nc\nd", "a|b|c..."},
        {kWrap | kCut, u"abcdefghijklmnopqrstuvwxyz", "abcdef-|ghijkl-|mno..."},
    };
    for (const auto& [style, text, lines] : cases) {
        // The layout puts in hyphens and dots of its own, so the font needs both besides the
        // text's characters. Declared before the elements, which are given its address, it
        // outlives them.
        SquareFont font(text + u"-.");
        ElementList elements;
        for (const char16_t code : text) {
            auto character = std::make_shared<CharElement>();
            character->initialize(&font, code, 10, nullptr);
            elements.push_back(character);
        }
        TextLayout layout;
        // The second build reuses the layout and the elements, and must replace the first one's
        // lines, not add to them.
        for (int pass = 0; pass < 2; ++pass) {
            layout.build(elements, {.size = {60, 25, 0}, .style = style, .font = &font, .fontSize = 10});
            EXPECT_EQ(linesOf(layout), lines);
        }
    }
}

class RichLabelTest : public GuiTest {
protected:
    RichLabel* make(std::string_view text) {
        auto* label = load<RichLabel>(R"(<RichLabel id="label" x="100" y="100" width="300" height="100"/>)");
        label->setText(text);
        return label;
    }
};

TEST_F(RichLabelTest, ReadsMarkup) {
    // An unknown tag is dropped with its content, as is a tag nested in a font, and an image
    // without an id leaves nothing. The emoji is two UTF-16 units, and each shows as "?".
    const std::pair<std::string, std::string> cases[] = {
        {"<sfont>ab</sfont>  c", "ab  c"},
        {"a &lt; b", "a < b"},
        {"   ", ""},
        {"a<blink>b</blink><font/><image/>c", "ac"},
        {"a<font><sfont>b</sfont></font>", "a"},
        {R"(a<image id="icon_coin"/>b)", "a@b"},
        {"\U0001F600", "??"},
        {"<sfont>a沼</sfont>", "a沼"},
    };
    for (const auto& [markup, shown] : cases)
        EXPECT_EQ(linesOf(make(markup)->getTextLayout()), shown) << markup;

    RichLabel* label = make("kept");
    // Reading the size lays out the first text, so there are lines to keep when the next text,
    // whose bare "<" is not valid XML, is refused.
    label->getTextSize();
    const ExpectedError error("RichLabel invalid formated XML");
    label->setText("1 < 2");
    EXPECT_EQ(linesOf(label->getTextLayout()), "kept");
}

/// Each character's code (or "@"), place, size and advance, in drawing order.
std::vector<std::tuple<char16_t, Vector3, Vector3, Vector3>> placesOf(RichLabel& label) {
    std::vector<std::tuple<char16_t, Vector3, Vector3, Vector3>> places;
    // getElementPos may rewrite the index it is given when that is out of range, so the loop keeps
    // within the number of elements.
    for (int index = 0; index < label.getNumElements(); ++index) {
        const IGraphElement* element = label.getTextLayout().getCharacters()[index];
        const auto* character = dynamic_cast<const CharElement*>(element);
        places.emplace_back(character ? character->getGlyph()->code : u'@', label.getElementPos(index),
                            element->getSize(), element->getAdvance());
    }
    return places;
}

TEST_F(RichLabelTest, PlainTextIsLaidOutAsTheSameTextInMarkup) {
    // In this order, a character of one text stands where the one before had another kind: a break, a tab, a
    // space, a letter; or the same letter, beside others that change, in glyphs of the same width or not.
    const std::string cases[] = {"tab\tand\nline",
                                 "  two  spaces ",
                                 "Card 12",
                                 "раз два",
                                 "\U0001F600 ok",
                                 " \n ",
                                 "",
                                 "Card 12",
                                 "Card 151",
                                 "Card 201",
                                 "Card 291",
                                 "Card 2l1",
                                 "Cord 2l1",
                                 "Cart\n201",
                                 "Card 1234567890 and more"};
    // Shows each text in turn, over the characters of the one before.
    RichLabel* changing = make("");
    changing->resetTextStyle(TextStyle::Wrap);
    for (const std::string& text : cases) {
        RichLabel* plain = make(text);
        // The font tag makes markup of the same text, which works because none of the texts holds
        // "<" or "&". This label is new for each text, so it is the measure for both the plain
        // label and the reused one.
        RichLabel* marked = make("<font>" + text + "</font>");
        plain->resetTextStyle(TextStyle::Wrap);
        marked->resetTextStyle(TextStyle::Wrap);
        changing->setText(text);
        EXPECT_EQ(placesOf(*plain), placesOf(*marked)) << text;
        EXPECT_EQ(plain->getTextSize(), marked->getTextSize()) << text;
        EXPECT_EQ(placesOf(*changing), placesOf(*marked)) << text;
        EXPECT_EQ(changing->getTextSize(), marked->getTextSize()) << text;
    }
}

TEST_F(RichLabelTest, ACountWhoseDigitsKeepTheirWidthsIsLaidOutAnewWhereItsBoxChanged) {
    // Each changes the box in the frame in which "Card 151" becomes "Card 161", whose characters would keep their
    // places in the box as it was.
    const struct {
        const char* what;
        std::function<void(RichLabel&)> change;
    } cases[] = {
        {"nothing else", [](RichLabel&) {}},
        {"narrower", [](RichLabel& label) { label.setSize(200, 100, 0); }},
        {"aligned left", [](RichLabel& label) { label.setTextAlignH(TextAlignH::Left); }},
        {"aligned at the bottom", [](RichLabel& label) { label.setTextAlignV(TextAlignV::Bottom); }},
        {"larger", [](RichLabel& label) { label.setFontSize(30); }},
        {"offset", [](RichLabel& label) { label.setTextOffset(7, 3, 0); }},
        {"underlined", [](RichLabel& label) { label.resetTextStyle(TextStyle::Underline); }},
        {"fixed line height",
         [](RichLabel& label) {
             label.setLineHeight(40);
             label.setRichLabelState(RichLabel::FixedLineHeight, true);
         }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        // Makes the measure for the reused label: the change comes before any characters do, so no
        // places from an older text can linger.
        const auto fresh = [&](std::string_view text) {
            RichLabel* label = make("");
            change(*label);
            label->setText(text);
            return label;
        };
        RichLabel* changing = make("Card 151");
        // This also lays out the old text. Without it there would be no places to carry over, and
        // the checks below would prove little.
        ASSERT_EQ(linesOf(changing->getTextLayout()), "Card 151");
        change(*changing);
        changing->setText("Card 161");
        RichLabel* made = fresh("Card 161");
        EXPECT_EQ(linesOf(changing->getTextLayout()), "Card 161");
        EXPECT_EQ(placesOf(*changing), placesOf(*made));
        EXPECT_EQ(changing->getTextSize(), made->getTextSize());
        // And again, with nothing but the text changed.
        changing->setText("Card 171");
        EXPECT_EQ(placesOf(*changing), placesOf(*fresh("Card 171")));
    }
}

TEST_F(RichLabelTest, AlignsLinesAndWhatIsInThem) {
    RichLabel* label =
        make(R"(<image id="icon_coin" scale="2" width="40" height="20"/><image id="icon_coin" scale=".25"/>)");
    // The images are 40 * 2 by 20 * 2 and, at a quarter of 64, 16 by 16: together 96 wide and as
    // high as the taller.
    EXPECT_EQ(label->getTextSize(), Vector3(96, 40, 0));
    int index = 5;
    // Index 5 is past the end and comes back as 1, the last. The centered line starts at (300 -
    // 96) / 2 = 102, which puts the second image at 102 + 80 = 182 across and 30 + (40 - 16) / 2 =
    // 42 down.
    EXPECT_EQ(label->getElementPos(index), Vector3(182, 42, 0));
    EXPECT_EQ(index, 1);

    label->setTextAlignH(TextAlignH::Right);
    label->setTextAlignV(TextAlignV::Bottom);
    // Bottom alignment also moves the small image within its line: 60 + 40 - 16 = 84, where
    // centering it there would give 72.
    EXPECT_EQ(label->getElementPos(index), Vector3(284, 84, 0));

    label->setText("a\n\nb");
    EXPECT_EQ(label->getTextSize().y, 60);
    label->setLineHeight(25);
    label->setRichLabelState(RichLabel::FixedLineHeight, true);
    // The fixed height counts for the empty line too: 3 * 25 in place of 3 * 20.
    EXPECT_EQ(label->getTextSize().y, 75);

    label->setText("");
    EXPECT_EQ(label->getElementPos(index), Vector3());
    EXPECT_EQ(index, -1);

    label->setWindowState(WINDOW_STATE_AUTO_SIZE, true);
    label->setText(R"(<image id="icon_coin"/>)");
    // The image is 64 high, but the fixed line height set above still holds, so the label becomes
    // 25 high.
    EXPECT_EQ(label->getSize(), Vector3(64, 25, 0));
}

TEST_F(RichLabelTest, AFlatBackgroundLiesBeneathItsTextInTheCallOfItsGlyphs) {
    ASSERT_TRUE(StyleMgr::getInstance()->parseColorStyleFromXml(
        R"(<list><ColorStyle id="cs_field"><normal value="0x0000FF"/></ColorStyle></list>)"));
    RichLabel* first = make("MMMM");
    RichLabel* second = make("MMMM");
    second->setPosition(100, 250, 0);
    for (RichLabel* label : {first, second})
        label->setBgStyle("cs_field");
    // The first frame makes both drawings, the second hands them on.
    for (int frame = 0; frame < 2; ++frame) {
        const Image image = driver.frame();
        // Two backgrounds and two texts in one call mean that fills and glyphs are batched
        // together, so their order within the call has to keep the text on top.
        EXPECT_EQ(IRenderSystem::getInstance()->getLastFrameDrawCalls(), 1u) << frame;
        for (RichLabel* label : {first, second}) {
            EXPECT_EQ(colorAt(image, label->getPosition().x + 2, label->getPosition().y + 2), (Rgba{0, 0, 255, 255}));
            EXPECT_GT(countPixels(image, *label, 0xFFFFFF, 100), 0) << "the text, over its background";
        }
    }
    // A gray label's glyphs cannot take a fill: the two are drawn apart, the background still first.
    first->setWindowState(WINDOW_STATE_GRAYED, true);
    const Image image = driver.frame();
    EXPECT_EQ(colorAt(image, first->getPosition().x + 2, first->getPosition().y + 2).b, 255);
    EXPECT_GT(countPixels(image, *first, 0xFFFFFF, 100), 0);
}

TEST_F(RichLabelTest, DrawsOnlyTheFirstCharactersButEveryUnderline) {
    RichLabel* label = make("MMMM");
    const auto inked = [&] { return countPixels(driver.frame(), *label, 0xFFFFFF, 100); };
    const int whole = inked();
    EXPECT_TRUE(label->setNumCharToRender(2));
    EXPECT_NEAR(inked(), whole / 2, whole / 10);
    label->setNumCharToRender(0);
    EXPECT_EQ(inked(), 0);
    label->setTextStyle(TextStyle::Underline, true);
    // No character is drawn now, so these pixels are the underline's alone.
    EXPECT_GT(inked(), 60);
    EXPECT_FALSE(label->setNumCharToRender(4));
}

// A class of its own lets the click handler ask for just this element. The characters it makes are
// marked clickable here, the element itself in LinkParser.
struct Link : SystemFontElement {
    std::unique_ptr<CharElement> createCharElement(IFont* font, char16_t code, int size, ColorStyle* color) override {
        auto character = SystemFontElement::createCharElement(font, code, size, color);
        character->setState(ElementState::Clickable, true);
        return character;
    }
};

struct LinkParser : SystemFontElementParser {
    using SystemFontElementParser::SystemFontElementParser;
    std::shared_ptr<SystemFontElement> createElement(std::string_view text, int size, ColorStyle* color,
                                                     uint32_t style) override {
        auto link = std::make_shared<Link>();
        link->initialize(text, size, color, style);
        link->setState(ElementState::Clickable, true);
        return link;
    }
};

TEST_F(RichLabelTest, AClickNamesItsElementForAsLongAsThatExists) {
    // The name "font" is already taken, so this parser is turned away, while "link" is free.
    EXPECT_FALSE(RichLabelParserMgr::getInstance()->addParser(std::make_unique<LinkParser>("font")));
    RichLabelParserMgr::getInstance()->addParser(std::make_unique<LinkParser>("link"));
    RichLabel* label = make("M<link>M</link>");
    std::vector<bool> clicks;
    label->registerEvent(RichLabelEvent::ELEMENT_CLICKED, label,
                         [&](const RichLabelEvent& event) { clicks.push_back(event.getElement<Link>() != nullptr); });
    const auto centerOf = [&](int index) {
        return label->toScreen(label->getElementPos(index) + label->getElementAdvance(index) / 2);
    };

    driver.tapAt(centerOf(0));
    driver.tapAt(centerOf(1));
    EXPECT_THAT(clicks, ElementsAre(true));

    driver.pressAt(centerOf(1));
    // The release goes straight to the interface, which leaves the click to be delivered by
    // runFrame. Before that, setText and getTextSize replace the elements, so the event still
    // comes, but getElement gives null.
    ui().systemTouchEnd(centerOf(1));
    label->setText("gone");
    label->getTextSize();
    driver.runFrame();
    EXPECT_THAT(clicks, ElementsAre(true, false));
}

TEST_F(RichLabelTest, APlainLabelPlacesItsImageAndGrowsItsBackground) {
    auto* label = load<Label>(R"(<Label id="label" x="100" y="100" width="400" height="50" style="cs_slate">
        <text_align_h value="3"/> <text_margin x="5" y="5" z="7" w="7"/></Label>)");
    auto* rightHalf = load(R"(<Panel x="300" y="100" width="200" height="50"/>)");
    EXPECT_EQ(label->getTextSize(), Vector3());
    EXPECT_TRUE(label->setInt64(-10'000'000));
    EXPECT_FALSE(label->setText("-10000000"));

    const Image frame = driver.frame();
    EXPECT_GT(countPixels(frame, *rightHalf, 0xFFFFFF), 100);
    EXPECT_EQ(countPixels(frame, *rightHalf, 0xFFFFFF), countPixels(frame, *label, 0xFFFFFF));
    // The background reaches past the label by its margins, z and w at the sides, x and y above
    // and below: 100 - 7 = 93 to 500 + 7 - 1 = 506 across, 100 - 5 = 95 to 150 + 5 - 1 = 154 down.
    EXPECT_THAT(colorAt(frame, 93, 95), IsColor(0x22335C));
    EXPECT_THAT(colorAt(frame, 506, 154), IsColor(0x22335C));
    EXPECT_THAT(colorAt(frame, 92, 95), testing::Not(IsColor(0x22335C)));
}

TEST_F(RichLabelTest, TheShowcaseWrapsEveryScriptWithinItsBox) {
    loadFile("ui/showcase/Text.ui");
    const Image frame = driver.frame();
    shot();
    for (const char* id : {"latin", "cyrillic", "cjk"}) {
        auto* label = get<RichLabel>(id);
        const TextLayout& layout = label->getTextLayout();
        EXPECT_GE(layout.getLines().size(), 2u) << id;
        EXPECT_LE(layout.getSize().x, label->getWidth() + 8) << id; // a space may hang over
        // A "?" stands in for a character that cannot be shown and "-" ends a cut word, so the
        // showcase texts must contain neither themselves.
        EXPECT_EQ(linesOf(layout).find_first_of("?-"), std::string::npos) << id;
        EXPECT_GT(countPixels(frame, *label, 0xF3E9D2, 60), 500) << id;
    }
    driver.expect("latin", "the Marsh Weaver deals");

    // What the graphics context held has to be made again after the loss, and the new frame must
    // equal the old one in every pixel.
    loseContext();
    EXPECT_TRUE(driver.frame() == frame);
}

} // namespace
} // namespace qf
