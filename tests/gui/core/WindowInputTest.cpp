/*
 * Sends touches, keys and text into the UI and checks which windows hear of them and in what
 * order. Probes in a small tree append their id and the hook's name to one shared trace, and a
 * test compares that trace with the expected list. Clearing the trace halfway leaves only what the
 * later steps caused. Clicks wait for an update, so a test that ends a touch by hand calls
 * systemUpdate before it looks for one.
 */
#include "tests/gui/core/WindowFixture.h"

#include <functional>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes down each hook that reaches it.
class InputProbe : public Panel {
public:
    // A click arrives as an event and not through a virtual hook, so it is registered here to land
    // in the same trace as the rest.
    explicit InputProbe(Trace& trace) : m_trace(trace) {
        registerEvent(WindowEvent::WINDOW_CLICKED, this, [this] { note("clicked"); });
    }

    // The answer of the pre-touch hook. With false the window keeps the touch for itself and its
    // children do not get it.
    bool passes = true;
    // The answer to a key. With true the key stops here and goes to no further window.
    bool takesKeys = false;
    Vector3 lastPoint;
    int touchesTaken = 0;
    // Runs after each noted hook and may destroy this very window.
    std::function<void()> afterHook;

private:
    // The entry is written before the callback runs, so the callback already finds this hook
    // counted in the trace.
    void note(const std::string& hook) {
        m_trace.push_back(getId() + ' ' + hook);
        // The callback is copied first, because it may destroy this window and with it the member
        // that is being called. Nothing after the call may touch a member.
        if (const auto call = afterHook)
            call();
    }
    void note(const std::string& hook, const Vector3& point) {
        lastPoint = point;
        note(hook);
    }
    void notePost(const std::string& hook, const IWindow* handler) {
        note(hook + ' ' + (handler ? handler->getId() : "-"));
    }

    bool onPreTouchBegin(const Vector3&) override { return passes; }
    // Only counted and not traced, so the expected traces do not show it.
    bool onPreTouchCancelled(const Vector3&) override {
        ++touchesTaken;
        return true;
    }
    void onTouchBegin(const Vector3& point) override { note("begin", point); }
    void onTouchMove(const Vector3& point) override { note("move", point); }
    void onTouchEnd(const Vector3& point) override { note("end", point); }
    void onTouchCancelled(const Vector3& point) override { note("cancelled", point); }
    void onPostTouchBegin(const Vector3&, IWindow* handler) override { notePost("post-begin", handler); }
    void onPostTouchEnd(const Vector3&, IWindow* handler) override { notePost("post-end", handler); }
    void onPostTouchCancelled(const Vector3&, IWindow* handler) override { notePost("post-cancelled", handler); }
    void onTouchIn() override { note("in"); }
    void onTouchOut() override { note("out"); }
    void onFocusIn() override { note("focus"); }
    void onFocusOut() override { note("blur"); }
    void onChar(std::string_view text) override { note("char " + std::string(text)); }
    bool onKeyPressed(KEY_CODE) override {
        // Read before the note, since the note's callback may destroy this window.
        const bool takes = takesKeys;
        note("key");
        return takes;
    }

    Trace& m_trace;
};

class WindowInput : public WindowFixture {
protected:
    InputProbe* probe(IWindow& parent, std::string_view id, const Vector3& position, const Vector3& size) {
        return place<InputProbe>(parent, id, position, size, trace);
    }

    Trace trace;
    // On the screen, box covers x 100 to 400 and y 100 to 300. Within it a covers x 100 to 200 and
    // b x 250 to 350, both y 100 to 200, which leaves a strip of bare box between them. The box
    // must be declared before its two children, as members are initialised in order.
    InputProbe* box = probe(*screen, "box", {100, 100, 0}, {300, 200, 0});
    InputProbe* a = probe(*box, "a", {0, 0, 0}, {100, 100, 0});
    InputProbe* b = probe(*box, "b", {150, 0, 0}, {100, 100, 0});
};

TEST_F(WindowInput, ATapRunsTheHooksInOrderAndClicksAtTheNextUpdate) {
    ui.setInputWindow(b);
    tap(200, 200); // The very corner of a.
    // The post hooks climb from the handler to its parent and name the handler each time. The
    // click comes last, after all hooks of the touch's end.
    EXPECT_THAT(trace, ElementsAre("a in", "a in", "a begin", "a post-begin a", "box post-begin a", "a focus", "a end",
                                   "a out", "a post-end a", "a out", "box post-end a", "a clicked"));
    EXPECT_THAT(LogGuard::lines(), testing::Contains(testing::HasSubstr("window touched screen.box.a (Panel)")));
    EXPECT_EQ(ui.getInputWindow(), nullptr);
}

TEST_F(WindowInput, AFingerThatSlidesToAnotherWindowClicksNeither) {
    ui.systemTouchBegin({110, 110, 0});
    EXPECT_TRUE(a->hasWindowState(WINDOW_STATE_TOUCHED));
    trace.clear();
    // The point lies 10 inside b, whose left edge is at 250.
    ui.systemTouchMove({260, 110, 0});
    ui.systemTouchEnd({260, 110, 0});
    // A click that had been queued would be delivered here and show up in the trace.
    ui.systemUpdate(0);
    EXPECT_THAT(trace, ElementsAre("a out", "b in", "b move", "b focus", "b end", "b out", "b post-end b", "b out",
                                   "box post-end b"));
    EXPECT_FALSE(a->hasWindowState(WINDOW_STATE_TOUCHED));
}

TEST_F(WindowInput, ACancelledTouchLetsGo) {
    ui.systemTouchBegin({110, 110, 0});
    trace.clear();
    ui.systemTouchCancelled({110, 110, 0});
    ui.systemUpdate(0);
    // In the post-cancelled hooks each window is given itself as the handler, where the begin and
    // end hooks name the touched window all the way up.
    EXPECT_THAT(trace, ElementsAre("a cancelled", "a out", "a post-cancelled a", "a out", "box post-cancelled box"));
    EXPECT_EQ(ui.getTouchBeginWindow(), nullptr);
}

TEST_F(WindowInput, ADisabledWindowSwallowsTheTouchAndAPreHookKeepsIt) {
    a->setEnabled(false);
    tap(110, 110);
    // The disabled window gets no begin, end, focus or click, yet it is still named as the
    // handler, so the touch does not fall through to the box behind it.
    EXPECT_THAT(trace, ElementsAre("a post-begin a", "box post-begin a", "a post-end a", "box post-end a"));

    // A finger that slides onto it leaves the window that it began on touched until the touch ends there.
    ui.systemTouchBegin({260, 110, 0});
    trace.clear();
    ui.systemTouchMove({110, 110, 0});
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(ui.getTouchedWindow(), b);
    ui.systemTouchEnd({110, 110, 0});
    EXPECT_THAT(trace, ElementsAre("a post-end a", "b out", "box post-end a"));
    EXPECT_EQ(ui.getTouchBeginWindow(), nullptr);

    // The point is over b, but the box is asked first and refuses to pass the touch on.
    box->passes = false;
    ui.systemTouchBegin({260, 110, 0});
    EXPECT_EQ(ui.getTouchBeginWindow(), box);
}

TEST_F(WindowInput, HitTestsFollowOrderStateScrollAndScale) {
    // Asks for the window at a point in three ways, which must agree, and gives back its id.
    const auto hit = [&](float x, float y) {
        const IWindow* target = ui.findTouchTarget({x, y, 0});
        EXPECT_EQ(ui.findWindowUnderPoint({x, y, 0}), target);
        EXPECT_EQ(screen->findVisibleWindowUnderPoint({x, y, 0}), target);
        return target->getId();
    };
    EXPECT_EQ(hit(10, 10), "screen");
    EXPECT_EQ(hit(220, 110), "box");
    // Three times as large, b reaches left from 250 beyond 160 and covers part of a. As the later
    // child it is hit first.
    b->setScale(3);
    EXPECT_EQ(hit(160, 110), "b");
    // A window that is not touchable lets the touch through to the one behind it, here a.
    b->setTouchable(false);
    EXPECT_EQ(hit(160, 110), "a");
    a->setVisible(false);
    EXPECT_EQ(hit(160, 110), "box");
    a->setVisible(true);
    // A scroll of -100 moves the children down by 100, so a now covers y 200 to 300: 110 misses it
    // and 210 hits it.
    box->setScrollPosition({0, -100, 0});
    EXPECT_EQ(hit(160, 110), "box");
    EXPECT_EQ(hit(160, 210), "a");
    // A disabled parent is hit itself, and its children no longer are.
    box->setEnabled(false);
    EXPECT_EQ(hit(160, 210), "box");
}

TEST_F(WindowInput, ACapturingWindowGetsTouchesFromAnywhere) {
    EXPECT_TRUE(ui.captureMouseEvent(b));
    // The first holder keeps the touches until it lets go, so a second window is refused.
    EXPECT_FALSE(ui.captureMouseEvent(a));
    ui.systemTouchMove({10, 20, 0});
    // The point is given relative to b, whose corner is at (250, 100): 10 - 250 is -240 and 20 -
    // 100 is -80.
    EXPECT_THAT(b->lastPoint, IsAt(-240, -80));
    EXPECT_FALSE(ui.releaseMouseEvent(a));

    // Removing the holder from the tree frees the capture, or a could not take it.
    box->removeChild(b);
    EXPECT_TRUE(ui.captureMouseEvent(a));
}

TEST_F(WindowInput, AWindowIsToldWhenTheTouchesItHeldAreTakenFromIt) {
    // Letting go by itself, its touch is not cancelled.
    ui.captureMouseEvent(a);
    ui.releaseMouseEvent(a);
    EXPECT_EQ(a->touchesTaken, 0);
    // When the UI forgets the touch, as a box, a new screen or a reset make it do, it cancels the holder's touch.
    ui.captureMouseEvent(a);
    ui.reset();
    EXPECT_EQ(a->touchesTaken, 1);
    EXPECT_EQ(ui.getCapturedWindow(), nullptr);
    // Nobody holds the touches by now, so a second reset must not raise the count.
    ui.reset();
    EXPECT_EQ(a->touchesTaken, 1) << "only the window that held them";
}

TEST_F(WindowInput, OnlyABoxThatHoldsTheTouchTakesItAwayAsItCloses) {
    // A spinner that was up when the box came over it, and whose answer comes while the finger is down on the box.
    Panel spinner;
    InputProbe front(trace);
    front.setId("front");
    front.setPosition({100, 100, 0});
    front.setSize({200, 100, 0});
    ui.showModalWindow(&spinner, MODAL_KEEP_POSITION);
    ui.showModalWindow(&front, MODAL_KEEP_POSITION);
    // The point lies inside front, which covers x 100 to 300 and y 100 to 200.
    const auto press = [&] {
        trace.clear();
        ui.systemTouchBegin({150, 150, 0});
    };
    const auto release = [&] {
        ui.systemTouchEnd({150, 150, 0});
        ui.systemUpdate(0);
    };

    // The spinner does not hold the touch, so closing it must leave the press on front alone and
    // the click still comes.
    press();
    ui.closeModalWindow(&spinner);
    release();
    EXPECT_THAT(trace, testing::Contains("front clicked"));

    // One that opens over the finger takes the touch, and so does the box itself as it closes.
    press();
    ui.showModalWindow(&spinner, MODAL_KEEP_POSITION);
    ui.closeModalWindow(&spinner);
    release();
    EXPECT_THAT(trace, testing::Not(testing::Contains("front clicked")));
    press();
    ui.closeModalWindow(&front);
    ui.showModalWindow(&front, MODAL_KEEP_POSITION);
    release();
    EXPECT_THAT(trace, testing::Not(testing::Contains("front clicked")));
}

TEST_F(WindowInput, TouchesFollowTheOffsetAndAWideDevice) {
    ui.resize({1920, 1080, 0}, kDesignSize);
    ui.setOffsetPos(0, -50, 0);
    ui.systemTouchBegin({110, 60, 0});
    // The offset is taken back from the touch: 60 + 50 is 110 on the screen, which is 10 below the
    // top of a. The wide device does not change x, where 110 - 100 is 10.
    EXPECT_THAT(a->lastPoint, IsAt(10, 10));
}

TEST_F(WindowInput, DisabledTouchIsLoggedAndDropped) {
    const ExpectedError error("touch disabled");
    ui.setSystemState(SYSTEM_STATE_TOUCH_DISABLED, true);
    tap(110, 110);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(ui.findTouchTarget({110, 110, 0}), nullptr);
}

TEST_F(WindowInput, KeysGoToParentsFirstAndTextToTheFocusOnly) {
    ui.systemKeyPressed(KEY_CODE::Back);
    b->takesKeys = true;
    ui.systemKeyPressed(KEY_CODE::Back);
    // The first key is taken by nobody and visits the box, then its children from the last to the
    // first. The second stops at b, so a does not see it.
    EXPECT_THAT(trace, ElementsAre("box key", "b key", "a key", "box key", "b key"));

    ui.setFocusedWindow(a);
    trace.clear();
    ui.systemChar("x");
    // A disabled window gets no text, so the "y" leaves no entry.
    a->setEnabled(false);
    ui.systemChar("y");
    ui.setFocusedWindow(b);
    EXPECT_THAT(trace, ElementsAre("a char x", "a blur", "b focus"));
}

// Each round lets a different hook destroy both probes, then plays the rest of the input to the
// end.
TEST_F(WindowInput, AnyHookMayDestroyTheWindowAndItsParent) {
    // A click may already be queued for a window that has died by the time of the update, and that
    // is logged.
    const ToleratedError clickForTheDead("can not find handler");
    constexpr size_t kHooks = 21;
    for (size_t fatalHook = 1; fatalHook <= kHooks; ++fatalHook) {
        // This destroys the fixture's box, a and b too, so their pointers must not be used in this
        // test.
        screen->removeAllChildren();
        trace.clear();
        InputProbe* parent = probe(*screen, "parent", {}, {100, 100, 0});
        InputProbe* child = probe(*parent, "child", {}, {100, 100, 0});
        parent->afterHook = child->afterHook = [&] {
            if (trace.size() == fatalHook)
                screen->removeAllChildren();
        };
        tap(5, 5);
        ui.systemTouchMove({5, 5, 0});
        ui.systemTouchCancelled({5, 5, 0});
        ui.systemKeyPressed(KEY_CODE::Back);
        // More entries would mean that a hook ran after its window was destroyed. Fewer would mean
        // that the input never reached this hook, so kHooks must not exceed the number of hooks
        // the sequence raises.
        EXPECT_EQ(trace.size(), fatalHook);
    }
}

} // namespace
} // namespace qf
