// The whole runtime at once: layouts, styles, fonts, the catalog, clipping and the modal layer, down to the pixels.

#include "base/StringUtil.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/layout/LayoutElement.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/UiParser.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/IShader.h"
#include "gui/render/RenderData.h"
#include "gui/render/VertexCache.h"
#include "gui/style/StyleMgr.h"
#include "gui/text/FontMgr.h"
#include "gui/text/SystemFont.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

/// One centred line of glyphs, as high as the window: the least that shows a font without any control.
class Caption : public Panel {
public:
    QF_RTTI(Caption, Panel);

    void show(std::string text, std::string_view fontId, std::string_view color) {
        m_text = std::move(text);
        m_color = StyleMgr::getInstance()->findColorStyle(color);
        m_font = &m_systemFont;
        if (fontId == FontMgr::SYSTEM_FONT_ID)
            m_systemFont.createFont(static_cast<int>(getHeight()), 0, m_text);
        else
            m_font = FontMgr::getInstance()->findFont(fontId);
    }
    std::string getShownText() const override { return m_text; }

private:
    void render(const RenderData& data) override {
        IRenderSystem& system = *IRenderSystem::getInstance();
        const bool isField = m_font != &m_systemFont && !m_font->hasFontState(FontState::NoDistanceField);
        IShader* shader =
            system.createShader(isField ? IShader::SHADER_UI_FONT_POS_UV : IShader::SHADER_UI_FONT_NORMAL);
        const float scale = getHeight() / static_cast<float>(m_font->getFontSize());
        shader->beginRender(true);
        shader->setVector4(IShader::U_COLOR, data.colorScale);
        shader->setFloat(IShader::U_SMOOTH, 0.03f / scale);
        shader->setFloat(IShader::U_GLYPH_CENTER, 0.49f);

        std::vector<const IFont::CHAR_INFO_tag*> glyphs;
        Vector3 pen{getWidth() / 2, 0, 0};
        for (const char16_t code : StringUtil::utf8to16(m_text)) {
            ASSERT_NE(glyphs.emplace_back(m_font->getCharInfo(code)), nullptr) << m_text;
            pen.x -= glyphs.back()->advance * scale / 2;
        }
        const Vector4 color = m_color->getColorWithScale(data.state, {1, 1, 1, 1});
        for (const IFont::CHAR_INFO_tag* glyph : glyphs) {
            if (glyph->texture->makeAvaiable())
                VertexCacheMgr::getInstance()->addRect(
                    {shader, glyph->texture, color}, system.getProjection() * data.world,
                    {pen + glyph->offset * scale, glyph->size * scale, glyph->uv, glyph->uvSize});
            pen.x += glyph->advance * scale;
        }
    }

    std::string m_text;
    const ColorStyle* m_color = nullptr;
    const IFont* m_font = nullptr;
    SystemFont m_systemFont;
};

struct CaptionParser : ControlParser<CaptionParser, Caption, PanelParser> {
    static void read(const LayoutElement& element, Caption& caption) {
        caption.show(element.getText("text"), element.getString("font_id"), element.getString("color"));
    }
};

/// Clips its children.
class Porthole : public Panel {
public:
    QF_RTTI(Porthole, Panel);

private:
    void preRender(const RenderData&) override {
        IRenderSystem::getInstance()->pushRenderState();
        IRenderSystem::getInstance()->enableClipRect(toScreen({}), getSize());
    }
    void postRender(const RenderData&) override { IRenderSystem::getInstance()->popRenderState(); }
};

class SampleScreenTest : public GuiTest, public testing::WithParamInterface<PixelSize> {
protected:
    SampleScreenTest() : GuiTest(GetParam()) {}

    void SetUp() override {
        UiParser::getInstance()->addParser<CaptionParser>();
        UiParser::getInstance()->addParser<PanelParserTemplate<Porthole>>();
        CoordinateUtil::centerWindow(loadFile("ui/SampleWithText.ui"));
        m_box = UiParser::getInstance()->loadFromFile("ui/SampleBox.ui");
    }

    std::unique_ptr<IWindow> m_box;
};

TEST_P(SampleScreenTest, ShowsEveryKindOfStyleAndFontInItsPlace) {
    const Image frame = driver.frame();
    shot();

    // A flat colour, to the unit.
    EXPECT_THAT(colorAt(frame, 627, 525), IsColor(0x22335C));
    EXPECT_THAT(colorAt(frame, 849, 559), IsColor(0x22335C));
    EXPECT_THAT(colorAt(frame, 624, 525), testing::Not(IsColor(0x22335C, 60)));
    EXPECT_THAT(colorAt(frame, 849, 562), testing::Not(IsColor(0x22335C, 60)));
    // A bitmap: the dragon's red brow.
    EXPECT_THAT(colorAt(frame, 193, 291), IsColor(0xB03028, 45));
    // A nine-grid: the gilt border is as thin on a large dialog as in the picture.
    EXPECT_THAT(colorAt(frame, 77, 380), IsColor(0xC0913C, 45));
    EXPECT_THAT(colorAt(frame, 92, 380), IsColor(0x1A2749, 20));
    const Rgba disabled = colorAt(frame, 360, 540);
    EXPECT_NEAR(disabled.r, disabled.b, 24);
    // The card's lattice shows up to the porthole's edge, and its gilt border beyond is cut off.
    EXPECT_THAT(colorAt(frame, 528, 290), testing::Not(IsColor(0x0A1024, 12)));
    EXPECT_THAT(colorAt(frame, 535, 290), IsColor(0x0A1024));
    EXPECT_THAT(colorAt(frame, 556, 290), IsColor(0x1A2749, 50));

    driver.expect("title", "Bestiary");
    for (const char* id : {"field", "plain", "system"}) {
        const float area = 264 * 26 * CoordinateUtil::getScale() * CoordinateUtil::getScale();
        const float inked = static_cast<float>(countPixels(frame, *get(id), 0x3D2812, 50)) / area;
        EXPECT_THAT(inked, testing::AllOf(testing::Gt(0.02f), testing::Lt(0.3f))) << id;
    }
}

TEST_P(SampleScreenTest, AModalWindowDimsTheWholeDeviceAndSurvivesALostContext) {
    const Image plain = driver.frame();
    ui().showModalWindow(m_box.get());
    const Image dimmed = driver.frame();
    shot();

    const auto [width, height] = GetParam();
    for (const auto& [x, y] : {std::pair{0, 0}, {width - 1, height / 4}, {width * 3 / 4, height * 4 / 5}})
        EXPECT_NEAR(dimmed.pixel(x, y).b, plain.pixel(x, y).b / 4, 2) << x << ", " << y;
    EXPECT_GT(countPixels(dimmed, *driver.find("question"), 0xF3E9D2), 300);

    loseContext();
    EXPECT_TRUE(driver.frame() == dimmed);
    ui().closeModalWindow(m_box.get());
    EXPECT_TRUE(driver.frame() == plain);
}

INSTANTIATE_TEST_SUITE_P(At, SampleScreenTest,
                         testing::Values(PixelSize{960, 640}, PixelSize{1280, 720}, PixelSize{1024, 768}),
                         [](const auto& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

} // namespace
} // namespace qf
