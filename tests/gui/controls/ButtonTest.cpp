#include "gui/controls/Button.h"

#include "gui/actions/Actions.h"
#include "gui/controls/TipMgr.h"
#include "gui/core/CoordinateUtil.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

using testing::ElementsAre;

class ButtonTest : public GuiTest {
protected:
    explicit ButtonTest(PixelSize frameSize = kDesignSize) : GuiTest(frameSize) { CoordinateUtil::centerWindow(page); }

    IWindow* page = loadFile("ui/showcase/Actions.ui");
};

TEST_F(ButtonTest, OnlyATouchThatBeginsAndEndsOnItClicks) {
    std::vector<std::string> heard;
    const auto hear = [&](IEvent& event) { heard.emplace_back(event.getName()); };
    for (const auto& name : {SystemEvent::GLOBAL_BUTTON_TOUCH_BEGIN, SystemEvent::GLOBAL_BUTTON_TOUCH_END,
                             SystemEvent::GLOBAL_BUTTON_CLICKED})
        ui().registerEvent(name, page, hear);
    Button* button = page->bindButton("fight", hear);
    const Vector3 on{60, 420, 0}, off{60, 560, 0};
    const auto touch = [&](const Vector3& from, const Vector3& to, void (Driver::*finish)() = &Driver::release) {
        driver.pressAt(from);
        driver.moveTo(off);
        driver.moveTo(to);
        (driver.*finish)();
        driver.runFrame();
        return std::exchange(heard, {});
    };

    EXPECT_THAT(touch(on, on), ElementsAre("GLOBAL_BUTTON_TOUCH_BEGIN", "GLOBAL_BUTTON_TOUCH_END",
                                           "GLOBAL_BUTTON_CLICKED", "BUTTON_CLICKED"));
    EXPECT_THAT(touch(off, on), ElementsAre("GLOBAL_BUTTON_TOUCH_END"));
    EXPECT_THAT(touch(on, off), ElementsAre("GLOBAL_BUTTON_TOUCH_BEGIN"));
    EXPECT_THAT(touch(on, on, &Driver::cancel), ElementsAre("GLOBAL_BUTTON_TOUCH_BEGIN"));
    button->setEnabled(false);
    EXPECT_THAT(touch(on, on), testing::IsEmpty());
}

TEST_F(ButtonTest, AClickPlaysAFight) {
    IWindow* defender = get("defender");
    page->bindButton("fight", [&] {
        ActionPtr lunge = act::load(get("attacker"));
        auto flush = std::make_unique<ActionTintTo>(defender, Vector4{1, 0.2f, 0.2f, 1}, Vector4{1, 1, 1, 1}, 0.4f);
        auto atHit = std::make_unique<ActionByKey>(lunge.get(), "hit", std::move(flush));
        act::run(act::combine(std::move(lunge), std::move(atHit)));
    });
    driver.tap("fight");
    driver.awaitThat("the hit", [&] { return defender->getColorScale().y < 1; });
    EXPECT_GT(get("attacker")->getPosition().x, 360);
    driver.press("plain");
    shot();
    driver.wait(1);
    EXPECT_NEAR(get("attacker")->getPosition().x, 190, 0.01);
}

/// On a device narrower than the design area.
class TipTest : public ButtonTest {
protected:
    TipTest() : ButtonTest({1024, 768}) {}

    static IWindow* tip() { return ui().getParticleScreen()->find("tip"); }

    TipMgr& tips = *TipMgr::getInstance();
};

TEST_F(TipTest, StaysWhileHeldAndTwoSecondsLonger) {
    driver.press("plain");
    driver.wait(3);
    ASSERT_TRUE(tip());
    const Vector3 topCenter = tip()->toScreen({tip()->getWidth() / 2, 0, 0});
    EXPECT_NEAR(topCenter.x, 305, 0.1);
    EXPECT_NEAR(topCenter.y, 452, 0.1);
    shot();
    driver.release();
    driver.wait(1);
    driver.tap("accept");
    tips.hideTip(get("accept"));
    driver.wait(0.7f);
    EXPECT_EQ(tips.getTipWindow(), get("plain"));
    driver.wait(0.4f);
    EXPECT_FALSE(tip());
}

TEST_F(TipTest, ATipThatRunsOutAsAnotherIsShownLeavesTheOtherBe) {
    tips.showTip("First", get("plain"), {.autoHide = true, .action = ""});
    // The wait of two seconds ends in the second update; its end is heard in the third.
    ui().systemUpdate(1.5f);
    ui().systemUpdate(1.5f);
    ASSERT_TRUE(tip());
    tips.showTip("Second", get("accept"), {.action = ""});
    ui().systemUpdate(0);
    EXPECT_EQ(tips.getTipWindow(), get("accept"));
    EXPECT_TRUE(tip());
}

TEST_F(TipTest, WrapsAndStaysOnTheDeviceAlsoForADisabledButton) {
    driver.pressAt({800, 420, 0});
    driver.wait(0.5f);
    ASSERT_TRUE(tip());
    EXPECT_LE(tip()->getWidth(), 275);
    EXPECT_GT(tip()->getHeight(), 60);
    EXPECT_NEAR(tip()->toScreen(tip()->getSize()).x, 906.7, 0.1);
    shot();
    driver.cancel();
    EXPECT_FALSE(tip());
}

TEST_F(TipTest, ATouchElsewhereEndsOneThatNothingElseWould) {
    tips.showTip("On demand", get("defender"), false);
    driver.tap("accept");
    driver.wait(2.2f);
    EXPECT_FALSE(tip());

    tips.showTip("Orphaned", get("defender"), false);
    page->removeChild(get("defender"));
    driver.tap("accept");
    EXPECT_FALSE(tip());
}

TEST_F(TipTest, GoesWithTheWindowThatItExplains) {
    // A tap that ends a box, on a reward in it, leaves no tip behind over the screen that the box uncovers.
    driver.press("plain");
    driver.wait(0.5f);
    ASSERT_TRUE(tip());
    driver.release();
    page->setVisible(false);
    driver.runFrame();
    EXPECT_FALSE(tip());

    page->setVisible(true);
    tips.showTip("Taken away", get("defender"), false);
    IWindow* defender = get("defender");
    std::unique_ptr<IWindow> taken = defender->getParent()->takeChild(defender);
    driver.runFrame();
    EXPECT_FALSE(tip());
}

} // namespace
} // namespace qf
