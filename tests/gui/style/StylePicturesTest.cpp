#include "gui/core/ModalFlags.h"
#include "gui/core/Panel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

constexpr uint32_t kGold = 0xF5D27A; // cs_gold

class StylePicturesTest : public GuiTest {
protected:
    static std::unique_ptr<Panel> panel(const char* style, const Vector3& size) {
        auto panel = std::make_unique<Panel>();
        panel->setBgStyle(style);
        panel->setSize(size);
        return panel;
    }

    /// The colours at a point of the frames that the engine draws, without waiting for pictures as the driver
    /// does, until it shows something else than `before`; then what it shows once every picture has come.
    std::pair<std::vector<Rgba>, Rgba> watch(float x, float y, uint32_t before) {
        constexpr int kMostFrames = 300;
        std::vector<Rgba> seen;
        Engine& engine = *Engine::getInstance();
        for (int frame = 0; frame < kMostFrames && (seen.empty() || isNearColor(seen.back(), before, 8)); ++frame) {
            engine.draw();
            seen.push_back(colorAt(Image::readFrame(engine.frameSize()), x, y));
        }
        return {seen, colorAt(driver.frame(), x, y)};
    }

    /// Each frame shows the window either whole or not at all.
    static void expectWholeOrNothing(const std::vector<Rgba>& seen, Rgba whole, uint32_t before) {
        ASSERT_FALSE(isNearColor(whole, before, 8));
        EXPECT_EQ(seen.back(), whole);
        for (const Rgba& pixel : seen)
            EXPECT_TRUE(pixel == whole || isNearColor(pixel, before, 8));
    }
};

TEST_F(StylePicturesTest, AScreenOrABoxIsNotDrawnBeforeThePicturesOfItsStylesHaveCome) {
    load(R"(<Panel style="cs_gold" width="960" height="640"/>)");
    driver.frame();

    Screen next;
    next.addChild(panel("bg_lobby", {960, 640, 0}));
    ui().setCurrentScreen(&next);
    const auto [screenSeen, lobby] = watch(480, 320, kGold);
    expectWholeOrNothing(screenSeen, lobby, kGold);

    const Rgba lobbyCorner = colorAt(driver.frame(), 150, 100);
    const uint32_t behind = lobbyCorner.r << 16 | lobbyCorner.g << 8 | lobbyCorner.b;
    const std::unique_ptr<Panel> box = panel("bg_ember", {300, 200, 0});
    ui().showModalWindow(box.get(), MODAL_KEEP_POSITION);
    const auto [boxSeen, ember] = watch(150, 100, behind);
    expectWholeOrNothing(boxSeen, ember, behind);
    ui().setCurrentScreen(&screen());
}

} // namespace
} // namespace qf
