/*
 * Drives pictures, their mirrored and masked kinds and horizontal progress bars through their
 * setters, then compares geometry, events and drawn pixels with worked-out values. Controls are
 * mostly loaded from short markup, and the driver runs the frames. Time and background loading
 * move on as frames run, so the place of each frame among the checks matters.
 */
#include "gui/actions/Actions.h"
#include "gui/controls/ActionMaskOffset.h"
#include "gui/controls/PictureMask.h"
#include "gui/controls/PictureMirror.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/core/Screen.h"
#include "gui/render/ITexture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "tests/gui/controls/ControlsTest.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestImages.h"

namespace qf {
namespace {

using PictureTest = ControlsTest;

TEST_F(PictureTest, ScaleModesCenterTheImage) {
    auto* picture = load<Picture>(R"(<Picture width="200" height="100"><piece_info value="white"/></Picture>)");
    // Past the fitting modes, any mode draws the natural size.
    const Vector3 sizes[] = {{8, 8}, {200, 200}, {100, 100}, {100, 100}, {200, 100}, {200, 100}, {8, 8}, {8, 8}};
    // The white image is 8 by 8, so filling the width gives 200 by 200, placed at (0, -50), and
    // filling the height gives 100 by 100. The index is already advanced when a check prints it: a
    // failure at the first size says 1.
    for (int mode = 0; const Vector3& expected : sizes) {
        picture->setScaleMode(static_cast<Picture::SCALE_MODE>(mode++));
        Vector3 position, size;
        picture->calculatePiecePosAndSize(position, size, picture->getPieceInfo());
        EXPECT_EQ(size, expected) << mode;
        EXPECT_EQ(position + size / 2, (Vector3{100, 50})) << mode;
    }
}

TEST_F(PictureTest, AFileTakesThePlaceOfThePieceAndGraysWhenDisabled) {
    auto* picture = load<Picture>(R"(<Picture width="100" height="100"><piece_info value="white"/></Picture>)");
    EXPECT_THAT(pixelAt(50, 50), IsColor(0xFFFFFF));
    const MemoryFiles files{{"red.png", pngOf({20, 20}, {255, 0, 0, 255})}};
    picture->setPicture("red.png");
    EXPECT_EQ(countPixels(driver.frame(), *picture, 0xFF0000), 20 * 20);
    picture->setEnabled(false);
    const Rgba gray = pixelAt(50, 50);
    // The file has red 255 and green 0, so nearly equal channels can only come from the graying.
    EXPECT_NEAR(gray.r, gray.g, 2);
}

TEST_F(PictureTest, AFileLoadedInTheBackgroundShowsOnceItHasComeIn) {
    auto* picture = load<Picture>(R"(<Picture width="100" height="100"><piece_info value="white"/></Picture>)");
    const MemoryFiles files{{"blue.png", pngOf({20, 20}, {0, 0, 255, 255})}};
    picture->setPicture("blue.png", Picture::Loading::InBackground);
    ASSERT_TRUE(picture->getTexture());
    // This has to be asked before a frame is drawn, as drawing one brings the pixels in.
    EXPECT_FALSE(picture->getTexture()->hasTexState(TextureState::Created));
    EXPECT_EQ(countPixels(driver.frame(), *picture, 0x0000FF), 20 * 20);
}

// A file loaded at once is there as the picture is given it: the new screen shows it on its very first frame.
TEST_F(PictureTest, AFileLoadedAtOnceShowsOnTheFirstFrameOfTheScreenThatShowsIt) {
    load(R"(<Panel style="cs_gold" width="960" height="640"/>)");
    driver.frame();
    Engine& engine = *Engine::getInstance();
    const MemoryFiles files{{"late/red.png", pngOf({200, 200}, {255, 0, 0, 255})}};

    Screen next;
    auto* picture = next.addChild(std::make_unique<Picture>());
    picture->setPosition({380, 220, 0});
    picture->setSize({200, 200, 0});
    picture->setPicture("late/red.png");
    ASSERT_TRUE(picture->getTexture());
    EXPECT_TRUE(picture->getTexture()->hasTexState(TextureState::Created));
    // One update and one draw are called directly, so the pixel comes from the first frame with
    // the picture, at its center: 380 + 100, 220 + 100.
    ui().setCurrentScreen(&next);
    ui().systemUpdate(0);
    engine.draw();
    EXPECT_THAT(colorAt(Image::readFrame(engine.frameSize()), 480, 320), IsColor(0xFF0000));
    // The interface holds the address of a local screen, so the fixture's own goes back before
    // that one is destroyed.
    ui().setCurrentScreen(&screen());
}

TEST_F(PictureTest, AMirrorRepeatsItsPieceBackwards) {
    auto* mirror = load<PictureMirror>(
        R"(<PictureMirror window_state="8582"><piece_info value="creature_wolf"/></PictureMirror>)");
    const auto expectSame = [&](float x, float y, float mirroredX, float mirroredY) {
        const Rgba pixel = pixelAt(x, y);
        EXPECT_THAT(pixelAt(mirroredX, mirroredY), IsColor(pixel.r << 16 | pixel.g << 8 | pixel.b));
    };
    EXPECT_EQ(mirror->getSize(), (Vector3{384, 256}));
    // The piece is 192 wide and its copy fills columns 192 to 383, so column 70 is repeated at
    // 313.
    expectSame(70, 100, 383 - 70, 100);
    mirror->setMirrorType(PictureMirror::MIRROR_TYPE::Vertical);
    EXPECT_EQ(mirror->getSize(), (Vector3{192, 512}));
    expectSame(70, 100, 70, 511 - 100);
}

TEST_F(PictureTest, AnActionSweepsTheShineAcrossAMaskedPicture) {
    loadShowcase();
    auto* shiny = get<PictureMask>("shiny");
    const auto brightness = [&] { return countPixels(driver.frame(), *shiny, 0xFFFFFF, 90); };
    const int unlit = brightness();
    act::run(act::load(shiny, "shine"));
    // At 0.4 seconds the shine is crossing the picture; at 0.9 it has passed, and the count must
    // be back at the unlit one.
    driver.wait(0.4f);
    EXPECT_GT(brightness(), unlit + 500);
    shot();
    driver.wait(0.5f);
    EXPECT_EQ(shiny->getMaskOffset().x, -1);
    EXPECT_EQ(brightness(), unlit);

    // A target of another class, and one gone while the shine runs, are told of at every step.
    const ExpectedError error("SAFE_CAST Failed, controls_ex/PictureMask[");
    // The screen is no PictureMask, and a duration of 0 leaves a single step, hence exactly one
    // error.
    act::run(std::make_unique<ActionMaskOffset>(&screen(), Vector3{}, Vector3{}, 0));
    driver.runFrame();
    EXPECT_EQ(error.count(), 1);
    auto* gone = load<PictureMask>(R"(<PictureMask width="10" height="10"/>)");
    act::run(std::make_unique<ActionMaskOffset>(gone, Vector3{}, Vector3{}, 1));
    screen().removeChild(gone);
    driver.wait(0.1f);
    EXPECT_GE(error.count(), 1 + 5);
}

class ProgressBarTest : public ControlsTest {
protected:
    ProgressBarH* bar = load<ProgressBarH>(R"(<ProgressBarH width="200" height="24">
        <progress value="20"/> <progress_style value="white"/></ProgressBarH>)");
};

TEST_F(ProgressBarTest, KeepsTheValueInRange) {
    // 20 of 100 fills 40 of the 200 pixels across; the fill is 8 high like the white piece, not 24
    // like the bar.
    EXPECT_EQ(countPixels(driver.frame(), *bar, 0xFFFFFF), 40 * 8);
    EXPECT_FALSE(bar->setProgress(5, 10, 0));
    // Values out of range are clamped yet accepted, whereas a minimum above the maximum is
    // refused. An empty range shows as full. The last range spans 4'000'000'000, more than a
    // 32-bit int holds, and must still give one half.
    const struct {
        int value, minimum, maximum;
        float shown;
    } cases[] = {{150, 0, 100, 1}, {-5, 0, 100, 0}, {5, 10, 10, 1}, {0, -2'000'000'000, 2'000'000'000, 0.5f}};
    for (const auto& c : cases) {
        EXPECT_TRUE(bar->setProgress(c.value, c.minimum, c.maximum));
        EXPECT_EQ(bar->getShownPercent(), c.shown);
    }
}

TEST_F(ProgressBarTest, TweensARiseAndShowsAFallAtOnce) {
    listen(*bar, ProgressBarHEvent::PROGRESS_ACTION_START, ProgressBarHEvent::PROGRESS_ACTION_STOP);
    bar->setAnimate(true);
    bar->setProgress(70, 0, 100);
    driver.wait(0.5f);
    EXPECT_NEAR(bar->getShownPercent(), 0.45, 0.02);
    driver.wait(0.6f);
    EXPECT_EQ(bar->getShownPercent(), 0.7f);
    EXPECT_EQ(heard, (Names{"PROGRESS_ACTION_START", "PROGRESS_ACTION_STOP"}));

    bar->setProgress(100, 0, 100);
    driver.wait(0.2f);
    // The fall cuts the running rise short and is shown without a tween; the interrupted rise
    // still brings the events from two to four.
    bar->setProgress(10, 0, 100);
    driver.wait(0.1f);
    EXPECT_EQ(bar->getShownPercent(), 0.1f);
    EXPECT_FALSE(bar->isAnimating());
    EXPECT_EQ(heard.size(), 4u);
}

} // namespace
} // namespace qf
