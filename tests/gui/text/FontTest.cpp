#include "gui/render/IRenderSystem.h"
#include "gui/text/FontMgr.h"
#include "gui/text/SystemFont.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GlWindow.h"
#include "platform/engine/ImageCache.h"
#include "platform/engine/TextRasterizer.h"
#include "tests/support/LogGuard.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>

namespace qf {
namespace {

constexpr char kConfig[] = R"(<Fonts>
    <Font id="digits" redir="nowhere.fnt" xoffset="9"/>
    <Font id="digits" redir="fonts/digits.fnt" no_df="1" yoffset="-2"/>
    <Font id="fileless" xoffset="10"/>
    <Font redir="nameless.fnt"/>
</Fonts>)";

std::string fontFile(const std::string& info, const std::string& moreChars = "") {
    return "<font><info " + info + R"(/><common scaleW="64" scaleH="32"/><pages><page file="page.png"/></pages><chars>
        <char id="65" x="16" y="8" width="8" height="16" xoffset="1" yoffset="3" xadvance="9"/>)" +
           moreChars + "</chars></font>";
}

class FontTest : public testing::Test {
protected:
    FontTest() { EXPECT_TRUE(m_fonts.initialize("xx")); }
    ~FontTest() override {
        // The default font's pages may still be on their way: the worker must be done reading before the files go.
        Engine::getInstance()->images().waitUntilIdle();
        m_fonts.terminate();
        IRenderSystem::getInstance()->terminate();
        Engine::getInstance()->images().takeMissing();
    }

    std::unique_ptr<GlWindow> m_window = GlWindow::open({.size = {8, 8}});
    MemoryFiles m_files{{"fonts/FontConfig_xx.xml", kConfig},
                        {"fonts/xx/default.fnt", fontFile(R"(size="32" stretchH="80")", R"(<char id="65601"/>)")},
                        {"fonts/digits.fnt", fontFile(R"(size="-20" stretchH="80")")},
                        {"fonts/xx/page.png", pngOf({64, 32}, {})},
                        {"fonts/page.png", pngOf({64, 32}, {})}};
    FontMgr& m_fonts = *FontMgr::getInstance();
};

TEST_F(FontTest, AnUnlistedFontComesFromTheFolderOfTheLanguage) {
    const BitmapFont* font = m_fonts.findFont("default");
    ASSERT_TRUE(font);
    EXPECT_EQ(m_fonts.findFont("default"), font);
    EXPECT_EQ(font->getFontSize(), 32);
    EXPECT_EQ(font->getStretch(), (Vector3{1, 0.8f, 1}));
    EXPECT_FALSE(font->hasFontState(FontState::NoDistanceField));
    EXPECT_FALSE(font->getCharInfo(u'B'));

    const auto* glyph = font->getCharInfo(u'A');
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->size, (Vector3{8, 16, 0}));
    EXPECT_EQ(glyph->uv, (Vector3{0.25f, 0.25f, 0}));
    EXPECT_EQ(glyph->uvSize, (Vector3{0.125f, 0.5f, 0}));
    EXPECT_EQ(glyph->advance, 9);
    EXPECT_EQ(glyph->texture->getName(), "fonts/xx/page.png");
    EXPECT_TRUE(glyph->texture->hasTexState(TextureState::Persistent));
}

// The default font's pages are decoded behind the frames from the start, and a font that a layout names from when
// it is named: its first use reads each page no more.
TEST_F(FontTest, PagesLoadedAheadAreReadOnce) {
    m_fonts.loadAhead("digits");
    m_fonts.loadAhead("digits");
    ASSERT_TRUE(m_fonts.findFont("default"));
    ASSERT_TRUE(m_fonts.findFont("digits"));
    EXPECT_EQ(m_files.readCount("fonts/xx/page.png"), 1);
    EXPECT_EQ(m_files.readCount("fonts/page.png"), 1);
    EXPECT_TRUE(Engine::getInstance()->images().isIdle());
}

TEST_F(FontTest, AListedFontFollowsItsLastEntry) {
    const BitmapFont* font = m_fonts.findFont("digits");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getFontSize(), 20);
    EXPECT_EQ(font->getStretch(), (Vector3{0.8f, 0.8f, 1}));
    EXPECT_TRUE(font->hasFontState(FontState::NoDistanceField));
    EXPECT_EQ(font->getCharInfo(u'A')->offset, (Vector3{1, 1, 0}));

    EXPECT_EQ(m_fonts.findFont("fileless")->getCharInfo(u'A')->offset, (Vector3{11, 3, 0}));

    // A later entry leads the id elsewhere: to no file, so to a stand-in of the default font.
    EXPECT_TRUE(m_fonts.parseFontConfig(R"(<Fonts><Font id="digits" xoffset="4"/></Fonts>)"));
    const BitmapFont* moved = m_fonts.findFont("digits");
    ASSERT_TRUE(moved);
    EXPECT_NE(moved, font);
    EXPECT_EQ(moved->getFontSize(), 32);
}

// A font that cannot be loaded is stood in for by the default font, with its own offsets, and is looked for again at
// each ask: a file that comes later is then used.
TEST_F(FontTest, TheDefaultFontStandsInForABadOneUntilItsFileLoads) {
    m_files.add("fonts/xx/cut.fnt", "<font><info");
    m_files.add("fonts/xx/bare.fnt", "<font/>");
    m_files.add("fonts/xx/badpage.fnt", fontFile(R"(size="5")", R"(<char id="66" page="1"/>)"));
    m_files.add("fonts/xx/nopage.fnt", R"(<font><info/><common/><pages><page file="gone.png"/></pages></font>)");

    const struct {
        std::string id;
        std::string error; ///< In the errors that each ask logs; none logged when empty.
    } cases[] = {{"absent", "load fonts/xx/absent.fnt failed"},
                 {"cut", "fonts/xx/cut.fnt"},
                 {"bare", ""},
                 {"badpage", "load font failed, pageIndex=1 error"},
                 {"nopage", "gone.png"}};
    for (const auto& [id, error] : cases) {
        const std::string path = "fonts/xx/" + id + ".fnt";
        std::optional<ExpectedError> logged;
        if (!error.empty())
            logged.emplace(error);
        const BitmapFont* font = m_fonts.findFont(id);
        ASSERT_TRUE(font) << id;
        EXPECT_EQ(font->getName(), id);
        EXPECT_EQ(font->getFontSize(), 32) << id;
        EXPECT_EQ(m_fonts.findFont(id), font) << id;
        EXPECT_EQ(m_files.readCount(path), 2) << id;
    }

    // The stand-ins, asked for before the default font itself, leave it alone.
    const BitmapFont* standard = m_fonts.findFont("default");
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->getName(), "default");

    m_files.add("fonts/xx/absent.fnt", fontFile(R"(size="9")"));
    const BitmapFont* found = m_fonts.findFont("absent");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->getFontSize(), 9);
    EXPECT_EQ(m_fonts.findFont("absent"), found);
    EXPECT_EQ(m_files.readCount("fonts/xx/absent.fnt"), 3);
}

TEST_F(FontTest, ALanguageWithoutFontsFails) {
    const ExpectedError config("fonts/FontConfig_yy.xml"), fonts("fonts/yy/");
    EXPECT_FALSE(m_fonts.reload("yy"));
    m_files.add("fonts/FontConfig_yy.xml", "<Fonts><Font");
    EXPECT_FALSE(m_fonts.reload("yy"));
    EXPECT_FALSE(m_fonts.findFont("title"));
}

// Nothing is kept for a font that neither its own file nor the default font's can give: each ask tries both again.
TEST_F(FontTest, AFontThatCannotBeHadIsLookedForAgain) {
    m_files.add("fonts/FontConfig_yy.xml", "<Fonts/>");
    ASSERT_TRUE(m_fonts.reload("yy"));
    {
        const ExpectedError fonts("fonts/yy/");
        EXPECT_FALSE(m_fonts.findFont("title"));
    }
    m_files.add("fonts/yy/default.fnt", fontFile(R"(size="7")"));
    m_files.add("fonts/yy/page.png", pngOf({64, 32}, {}));
    const ExpectedError title("fonts/yy/title.fnt");
    const BitmapFont* standIn = m_fonts.findFont("title");
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->getFontSize(), 7);
}

// A page is found beside its font file, also at the top of the data.
TEST_F(FontTest, APageLiesBesideItsFontFile) {
    m_files.add("top.fnt", fontFile(R"(size="6")"));
    m_files.add("page.png", pngOf({64, 32}, {}));
    ASSERT_TRUE(m_fonts.parseFontConfig(R"(<Fonts><Font id="top" redir="top.fnt"/></Fonts>)"));
    const BitmapFont* font = m_fonts.findFont("top");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getFontSize(), 6);
    EXPECT_EQ(font->getCharInfo(u'A')->texture->getName(), "page.png");
}

// A sheet of no size is taken as one pixel wide or high, so that no glyph lies at an endless place; any other size
// stands as given.
TEST_F(FontTest, ASheetOfNoSizeGivesGlyphsAPlace) {
    m_files.add("fonts/xx/flat.fnt", R"(<font><info size="8"/><common scaleW="0" scaleH="-4"/>
        <pages><page file="page.png"/></pages><chars><char id="65" x="16" y="8" width="2" height="3"/></chars></font>)");
    const BitmapFont* font = m_fonts.findFont("flat");
    ASSERT_TRUE(font);
    const auto* glyph = font->getCharInfo(u'A');
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->uv, (Vector3{16, -2, 0}));
    EXPECT_EQ(glyph->uvSize, (Vector3{2, -0.75F, 0}));
}

TEST_F(FontTest, ASystemFontHasOneGlyphForEachCharacterOfItsText) {
    SystemFont font;
    ASSERT_TRUE(font.createFont(26, 0, "aa\r\nb\U0001F600c"));
    for (const char16_t code : std::u16string_view(u"\nabc\U0001F600"))
        EXPECT_TRUE(font.getCharInfo(code));
    EXPECT_FALSE(font.getCharInfo(u'\r'));
    // Each half of a surrogate pair is no character on its own: its cell is empty.
    for (const char16_t half : {char16_t{0xD83D}, char16_t{0xDE00}})
        EXPECT_EQ(font.getCharInfo(half)->advance, 0) << static_cast<int>(half);
    EXPECT_GT(font.getCharInfo(u'a')->advance, 0);

    EXPECT_FALSE(font.createFont(40, 0, "z"));
    EXPECT_EQ(font.getFontSize(), 26);
}

TEST_F(FontTest, TheCellsOfASystemFontHoldTheInkOfItsAtlas) {
    // 23 characters in three scripts, already in the order of the atlas.
    const std::string atlasText = "A T V W Y a b c d e f g i j k l m y Ж я \n\nあ 龍 한 \n";
    for (const uint32_t style : {0u, uint32_t{TextStyle::Bold}}) {
        SystemFont font;
        ASSERT_TRUE(font.createFont(40, style, "한龍あяЖymlkjigfedcbaYWVTA"));
        Image atlas = *Engine::getInstance()->text().rasterize(atlasText, {.size = 30, .bold = style != 0});
        const Vector3 size = font.getCharInfo(u'A')->texture->getSize();
        ASSERT_EQ(atlas.size(), (PixelSize{static_cast<int>(size.x), static_cast<int>(size.y)}));

        const auto totalInk = [&] {
            const auto add = [](int sum, Rgba pixel) { return sum + pixel.a; };
            return std::accumulate(atlas.pixels().begin(), atlas.pixels().end(), 0, add);
        };
        for (const char16_t code : std::u16string_view(u"ATVWYabcdefgijklmyЖяあ龍한")) {
            const auto& glyph = *font.getCharInfo(code);
            const Vector3 corner = glyph.uv * size;
            const int before = totalInk();
            for (int y = 0; y < static_cast<int>(glyph.size.y); ++y) {
                for (int x = 0; x < static_cast<int>(glyph.size.x); ++x)
                    atlas.pixel(std::lround(corner.x) + x, std::lround(corner.y) + y).a = 0;
            }
            EXPECT_LT(totalInk(), before) << static_cast<int>(code);
        }
        EXPECT_EQ(totalInk(), 0);
    }
}

} // namespace
} // namespace qf
