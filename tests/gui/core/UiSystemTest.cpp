/*
 * Checks the central UI object without a simulated finger device: timers, the change of screens,
 * modal windows, subscriptions tied to being shown, and the fit to the device size. The tests call
 * the UI directly and advance it by hand with `systemUpdate` or `runFrame`. Much of the work waits
 * for that step, so the position of the update among the calls is part of what is tested.
 */
#include "gui/core/CoordinateUtil.h"
#include "gui/core/ModalScreen.h"
#include "tests/gui/core/WindowFixture.h"

namespace qf {
namespace {

using testing::ElementsAre;

// Records the elapsed time of every tick, so a test can check both how often a timer fired and
// what it reported.
struct Ticker : IEventDispatcher {
    void tick(const SystemEvent& event) { ticks.push_back(event.elapsed); }
    std::vector<float> ticks;
};

// Supplies two windows with ids and a receiver for timers. Only `a` gets a size; its 200 by 100 is
// what the centred positions are worked out from.
class UiSystemTest : public WindowFixture {
protected:
    UiSystemTest() {
        a.setId("a");
        b.setId("b");
        a.setSize({200, 100, 0});
    }
    // Lists the ids from the bottom window to the top one, the dimming panel included.
    std::string modalOrder() const { return childIds(*ui.getModalScreen()); }

    Panel a;
    Panel b;
    Ticker ticker;
};

// The interval is 0.5. After 0.25 and 0.5 the timer fires with 0.75 and carries 0.25 over, so the
// next 0.25 is enough to fire again with 0.5. A frame of 2.0 spans four intervals but fires once.
// That was the third tick, so the last frame adds nothing.
TEST_F(UiSystemTest, ATimerCarriesItsOvershootAndFiresOnceAFrame) {
    ui.scheduleUpdate(0.5f, &ticker, &Ticker::tick, 3);
    for (const float dt : {0.25f, 0.5f, 0.25f, 2.0f, 2.0f})
        ui.systemUpdate(dt);
    EXPECT_THAT(ticker.ticks, ElementsAre(0.75f, 0.5f, 2.0f));
}

TEST_F(UiSystemTest, ATimerIsScheduledOnceAndCanBeScheduledAnew) {
    const ExpectedError error("duplicate schedule update");
    ui.scheduleUpdate(1, &ticker, &Ticker::tick);
    // The repeat is refused with an error and leaves one timer running. After an unschedule the
    // same pair is accepted again, so only one error is counted.
    ui.scheduleUpdate(1, &ticker, &Ticker::tick);
    ui.unscheduleUpdate(&ticker, &Ticker::tick);
    ui.scheduleUpdate(1, &ticker, &Ticker::tick);
    ui.systemUpdate(1);
    ui.systemUpdate(1);
    // Without a method, the call ends the receiver's timer just the same, so the third update adds
    // no tick.
    ui.unscheduleUpdate(&ticker);
    ui.systemUpdate(1);
    EXPECT_EQ(ticker.ticks.size(), 2u);
    EXPECT_EQ(error.count(), 1);
}

TEST_F(UiSystemTest, TimersMayAddTimersAndDestroyReceivers) {
    auto doomed = std::make_unique<Ticker>();
    // Runs from inside the update and changes the timers being worked through: it destroys a
    // receiver whose timer was scheduled after this one and adds a new timer. The new one already
    // ticks in the same update, and with a count of 0 it ticks only once.
    const auto meddle = [&] {
        doomed.reset();
        ui.scheduleUpdate(0, &ticker, &Ticker::tick, 0);
    };
    ui.scheduleUpdate(0, &a, meddle, 1);
    ui.scheduleUpdate(0, doomed.get(), &Ticker::tick);
    ui.systemUpdate(1);
    EXPECT_EQ(ticker.ticks.size(), 1u);
    ui.systemUpdate(1);
    EXPECT_EQ(ticker.ticks.size(), 1u);
}

TEST_F(UiSystemTest, AChangeOfScreensIsAnnouncedAndDropsInputUntilItEnds) {
    Screen next;
    std::vector<std::string_view> events;
    for (const auto& name : {WindowEvent::PRE_EXIT_SCREEN, WindowEvent::POST_EXIT_SCREEN})
        screen->registerEvent(name, &a, [&](const WindowEvent& event) { events.push_back(event.getName()); });
    for (const auto& name : {WindowEvent::PRE_ENTER_SCREEN, WindowEvent::POST_ENTER_SCREEN})
        next.registerEvent(name, &a, [&](const WindowEvent& event) { events.push_back(event.getName()); });

    // Gives the old screen the focus, so that the null check below shows it being dropped.
    tap(5, 5);
    EXPECT_TRUE(ui.setCurrentScreen(&next, "", "", DynamicAttribute().setInt("page", 2)));
    // The screen is already the one to come, so the second call is refused; the page argument of
    // the first call survives it.
    EXPECT_FALSE(ui.setCurrentScreen(&next));
    EXPECT_EQ(ui.getFocusedWindow(), nullptr);
    // The change is still pending here, so the touch is discarded. After the update the same point
    // finds the new screen.
    ui.systemTouchBegin({5, 5, 0});
    EXPECT_EQ(ui.getTouchedWindow(), nullptr);

    ui.systemUpdate(0);
    EXPECT_THAT(events, ElementsAre("PRE_EXIT_SCREEN", "POST_EXIT_SCREEN", "PRE_ENTER_SCREEN", "POST_ENTER_SCREEN"));
    EXPECT_EQ(next.getArguments().getInt("page"), 2);
    EXPECT_EQ(ui.findTouchTarget({5, 5, 0}), &next);
}

TEST_F(UiSystemTest, TheDimmingPanelLiesUnderTheTopWindowThatAsksForIt) {
    ui.showModalWindow(&a);
    EXPECT_FALSE(ui.showModalWindow(&a));
    ui.showModalWindow(&b, MODAL_KEEP_POSITION);
    EXPECT_EQ(modalOrder(), "m_PanelModelScreenBg a b");
    // `a` is centred in the 960 by 640 design area: (960 - 200) / 2 = 380 and (640 - 100) / 2 =
    // 270. `b` asked to keep its position and stays at the origin.
    EXPECT_THAT(a.getPosition(), IsAt(380, 270));
    EXPECT_THAT(b.getPosition(), IsAt(0, 0));
    EXPECT_EQ(ui.findTouchTarget({50, 50, 0})->getId(), "m_PanelModelScreenBg");

    // Raised, a window keeps the flags it was shown with: a itself dims, b kept its place and dims nothing.
    EXPECT_TRUE(ui.getModalScreen()->raiseModalWindow(&a));
    EXPECT_EQ(modalOrder(), "b m_PanelModelScreenBg a");
    EXPECT_FALSE(ui.getModalScreen()->raiseModalWindow(&a));
    EXPECT_TRUE(ui.getModalScreen()->raiseModalWindow(&b));
    EXPECT_EQ(modalOrder(), "m_PanelModelScreenBg a b");
    EXPECT_THAT(b.getPosition(), IsAt(0, 0));

    ui.closeModalWindow(&b);
    EXPECT_FALSE(ui.closeModalWindow(&b));
    // Added as a child after it was closed, `b` no longer counts as shown with
    // MODAL_KEEP_POSITION: it lands on top and the dimming panel moves up beneath it.
    ui.getModalScreen()->addChild(&b, 0);
    EXPECT_EQ(modalOrder(), "a m_PanelModelScreenBg b");
    ui.closeModalWindow(&b);
    EXPECT_EQ(modalOrder(), "m_PanelModelScreenBg a");
    EXPECT_TRUE(ui.closeAllModalWindows());
    EXPECT_EQ(modalOrder(), "");
    EXPECT_FALSE(ui.closeAllModalWindows());
}

TEST_F(UiSystemTest, ClosingNeverDestroysAndDestroyingCloses) {
    // Windows go with the screen while news for them is still queued.
    const ToleratedError gone("can not find handler");
    const Handle menu = place(*screen, "menu");
    ui.showModalWindow(menu.get());
    ui.closeModalWindow(menu.get());
    // Closing took the window off the modal screen but left it alive. The test stops here if not,
    // since the handle is used again below.
    ASSERT_TRUE(menu);

    ui.showModalWindow(menu.get());
    // The window is showing as a modal, yet it goes with the screen it was placed on, and that
    // must also take it off the modal screen.
    screen.reset();
    EXPECT_FALSE(menu);
    EXPECT_FALSE(ui.isModalWindowShowing());
    runFrame();
}

TEST_F(UiSystemTest, ScopedSubscriptionsEndWhenTheWindowLeavesTheStage) {
    int calls = 0;
    const auto hears = [&] {
        calls = 0;
        b.invokeEvent(WindowEvent::SCROLL_CHANGE);
        return calls;
    };
    const auto listen = [&](IWindow& window) {
        window.whileShown().listen(b, WindowEvent::SCROLL_CHANGE, [&] { ++calls; });
    };

    // This subscription is made while `a` is not yet shown, and it hears once `a` is. The counts
    // then fall as each window leaves, without an update in between.
    listen(*place(a, "in box"));
    listen(*place(*screen, "on screen"));
    ui.showModalWindow(&a);
    EXPECT_EQ(hears(), 2);
    ui.closeModalWindow(&a);
    EXPECT_EQ(hears(), 1);
    ui.setCurrentScreen(nullptr);
    EXPECT_EQ(hears(), 0);
}

TEST_F(UiSystemTest, AScreenLeftInTheFrameOfItsEntryEndsWhatItsEntrySubscribed) {
    Screen next;
    int calls = 0;
    next.registerEvent(WindowEvent::PRE_ENTER_SCREEN, &a,
                       [&] { next.whileShown().listen(b, WindowEvent::SCROLL_CHANGE, [&] { ++calls; }); });
    // Two visits are made so that subscriptions left behind would add up.
    for (int visit = 0; visit < 2; ++visit) {
        ui.setCurrentScreen(&next);
        ui.setCurrentScreen(screen.get());
        ui.systemUpdate(0);
    }
    b.invokeEvent(WindowEvent::SCROLL_CHANGE);
    EXPECT_EQ(calls, 0);

    // Left and entered again in one frame, it keeps them.
    ui.setCurrentScreen(&next);
    ui.systemUpdate(0);
    ui.setCurrentScreen(screen.get());
    ui.setCurrentScreen(&next);
    ui.systemUpdate(0);
    b.invokeEvent(WindowEvent::SCROLL_CHANGE);
    // Exactly one call: the subscription neither ended nor was made twice.
    EXPECT_EQ(calls, 1);
    ui.setCurrentScreen(nullptr);
}

TEST_F(UiSystemTest, LayersFollowTheDeviceAndTheirWindowsStayInPlace) {
    ui.showModalWindow(&a);
    ui.resize({1136, 640, 0}, kDesignSize);
    // The device is 176 wider than the design area, which leaves 88 on either side. The screen
    // starts at -88 to reach the device's left edge, while `a` keeps its design position.
    EXPECT_THAT(CoordinateUtil::toDevicePos({}), IsAt(88, 0));
    EXPECT_THAT(screen->getPosition(), IsAt(-88, 0));
    EXPECT_THAT(a.toScreen({}), IsAt(380, 270));
    // Device point (1, 1) is (-87, 1) in design units, outside the design area, and the dimming
    // panel must cover it too.
    EXPECT_EQ(ui.findTouchTarget(CoordinateUtil::toDesignPos({1, 1, 0}))->getId(), "m_PanelModelScreenBg");
}

} // namespace
} // namespace qf
