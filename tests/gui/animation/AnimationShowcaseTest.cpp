/*
 * Every window left on the showcase page must draw at least one pixel that is not near black after
 * the context is lost, with the first child removed so that its pixels cannot count.
 */
#include "gui/animation/FlashSprite.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

using AnimationShowcaseTest = GuiTest;

TEST_F(AnimationShowcaseTest, EveryAnimationOfTheThemeShowsAfterALostContext) {
    IWindow* page = loadFile("ui/showcase/Animation.ui");
    get<FlashSprite>("crest")->play("hover", FlashSprite::kForever);
    driver.wait(0.2f);
    shot();

    page->removeChild(page->getChildByIndex(0));
    loseContext();
    const Image frame = driver.frame();
    for (IWindow* window : page->getChildren())
        EXPECT_LT(countPixels(frame, *window, 0x000000, 2), window->getWidth() * window->getHeight())
            << window->getId();
}

} // namespace
} // namespace qf
