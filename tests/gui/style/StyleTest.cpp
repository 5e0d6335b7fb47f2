/*
 * Checks the style registry from the XML of its lists down to drawn pixels. The fixture registers
 * a small atlas with two pieces, a test parses the lists it needs into m_styles, and draw()
 * renders a style by id onto a frame whose colours are compared. A style names a piece, the piece
 * an image, and the image leads to a texture, so a change at one level shows in what is drawn
 * above it. The later tests look at what the registry keeps: ids reported missing, lists and paths
 * refused, and the use of a texture provider.
 */
#include "base/StringBuilder.h"
#include "gui/render/ITextureProvider.h"
#include "gui/render/VertexBuffer.h"
#include "tests/gui/render/CanvasTest.h"
#include "tests/support/LogGuard.h"

namespace qf {
namespace {

using State = IStyle::STATE;
using testing::ElementsAre;

/// Two pieces of 12 x 12. "brown" is flat. In "grid", red counts the columns and green the rows of 4 x 4 cells.
class StyleTest : public CanvasTest {
protected:
    static constexpr int kCell = 4;
    // The red or green of neighbouring cells is 80, 160 and 240. Three steps must fit into 255,
    // and 0 is left for pixels that were not drawn.
    static constexpr int kStep = 80;

    StyleTest() {
        // Brown fills the atlas and the loop repaints the right half only. Each piece starts 2
        // texels inside its half with its own edge colours around it, so a sample slightly outside
        // a piece still reads its nearest cell.
        Image atlas({32, 16}, {100, 40, 0, 255});
        for (int y = 0; y < 16; ++y) {
            for (int x = 16; x < 32; ++x) {
                const auto shade = [](int pixel) {
                    // The clamp carries the outer cells into the margin: x = 16 gives -2 / 4 = 0,
                    // so 80, and x = 31 gives 13 / 4 = 3, held at 2, so 240. Unclamped, the latter
                    // would be 320 and wrap to 64.
                    return static_cast<uint8_t>(kStep * (std::clamp(pixel / kCell, 0, 2) + 1));
                };
                atlas.pixel(x, y) = {shade(x - 18), shade(y - 2), 0, 255};
            }
        }
        addImage("art/atlas.png", atlas);
        // The pieces stand before the image they refer to, so these tests also rely on a list
        // being usable in either order.
        m_files->add("art/pieces.style", R"(<list>
            <PieceList>
                <Piece id="brown" image_id="atlas" x="2" y="2" width="12" height="12"/>
                <Piece id="grid" image_id="atlas" x="18" y="2" width="12" height="12"/>
            </PieceList>
            <ImageList><Image id="atlas" file_name="atlas.png" width="32" height="16"/></ImageList>
        </list>)");
        EXPECT_TRUE(m_styles.loadImagePieceFromXml("art/pieces.style", "test"));
    }

    Image draw(const char* id, float width, float height, const RenderData& data = {}) {
        VertexBuffer buffer;
        return frame(
            [&] { m_styles.findGraphicsStyle(id)->render(buffer, m_transform, {}, {width, height, 0}, data); });
    }

    // At 12 x 12 a piece is drawn at its own size and pixel (6, 6) lies in the middle cell, which
    // for "grid" is (160, 160, 0).
    Rgba colorIn(const char* id, State state) { return draw(id, 12, 12, {.state = state}).pixel(6, 6); }

    /// The cells that a line of pixels shows, as runs: "a4 b12 c4". A dash is an undrawn run.
    static std::string runs(int length, auto channelAt) {
        std::string text;
        for (int at = 0, start = 0; at < length; ++at) {
            // Rounds the channel to the nearest step, so filtering may shift a colour by a little
            // less than half a step: 150 gives (150 + 40) / 80 = 2, a "b", and 0 gives the dash.
            const auto cell = [&](int pixel) { return "-abc"[(channelAt(pixel) + kStep / 2) / kStep]; };
            // A run is written only at its last pixel. The bounds check comes first, so the final
            // pixel closes its run without reading past the line.
            if (at + 1 < length && cell(at + 1) == cell(at))
                continue;
            text += (text.empty() ? "" : " ") + (cell(at) + std::to_string(at + 1 - start));
            start = at + 1;
        }
        return text;
    }
};

TEST_F(StyleTest, AColourStyleFillsItsRectangleWithTheStatesColour) {
    ASSERT_TRUE(m_styles.parseColorStyleFromXml(R"(<list>
        <ColorStyle id="c"><normal value="80FF0000"/><down value="0x00FF00"/><hover value="nonsense"/></ColorStyle>
    </list>)"));
    // The leading 80 of the normal value does not dim the fill. Hover, whose value is no colour,
    // and Disabled, which the list leaves out, both fall back to normal.
    EXPECT_EQ(colorIn("c", State::Normal), kRed);
    EXPECT_EQ(colorIn("c", State::Down), kGreen);
    EXPECT_EQ(colorIn("c", State::Hover), kRed);
    EXPECT_EQ(colorIn("c", State::Disabled), kRed);
    EXPECT_THAT(colorIn("cs_black_trans", State::Normal), IsRgb(64, 64, 64));

    // Half alpha over black leaves 255 * 0.5, rounded to 128. Pixel 4 is the last one inside a
    // width of 5, and pixel 5 must stay untouched.
    const Image faded = draw("c", 5, 5, {.colorScale = {1, 1, 1, 0.5f}});
    EXPECT_THAT(faded.pixel(4, 4), IsRgb(128, 0, 0));
    EXPECT_EQ(faded.pixel(5, 4), kBlack);
}

TEST_F(StyleTest, ABitmapIsBrighterWhenDownAndGrayWhenDisabled) {
    m_styles.parseBitmapStyleFromXml(R"(<list>
        <BitmapStyle id="b"><normal piece_id="brown"/><hover piece_id="grid"/></BitmapStyle>
    </list>)");
    EXPECT_THAT(colorIn("b", State::Normal), IsRgb(100, 40, 0));
    // Down has no piece of its own and shows the normal one at 1.5 times its brightness: 100 and
    // 40 become 150 and 60.
    EXPECT_THAT(colorIn("b", State::Down), IsRgb(150, 60, 0));
    EXPECT_THAT(colorIn("b", State::Hover), IsRgb(160, 160, 0));
    // The gray is a weighted one, 0.299 * 100 + 0.587 * 40 = 53, not the plain mean of 46.
    EXPECT_THAT(colorIn("b", State::Disabled), IsRgb(53, 53, 53));
}

TEST_F(StyleTest, ANineGridTintsItsStatesOnlyWithAutoBitmap) {
    m_styles.parseNineGridStyleFromXml(R"(<list>
        <NineGridStyle id="plain"><normal piece_id="brown" min_x="4" max_x="8"/></NineGridStyle>
        <NineGridStyle id="auto" auto_bitmap="">
            <normal piece_id="brown" min_x="4" max_x="8"/><hover piece_id="grid" min_x="4" max_x="8"/>
        </NineGridStyle>
    </list>)");
    EXPECT_THAT(colorIn("plain", State::Down), IsRgb(100, 40, 0));
    EXPECT_THAT(colorIn("auto", State::Down), IsRgb(150, 60, 0));
    EXPECT_THAT(colorIn("auto", State::Hover), IsRgb(160, 160, 0));
    EXPECT_THAT(colorIn("auto", State::Disabled), IsRgb(53, 53, 53));
}

// Mode 0 keeps the outer bands and stretches the middle: at width 40 that is 40 - 4 - 4 = 32. When
// the size is below both bands together, the first keeps its 4 pixels, the middle gets the other 2
// of 6, and the last is not seen. An axis without cuts is stretched evenly, as 24 / 3 = 8.
TEST_F(StyleTest, NineGridLayouts) {
    const std::string x = " min_x='4' max_x='8'";
    const std::string y = " min_y='4' max_y='8'";
    const struct {
        // Mode 1 keeps the middle and stretches the outer bands, (40 - 4) / 2 = 18 each; if the
        // middle covers the whole piece, everything stretches. Mode 2 mirrors the piece about its
        // centre, so width 40 is two halves of 4 + 12 + 4, while width 10 shows just the piece's
        // first 10 columns. Mode 3 leaves the centre undrawn at 40 x 30 but fills it when the
        // height is the piece's own 12.
        int mode;
        std::string cuts;
        int width, height;
        const char* columns;
        const char* rows;
    } cases[] = {
        {0, x + y, 12, 12, "a4 b4 c4", "a4 b4 c4"},     {0, x + y, 40, 30, "a4 b32 c4", "a4 b22 c4"},
        {0, x + y, 40, 6, "a4 b32 c4", "a4 b2"},        {0, x + y, 6, 30, "a4 b2", "a4 b22 c4"},
        {0, x, 40, 24, "a4 b32 c4", "a8 b8 c8"},        {0, y, 24, 30, "a8 b8 c8", "a4 b22 c4"},
        {1, x + y, 40, 30, "a18 b4 c18", "a13 b4 c13"}, {1, " min_x='0' max_x='12'", 24, 12, "a8 b8 c8", "a4 b4 c4"},
        {2, x, 10, 12, "a4 b4 c2", "a4 b4 c4"},         {2, x, 24, 6, "a5 b4 c6 b4 a5", "a2 b2 c2"},
        {2, x, 40, 6, "a4 b12 c8 b12 a4", "a2 b2 c2"},  {3, x + y, 40, 30, "a4 -32 c4", "a4 -22 c4"},
        {3, x + y, 40, 12, "a4 b32 c4", "a4 b4 c4"},
    };
    for (const auto& c : cases) {
        const std::string list = "<list><NineGridStyle id='n' render_mode='" + std::to_string(c.mode) +
                                 "'><normal piece_id='grid'" + c.cuts + "/></NineGridStyle></list>";
        SCOPED_TRACE(list + " at width " + std::to_string(c.width));
        // Each case redefines the same id, so cuts must not outlive their definition: a vertical
        // cut left over from the case before would turn the rows "a8 b8 c8" into "a4 b16 c4".
        m_styles.parseNineGridStyleFromXml(list);
        const Image image = draw("n", c.width, c.height);
        // Red tells columns apart and green tells rows, so one line through the middle in each
        // direction is enough to read the layout.
        EXPECT_EQ(runs(c.width, [&](int at) { return image.pixel(at, c.height / 2).r; }), c.columns);
        EXPECT_EQ(runs(c.height, [&](int at) { return image.pixel(c.width / 2, at).g; }), c.rows);
    }
}

TEST_F(StyleTest, ALaterDefinitionChangesTheSameObjectUnlessItIsOfAnotherKind) {
    m_styles.parseBitmapStyleFromXml("<list><BitmapStyle id='b'><normal piece_id='grid'/></BitmapStyle></list>");
    const IGraphicsStyle* style = m_styles.findGraphicsStyle("b");
    m_styles.parseBitmapStyleFromXml("<list><BitmapStyle id='b'><normal piece_id='brown'/></BitmapStyle></list>");
    const ExpectedError error("style b is a BitmapStyle");
    // Colour and bitmap styles share one set of ids. The clash is logged and the element skipped,
    // yet the parse still returns true and the bitmap stays.
    EXPECT_TRUE(m_styles.parseColorStyleFromXml("<list><ColorStyle id='b'/></list>"));
    // A pointer taken before a redefinition stays good, because the object is changed in place.
    EXPECT_EQ(m_styles.findGraphicsStyle("b"), style);
    EXPECT_THAT(colorIn("b", State::Normal), IsRgb(100, 40, 0));

    addImage("other/blue.png", Image({32, 16}, kBlue));
    // Only the image is redefined here. The style still reaches it through the piece "brown", so
    // its next draw shows the new file.
    m_styles.parseImagePieceFromXml(
        "other", "<list><ImageList><Image id='atlas' file_name='blue.png'/></ImageList><PieceList/></list>", "test");
    EXPECT_EQ(colorIn("b", State::Normal), kBlue);
}

TEST_F(StyleTest, AnIdAskedForAgainFindsWhatItNamesNowAmongManyAndAfterTheStylesWereLetGo) {
    // The index is pasted into the colour as two hex digits, "#0#0", so it must stay a single
    // digit: c3 becomes FF000033, a blue of 0x33.
    constexpr int kIds = 9;
    std::string list = "<list>";
    for (int index = 0; index < kIds; ++index)
        list += formatText("<ColorStyle id='c#0'><normal value='FF0000#0#0'/></ColorStyle>", index);
    EXPECT_TRUE(m_styles.parseColorStyleFromXml(list + "</list>"));
    // Asked for in turns, and as pieces and graphics in between: each id finds its own.
    for (int round = 0; round < 2; ++round) {
        for (int index = 0; index < kIds; ++index) {
            const std::string id = formatText("c#0", index);
            EXPECT_EQ(m_styles.findColorStyle(id)->getId(), id);
            EXPECT_EQ(m_styles.findGraphicsStyle(id)->getId(), id);
            EXPECT_EQ(m_styles.findPieceInfo(index % 2 ? "brown" : "grid")->getId(), index % 2 ? "brown" : "grid");
        }
    }
    EXPECT_THAT(colorIn("c3", State::Normal), IsRgb(0, 0, 0x33));

    // Let go and defined again, an id names the new object.
    m_styles.terminate();
    m_styles.initialize();
    EXPECT_TRUE(
        m_styles.parseColorStyleFromXml("<list><ColorStyle id='c3'><normal value='FFFF0000'/></ColorStyle></list>"));
    EXPECT_EQ(colorIn("c3", State::Normal), kRed);
    // The pieces were loaded by the fixture's constructor and went with terminate(). An unknown
    // piece still yields an object, one without a texture, and its id is noted as missing.
    EXPECT_EQ(m_styles.findPieceInfo("grid")->getTexture(), nullptr);
    EXPECT_THAT(m_styles.missing(), ElementsAre("grid"));
}

TEST_F(StyleTest, FaultyElementsAreSkippedAndWhatIsMissingIsReported) {
    EXPECT_TRUE(m_styles.parseImagePieceFromXml("art", R"(<list>
        <ImageList><Image id="fileless"/><Image id="sizeless" file_name="atlas.png"/></ImageList>
        <PieceList>
            <Piece id="orphan" image_id="fileless" x="0" y="0" width="1" height="1"/>
            <Piece id="flat" image_id="atlas" x="0" y="0" width="1"/>
            <Piece id="speck" image_id="sizeless" x="0" y="0" width="1" height="1"/>
        </PieceList></list>)",
                                                "test"));
    EXPECT_TRUE(m_styles.parseNineGridStyleFromXml(
        "<list><NineGridStyle id='uncut'><normal piece_id='grid'/></NineGridStyle></list>"));

    // The image has no size to divide by, so the piece gets a zero extent in the texture.
    EXPECT_EQ(m_styles.findPieceInfo("speck")->getUvSize(), UiMath::VEC3_ZERO);
    for (const char* id : {"orphan", "flat", "", "null"})
        EXPECT_EQ(m_styles.findPieceInfo(id)->getTexture(), nullptr) << id;
    EXPECT_EQ(colorIn("uncut", State::Normal), kBlack);
    EXPECT_EQ(m_styles.findColorStyle("cs_none")->getColorWithScale(State::Down, UiMath::VEC4_ONE), UiMath::VEC4_ONE);
    // Only ids that were asked for and not found are listed, in sorted order. "speck" was
    // registered despite its empty extent, and "null" is asked for above but not reported.
    EXPECT_THAT(m_styles.missing(), ElementsAre("cs_none", "flat", "orphan", "uncut"));
}

TEST_F(StyleTest, AListMayDefineTheIdsThatWindowsWithoutAStyleOfTheirOwnHold) {
    EXPECT_TRUE(m_styles.parseColorStyleFromXml(R"(<list>
        <ColorStyle id=""><normal value="FFFF0000"/></ColorStyle>
        <ColorStyle id="red"><normal value="FFFF0000"/></ColorStyle></list>)"));
    EXPECT_TRUE(m_styles.parseBitmapStyleFromXml(
        "<list><BitmapStyle id='null'><normal piece_id='grid'/></BitmapStyle></list>"));
    // The empty ImageList is enough here, since "atlas" is already registered by the fixture.
    // Pieces and styles have separate ids: the piece "null" is the brown square, while the style
    // "null" draws "grid".
    EXPECT_TRUE(m_styles.parseImagePieceFromXml("art", R"(<list>
        <ImageList/>
        <PieceList><Piece id="null" image_id="atlas" x="2" y="2" width="12" height="12"/></PieceList></list>)",
                                                "test"));

    EXPECT_TRUE(m_styles.hasGraphicsStyle(""));
    EXPECT_TRUE(m_styles.hasGraphicsStyle(NULL_STRING));
    EXPECT_TRUE(m_styles.hasPieceInfo(NULL_STRING));
    EXPECT_EQ(colorIn("", State::Normal), kRed);
    EXPECT_NE(colorIn(NULL_STRING.data(), State::Normal), kBlack);
    EXPECT_NE(m_styles.findPieceInfo(NULL_STRING)->getTexture(), nullptr);
    EXPECT_EQ(colorIn("red", State::Normal), kRed);
}

TEST_F(StyleTest, AnUnusableListIsNamedInTheLogAndRegistersNothing) {
    m_files->add("cut.style", "<list><ColorStyle id='c'/><Col");
    m_files->add("half.style", "<list><ImageList><Image id='i' file_name='i.png'/></ImageList></list>");
    const ExpectedError absent("absent.style"), cut("cut.style"), reason("malformed XML"), half("half.style");
    EXPECT_FALSE(m_styles.loadBitmapStyleFromXml("absent.style"));
    EXPECT_FALSE(m_styles.loadColorStyleFromXml("cut.style"));
    EXPECT_FALSE(m_styles.loadImagePieceFromXml("half.style", "test"));
    // The element before the break is complete, but nothing of a malformed list is registered.
    EXPECT_FALSE(m_styles.hasGraphicsStyle("c"));
    // An image list without a PieceList is refused as a whole, so its valid image is not kept
    // either. Other tests pass an empty PieceList for this reason.
    EXPECT_EQ(m_styles.findImageInfo("i"), nullptr);
}

TEST_F(StyleTest, AnImageFileStaysInsideTheFolderOfItsList) {
    const ExpectedError refused("outside the folder");
    EXPECT_TRUE(m_styles.parseImagePieceFromXml("festival", R"(<list>
        <ImageList>
            <Image id="up" file_name="../art/atlas.png"/>
            <Image id="deep" file_name="a/..\..\..\art/atlas.png"/>
            <Image id="rooted" file_name="/etc/atlas.png"/>
            <Image id="inside" file_name="a..b/atlas.png"/>
        </ImageList><PieceList/></list>)",
                                                "test"));
    // Backslashes count as separators too, so "deep" climbs out of the folder. In "inside" the two
    // dots are part of a name and do not climb.
    for (const char* id : {"up", "deep"})
        EXPECT_EQ(m_styles.findImageInfo(id), nullptr) << id;
    EXPECT_EQ(m_styles.findImageInfo("inside")->getPath(), "festival/a..b/atlas.png");
    // Joined to its folder, a name that begins with "/" stays inside it.
    EXPECT_EQ(m_styles.findImageInfo("rooted")->getPath(), "festival//etc/atlas.png");

    // A list at the top of the files names its images from there, not from the root of the disk.
    EXPECT_TRUE(m_styles.parseImagePieceFromXml(
        "", "<list><ImageList><Image id='top' file_name='atlas.png'/></ImageList><PieceList/></list>", "test"));
    EXPECT_EQ(m_styles.findImageInfo("top")->getPath(), "atlas.png");
    // There, a name that begins with "/" would start at the root of the disk.
    EXPECT_TRUE(m_styles.parseImagePieceFromXml(
        "", "<list><ImageList><Image id='disk' file_name='/etc/atlas.png'/></ImageList><PieceList/></list>", "test"));
    EXPECT_EQ(m_styles.findImageInfo("disk"), nullptr);
}

TEST_F(StyleTest, AProvidedImageAsksUntilItsFileHasArrived) {
    struct Provider : ITextureProvider {
        ITexture* getTexture(const Vector3&, uint32_t) override { return texture; }
        ITexture* texture = nullptr;
    };
    auto provider = std::make_unique<Provider>();
    // The callback receives the folder and file name already joined, and the provider it returns
    // stays owned by the test.
    m_styles.parseImagePieceFromXml(
        "cards", "<list><ImageList><Image id='card' file_name='1.png'/></ImageList><PieceList/></list>", "cards",
        [&](const std::string& path, const std::string&) { return path == "cards/1.png" ? provider.get() : nullptr; });
    ImageInfo& image = *m_styles.findImageInfo("card");
    // A null answer is not remembered: the same image asks again below and then gets the texture.
    EXPECT_EQ(image.getTexture(), nullptr);

    provider->texture = m_system.createTexture2D("art/atlas.png", "cards");
    EXPECT_EQ(image.getTexture(), provider->texture);
    EXPECT_EQ(provider->getUseCount(), 1);
    m_styles.resetImages();
    // The second reset must not give the provider back twice, or the count would fall below the
    // zero expected next.
    m_styles.resetImages();
    EXPECT_EQ(provider->getUseCount(), 0);

    // At shutdown the provider may go first.
    image.getTexture();
    // The image has just taken the provider into use again, so terminate() runs with an image
    // whose provider is already destroyed and must not touch it.
    provider.reset();
    m_styles.terminate();
}

} // namespace
} // namespace qf
