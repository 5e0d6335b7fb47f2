// The whole runtime at once: layouts, styles, fonts, the catalog, clipping and the modal layer, down to the pixels.

#include "gui/core/CoordinateUtil.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/UiParser.h"
#include "gui/render/IRenderSystem.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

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
        UiParser::getInstance()->addParser<PanelParserTemplate<Porthole>>();
        CoordinateUtil::centerWindow(loadFile("ui/SampleWithPorthole.ui"));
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
