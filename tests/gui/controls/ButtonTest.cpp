/*
 * Drives the buttons of a showcase page with simulated touches and compares the events, animations
 * and tips that follow. One fixture loads and centres the page, and the later ones build on it
 * with device sizes that change how much room a tip has. A driver presses, moves, releases and
 * lets time pass, while the tests read the names heard, the window states and the tip found on the
 * particle screen. Time matters throughout: a tip's end is counted from the moment the finger
 * lifts, so the order of waits and touches is part of each test.
 */
#include "gui/controls/Button.h"

#include "base/events/Subscriptions.h"
#include "gui/actions/Actions.h"
#include "gui/controls/TipMgr.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/Screen.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

using testing::ElementsAre;

class ButtonTest : public GuiTest {
protected:
    // The member initializer of `page` runs after the GuiTest base is built and before this body,
    // so the window to centre is already loaded here.
    explicit ButtonTest(PixelSize frameSize = kDesignSize) : GuiTest(frameSize) { CoordinateUtil::centerWindow(page); }

    IWindow* page = loadFile("ui/showcase/Actions.ui");
};

TEST_F(ButtonTest, OnlyATouchThatBeginsAndEndsOnItClicks) {
    std::vector<std::string> heard;
    const auto hear = [&](IEvent& event) { heard.emplace_back(event.getName()); };
    // Declared after `heard` and `hear`, so it is destroyed before the two that its listeners use.
    Subscriptions listening(*page);
    listening.listen(ui(),
                     {SystemEvent::GLOBAL_BUTTON_TOUCH_BEGIN, SystemEvent::GLOBAL_BUTTON_TOUCH_END,
                      SystemEvent::GLOBAL_BUTTON_CLICKED},
                     hear);
    Button* button = page->bindButton("fight", hear);
    const Vector3 on{60, 420, 0}, off{60, 560, 0};
    // Each touch passes through `off` on its way, so even one from `on` to `on` leaves the button
    // and comes back. `finish` chooses between lifting the finger and cancelling the touch.
    const auto touch = [&](const Vector3& from, const Vector3& to, void (Driver::*finish)() = &Driver::release) {
        driver.pressAt(from);
        driver.moveTo(off);
        driver.moveTo(to);
        (driver.*finish)();
        driver.runFrame();
        // Hands over the names and leaves the list empty, so that one touch's events don't count
        // for the next.
        return std::exchange(heard, {});
    };

    EXPECT_THAT(touch(on, on), ElementsAre("GLOBAL_BUTTON_TOUCH_BEGIN", "GLOBAL_BUTTON_TOUCH_END",
                                           "GLOBAL_BUTTON_CLICKED", "BUTTON_CLICKED"));
    // Begin and end are announced separately: a touch that starts outside still ends on the
    // button, but without its own beginning there it is no click.
    EXPECT_THAT(touch(off, on), ElementsAre("GLOBAL_BUTTON_TOUCH_END"));
    EXPECT_THAT(touch(on, off), ElementsAre("GLOBAL_BUTTON_TOUCH_BEGIN"));
    EXPECT_THAT(touch(on, on, &Driver::cancel), ElementsAre("GLOBAL_BUTTON_TOUCH_BEGIN"));
    button->setEnabled(false);
    EXPECT_THAT(touch(on, on), testing::IsEmpty());
}

TEST_F(ButtonTest, AFingerOverADisabledButtonHoldsNoOther) {
    std::vector<std::string> heard;
    const auto hear = [&](IEvent& event) { heard.emplace_back(event.getName()); };
    Subscriptions listening(*page);
    listening.listen(ui(), {SystemEvent::GLOBAL_BUTTON_TOUCH_END, SystemEvent::GLOBAL_BUTTON_CLICKED}, hear);
    Button* fight = page->bindButton("fight", hear);
    const Vector3 on{60, 420, 0}, locked{860, 420, 0};
    // Both ways of ending a touch must forget the first button. The pass with `cancel` starts from
    // the state that the pass with `release` left.
    for (void (Driver::*finish)() : {&Driver::release, &Driver::cancel}) {
        driver.pressAt(on);
        driver.moveTo(locked);
        EXPECT_TRUE(fight->hasWindowState(WINDOW_STATE_TOUCHED)) << "a disabled window re-targets nothing";
        (driver.*finish)();
        // If the begin window were still "fight" here, the next touch, which starts on the
        // disabled button and ends on "fight", would count as a click.
        EXPECT_FALSE(ui().getTouchBeginWindow());
        EXPECT_FALSE(ui().getTouchedWindow());
        // So a touch that begins on the disabled button and ends on this one is no click of it.
        driver.pressAt(locked);
        driver.moveTo(on);
        driver.release();
        driver.runFrame();
        // `heard` also covers the first touch of this pass, so the single name shows that ending
        // over the disabled button announced neither an end nor a click.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("GLOBAL_BUTTON_TOUCH_END"));
    }
}

TEST_F(ButtonTest, AClickPlaysAFight) {
    IWindow* defender = get("defender");
    page->bindButton("fight", [&] {
        ActionPtr lunge = act::load(get("attacker"));
        auto flush = std::make_unique<ActionTintTo>(defender, Vector4{1, 0.2f, 0.2f, 1}, Vector4{1, 1, 1, 1}, 0.4f);
        // Takes the raw pointer of the lunge, so it has to be built before the next line moves the
        // lunge away. The tint starts when the lunge reaches its "hit" key.
        auto atHit = std::make_unique<ActionByKey>(lunge.get(), "hit", std::move(flush));
        act::run(act::combine(std::move(lunge), std::move(atHit)));
    });
    driver.tap("fight");
    // Green starts at 0.2 and returns to 1 within 0.4 seconds, so a value below 1 is seen only
    // while the tint runs.
    driver.awaitThat("the hit", [&] { return defender->getColorScale().y < 1; });
    EXPECT_GT(get("attacker")->getPosition().x, 360);
    driver.press("plain");
    shot();
    driver.wait(1);
    // The lunge brings the attacker back: past 360 at the hit, and at 190 again a second later.
    EXPECT_NEAR(get("attacker")->getPosition().x, 190, 0.01);
}

/// On a device narrower than the design area.
class TipTest : public ButtonTest {
protected:
    TipTest() : ButtonTest({1024, 768}) {}

    // Looked up anew at each call, and null while no tip is up. Don't keep the pointer across a
    // wait, as the tip may have gone.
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
    // Names a window whose tip is not the one showing, so the tip of "plain" has to stay.
    tips.hideTip(get("accept"));
    // Brings the waits since the release to 1.7 seconds, within the two that a tip has left; the
    // next 0.4 make it 2.1, past them.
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
    // No time passes in this update; it only lets the end of the first tip's wait be heard, which
    // must not take the second tip down.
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
    // It ends at the device's edge.
    EXPECT_NEAR(tip()->toScreen(tip()->getSize()).x, 906.7, 0.1);
    shot();
    // A cancelled touch takes the tip down at once, where a lifted finger would leave it two more
    // seconds.
    driver.cancel();
    EXPECT_FALSE(tip());
}

// A tip held up by the finger goes its time once the finger lifts, also where it lifts over a disabled window that has
// no tip of its own.
TEST_F(TipTest, GoesItsTimeWhenTheFingerLiftsOverADisabledWindow) {
    IWindow* accept = get("accept");
    // A disabled window doesn't become the touch's target, so the tip of "plain" is still the
    // current one when the finger lifts over it.
    accept->setEnabled(false);
    driver.press("plain");
    driver.wait(0.5f);
    ASSERT_TRUE(tip());
    driver.moveTo(Driver::centreOf(*accept));
    driver.release();
    driver.wait(1);
    EXPECT_EQ(tips.getTipWindow(), get("plain"));
    driver.wait(1.2f);
    EXPECT_FALSE(tip());
}

TEST_F(TipTest, ATouchElsewhereEndsOneThatNothingElseWould) {
    tips.showTip("On demand", get("defender"), false);
    driver.tap("accept");
    driver.wait(2.2f);
    EXPECT_FALSE(tip());

    tips.showTip("Orphaned", get("defender"), false);
    page->removeChild(get("defender"));
    // With its window removed, the tip goes at the touch itself, without the two seconds that the
    // tip above was given.
    driver.tap("accept");
    EXPECT_FALSE(tip());
}

TEST_F(TipTest, StaysItsTimeWhenTheWindowThatItExplainsGoes) {
    driver.press("plain");
    driver.wait(0.5f);
    ASSERT_TRUE(tip());
    driver.release();
    page->setVisible(false);
    driver.runFrame();
    EXPECT_TRUE(tip());
    driver.wait(2.2f);
    EXPECT_FALSE(tip());

    page->setVisible(true);
    tips.showTip("Taken away", get("defender"), false);
    IWindow* defender = get("defender");
    // `taken` keeps the window alive outside the tree, so here the tip still has a window to
    // explain, unlike one whose window was removed.
    std::unique_ptr<IWindow> taken = defender->getParent()->takeChild(defender);
    driver.wait(2.2f);
    EXPECT_TRUE(tip());
    driver.tap("accept");
    driver.wait(2.2f);
    EXPECT_FALSE(tip());
}

TEST_F(TipTest, WithoutAWidthStaysOnOneLineAfterAWrappedOne) {
    constexpr std::string_view kText = "A tip long enough to wrap over many lines when it is given a narrow width";
    tips.showTip(kText, get("defender"), {.action = "", .maxWidth = 0});
    ASSERT_TRUE(tip());
    // Copied as a value, since the calls below change the tip that it was read from. A `maxWidth`
    // of 0 sets no limit, and the 200 given in between must not linger.
    const Vector3 oneLine = tip()->getSize();
    tips.showTip(kText, get("accept"), {.action = "", .maxWidth = 200});
    EXPECT_GT(tip()->getHeight(), oneLine.y);
    tips.showTip(kText, get("defender"), {.action = "", .maxWidth = 0});
    EXPECT_FLOAT_EQ(tip()->getWidth(), oneLine.x);
    EXPECT_FLOAT_EQ(tip()->getHeight(), oneLine.y);
}

struct DeviceShape {
    const char* name;
    PixelSize size;
};

/// On a tablet, a phone and a tall phone.
class TipAtTheEdgesTest : public ButtonTest, public testing::WithParamInterface<DeviceShape> {
protected:
    // googletest sets the parameter before it constructs the fixture, so GetParam() may be used
    // here.
    TipAtTheEdgesTest() : ButtonTest(GetParam().size) {}
};

TEST_P(TipAtTheEdgesTest, EndsAtTheEdgeItWouldPass) {
    using H = IWindow::ALIGN_H;
    using V = IWindow::ALIGN_V;
    TipMgr& tips = *TipMgr::getInstance();
    Screen& device = *ui().getParticleScreen();
    const Vector3 deviceTopLeft = device.toScreen({}), deviceBottomRight = device.toScreen(device.getSize());
    // The order is that of the entries in `atEdge` and `wouldPass`, which are indexed by the
    // enum's value; change all three together.
    enum class Edge { Left, Right, Top, Bottom };
    struct Case {
        const char* window;
        H alignH;
        V alignV;
        Edge edge;
    };
    // "fight" stands at the left edge and "locked" at the right one, the portraits near the top; a tall tip below
    // "accept" runs off the bottom.
    for (const Case& c :
         {Case{"fight", H::Left, V::Center, Edge::Left}, Case{"locked", H::Right, V::Center, Edge::Right},
          Case{"attacker", H::Center, V::Top, Edge::Top}, Case{"accept", H::Center, V::Bottom, Edge::Bottom}}) {
        tips.showTip("A tip long enough to wrap over many lines, so that it reaches past an edge of the device when "
                     "it stands beside a window there, and is moved back to end at that edge",
                     get(c.window), {.alignH = c.alignH, .alignV = c.alignV, .action = "", .maxWidth = 240});
        IWindow* tip = device.find("tip");
        ASSERT_TRUE(tip) << c.window;
        const Vector3 topLeft = tip->toScreen({}), bottomRight = tip->toScreen(tip->getSize());
        EXPECT_GE(topLeft.x, deviceTopLeft.x - 0.01f) << c.window;
        EXPECT_GE(topLeft.y, deviceTopLeft.y - 0.01f) << c.window;
        EXPECT_LE(bottomRight.x, deviceBottomRight.x + 0.01f) << c.window;
        EXPECT_LE(bottomRight.y, deviceBottomRight.y + 0.01f) << c.window;
        const float atEdge[] = {topLeft.x - deviceTopLeft.x, deviceBottomRight.x - bottomRight.x,
                                topLeft.y - deviceTopLeft.y, deviceBottomRight.y - bottomRight.y};
        // Beside its window, the tip would pass the edge.
        IWindow& window = *get(c.window);
        const Vector3 windowTopLeft = window.toScreen({}), windowBottomRight = window.toScreen(window.getSize());
        const Vector3 tipSize = bottomRight - topLeft;
        // Asks for each edge whether the tip, set directly beside the window, would overrun it. A
        // tip 240 wide to the left of a window at x 20 would start at -220, which is past a device
        // edge at 0.
        const bool wouldPass[] = {
            (windowTopLeft.x - tipSize.x < deviceTopLeft.x), (windowBottomRight.x + tipSize.x > deviceBottomRight.x),
            (windowTopLeft.y - tipSize.y < deviceTopLeft.y), (windowBottomRight.y + tipSize.y > deviceBottomRight.y)};
        // On a wide device the tip may fit as it stands. Then only the bounds above apply, and it
        // need not touch the edge.
        if (wouldPass[static_cast<int>(c.edge)])
            EXPECT_NEAR(atEdge[static_cast<int>(c.edge)], 0, 0.01f) << c.window;
        driver.runFrame();
        shot(c.window);
        tips.hideTip();
    }
}

// googletest allows only letters, digits and underscores in these names, hence "19_5x9": 2340 /
// 1080 is 19.5 / 9.
INSTANTIATE_TEST_SUITE_P(, TipAtTheEdgesTest,
                         testing::Values(DeviceShape{"4x3", {1024, 768}}, DeviceShape{"16x9", {1138, 640}},
                                         DeviceShape{"19_5x9", {2340, 1080}}),
                         [](const testing::TestParamInfo<DeviceShape>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qf
