/*
 * Drives scroll containers, lists, scroll bars and sliders with a simulated finger, then checks
 * where they come to rest, which events they send and which pixels they draw. Windows come from
 * layout text or from the showcase; `driver` presses, moves and lets time pass. Names of the
 * events listened for gather in `heard` in the order they arrive, so a test that has several
 * gestures either empties it in between or expects the whole sequence. Settling takes time, which
 * is why a wait stands between letting go and reading the final offset. Tests that build a layout
 * per case empty the screen at the end of the round.
 */
#include "gui/controls/Button.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/List.h"
#include "gui/controls/Slider.h"
#include "gui/controls/SliderBar.h"
#include "tests/gui/controls/ControlsTest.h"

#include <algorithm>
#include <functional>

namespace qf {
namespace {

class ScrollContainerTest : public ControlsTest {
protected:
    // Shows 480 units of a content 1700 wide, so offsets in range run from 0 to 1700 - 480 = 1220.
    // Pages start at 0, 480 and 960; the next would be 1440, which lies past the end. `state` goes
    // into the layout as the scroll_state value.
    ScrollContainer* loadPages(int state) {
        return load<ScrollContainer>(formatText(R"(<ScrollContainer id="pages" x="100" width="480" height="200">
            <scroll_state value="#0"/> <content_size x="1700" y="200"/> <page_size x="480" y="200"/>
            <Panel id="content" width="1700" height="200"/></ScrollContainer>)",
                                                state));
    }
};

TEST_F(ScrollContainerTest, ATapClicksButADragScrollsAndShowsTheIndicator) {
    loadShowcase();
    listen(*get("row2"), ButtonEvent::BUTTON_CLICKED);
    driver.press("row2");
    // 19 units of travel still count as a tap: the list does not move and the row is clicked.
    driver.moveBy(0, -19);
    EXPECT_EQ(get("list")->getScrollPosition().y, 0);
    driver.release();
    driver.wait(0.1f);
    // Emptying `heard` here lets the check after the drag see only what the drag itself sent.
    EXPECT_EQ(std::exchange(heard, {}).size(), 1u);

    driver.press("row2");
    // The offset reaches the full 100, so the travel needed to recognise a drag is not lost from
    // it.
    driver.moveBy(0, -100, 0.4f);
    EXPECT_NEAR(get("list")->getScrollPosition().y, 100, 0.01);
    EXPECT_TRUE(get("bar")->isVisible());
    EXPECT_EQ(get("bar")->getAlpha(), 1);
    shot();
    driver.release();
    driver.wait(0.4f);
    // The finger was pressed and lifted on a row again, but a gesture that scrolled must not click
    // it. The indicator is gone 0.4 seconds after the release.
    EXPECT_EQ(heard, Names{});
    EXPECT_FALSE(get("bar")->isVisible());
}

// Each case starts at `from`, moves the finger sideways by `finger`, and checks the offset while
// the touch is held and again after it settles. The offset runs against the finger: from 470, a
// move of -30 gives 500. A free container may be pulled out of range and springs back (1290 to
// 1220), while a bounded one stops at the edge (30 - 80 is held at 0). With paging the direction
// decides: 500 reached going forward settles on 960, reached going back on 480. From 990 the next
// page would be 1440, so it settles on 1220.
TEST_F(ScrollContainerTest, SettlesInRangeOrOnAPage) {
    constexpr int kFree = SCROLL_STATE_HORIZONTAL;
    constexpr int kPaged = kFree | SCROLL_STATE_PAGING;
    constexpr int kBounded = kFree | SCROLL_STATE_BOUNDED;
    const struct {
        int state;
        float from, finger, held, settled;
        float scale = 1;
    } cases[] = {{kFree, 0, 80, -80, 0},
                 {kFree, 1200, -90, 1290, 1220},
                 {kFree, 470, -30, 500, 500},
                 {kBounded, 30, 80, 0, 0},
                 {kBounded, 1200, -90, 1220, 1220},
                 {kPaged, 470, -30, 500, 960},
                 {kPaged, 530, 30, 500, 480},
                 {kPaged, 960, -30, 990, 1220},
                 {SCROLL_STATE_VERTICAL, 0, -90, 0, 0},
                 // The offset moves by the finger's way whatever size the container is drawn at.
                 {kFree, 0, 60, -60, 0, 0.5f}};
    for (const auto& c : cases) {
        // The trace value is the index of the case in the table.
        SCOPED_TRACE(&c - cases);
        ScrollContainer* pages = loadPages(c.state);
        pages->setScale(c.scale);
        // The start offset is set before the touch, because the drag is measured from it.
        pages->setScrollPosition(c.from, 0, 0);
        driver.pressAt({300, 100});
        driver.moveBy(c.finger, 0);
        EXPECT_NEAR(pages->getScrollPosition().x, c.held, 0.01);
        driver.release();
        driver.wait(0.3f);
        EXPECT_NEAR(pages->getScrollPosition().x, c.settled, 0.01);
        screen().removeAllChildren();
    }
}

// Starts a second and a third movement after the first and counts what is announced. Three
// movements give two starts but a single stop, so one that is replaced on its way does not report
// an end.
TEST_F(ScrollContainerTest, AReplacedTweenNeitherStopsNorWritesAgain) {
    ScrollContainer* pages = loadPages(SCROLL_STATE_HORIZONTAL);
    listen(*pages, ScrollEvent::SCROLL_ACTION_START, ScrollEvent::SCROLL_ACTION_STOP);
    pages->scrollToPageX(2);
    driver.wait(0.1f);
    pages->tweenScrollPosX(0, 5, 1);
    driver.wait(0.3f);
    // Had the first tween gone on writing, the offset would have moved on towards page 2 at 960
    // instead of resting at 5.
    EXPECT_EQ(pages->getScrollPosition().x, 5);
    // Page 9 would start at 9 * 480 = 4320, so the target is cut to the last offset in range,
    // 1220.
    pages->scrollToPageX(9);
    driver.wait(0.3f);
    EXPECT_EQ(pages->getScrollPosition().x, 1220);
    EXPECT_EQ(heard, (Names{"SCROLL_ACTION_START", "SCROLL_ACTION_START", "SCROLL_ACTION_STOP"}));

    // Takes the container off the screen with a tween still under way. No expectation follows; the
    // test passes if the next 0.3 seconds run without trouble.
    pages->scrollToPageX(0);
    screen().removeAllChildren();
    driver.wait(0.3f);
}

TEST_F(ScrollContainerTest, DisablingInMidDragLetsGoOfTheTouch) {
    ScrollContainer* pages = loadPages(SCROLL_STATE_HORIZONTAL);
    // The first round switches off dragging alone, the second the whole window. That order
    // matters: dragging is switched on again at the top of the loop, but the window is not enabled
    // again after the second round.
    for (const bool wholeWindow : {false, true}) {
        pages->setDragEnabled(true);
        driver.pressAt({300, 100});
        driver.moveBy(60, 0);
        ASSERT_EQ(ui().getCapturedWindow(), pages);
        pages->setDragEnabled(wholeWindow);
        pages->setEnabled(!wholeWindow);
        driver.release();
        driver.wait(0.3f);
        EXPECT_EQ(ui().getCapturedWindow(), nullptr);
        // The drag had pulled the offset to -60, so 0 shows that it also settled and did not just
        // lose the touch.
        EXPECT_EQ(pages->getScrollPosition().x, 0);
    }
}

TEST_F(ScrollContainerTest, ADragSettlesWhenTheUiTakesTheTouch) {
    ScrollContainer* pages = loadPages(SCROLL_STATE_HORIZONTAL);
    driver.pressAt({300, 100});
    driver.moveBy(60, 0);
    ASSERT_EQ(ui().getCapturedWindow(), pages);
    // The reset comes with no touch-up, so the container has to end the drag and spring back from
    // -60 without hearing from the finger again.
    ui().reset();
    driver.wait(0.3f);
    EXPECT_FALSE(pages->isDragging());
    EXPECT_EQ(pages->getScrollPosition().x, 0);
    EXPECT_EQ(ui().getCapturedWindow(), nullptr);
}

// The lock is lifted before the second gesture. That one comes down at y 300, below the
// container's height of 200, and ends inside it at y 100; entering with a finger already down must
// not scroll.
TEST_F(ScrollContainerTest, NoDragUnderTheLockOrFromOutside) {
    ScrollContainer* pages = loadPages(SCROLL_STATE_HORIZONTAL);
    ui().setSystemState(SYSTEM_STATE_NO_DRAG, true);
    driver.drag("pages", -80, 0);
    ui().setSystemState(SYSTEM_STATE_NO_DRAG, false);
    driver.pressAt({150, 300});
    driver.moveBy(0, -200, 0.1f);
    EXPECT_EQ(pages->getScrollPosition().x, 0);
    driver.release();
}

TEST_F(ScrollContainerTest, AContainerInsideADraggedOneSettlesWhereverTheFingerLifts) {
    load(R"(<ScrollContainer id="outer" x="100" y="100" width="400" height="300"><scroll_state value="2"/>
        <ScrollContainer id="inner" x="20" y="20" width="300" height="60"><scroll_state value="2"/>
            <Panel id="row" width="300" height="60" style="cs_White"/></ScrollContainer></ScrollContainer>)");
    auto& outer = *get<ScrollContainer>("outer");
    auto& inner = *get<ScrollContainer>("outer/inner");
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled);
        // The second round uses the same windows without a reload, so it also relies on the first
        // having left both offsets at 0 and the touch free.
        driver.press("outer/inner/row");
        // Both drag; the outer one holds the touch, and the finger leaves the inner one.
        driver.moveBy(0, 150, 0.3f);
        ASSERT_EQ(ui().getCapturedWindow(), &outer);
        EXPECT_TRUE(inner.isDragging());
        // The finger moves down 150, which pulls the content below its top edge and makes the
        // offset negative. The inner container is only 60 high, so the finger lifts outside it and
        // the inner one must still learn that the touch is over.
        EXPECT_LT(inner.getScrollPosition().y, 0);
        cancelled ? driver.cancel() : driver.release();
        driver.wait(0.4f);
        EXPECT_FALSE(inner.isDragging());
        EXPECT_EQ(inner.getScrollPosition().y, 0);
        EXPECT_EQ(outer.getScrollPosition().y, 0);
        EXPECT_EQ(ui().getCapturedWindow(), nullptr);
    }
}

// The outer clip covers 100 to 300 on both axes, the inner one 50 to 150 across and 250 to 350
// down. They share 100 to 150 by 250 to 300, a square of 50 by 50 with (125, 275) at its centre.
// The tolerance of 100 pixels leaves room for the edges.
TEST_F(ScrollContainerTest, NestedContainersClipToTheirIntersection) {
    load(R"(<ScrollContainer x="100" y="100" width="200" height="200">
        <ScrollContainer x="-50" y="150" width="100" height="100">
            <Panel x="-500" y="-500" width="1000" height="1000" style="cs_White"/>
        </ScrollContainer></ScrollContainer>)");
    EXPECT_NEAR(countPixels(driver.frame(), screen(), 0xFFFFFF), 50 * 50, 100);
    EXPECT_THAT(pixelAt(125, 275), IsColor(0xFFFFFF));
}

TEST_F(ScrollContainerTest, TheClipMovesWithTheUiWhenTheKeyboardPushesItUp) {
    load(R"(<ScrollContainer x="100" y="100" width="200" height="200">
        <Panel x="-500" y="-500" width="1000" height="1000" style="cs_White"/></ScrollContainer>)");
    ui().setOffsetPos(0, -50, 0);
    // The frame is kept before the offset is put back, so the checks below read the shifted
    // picture. The clip has moved from 100..300 to 50..250: y 60 lies only in the new range and y
    // 260 only in the old one.
    const Image frame = driver.frame();
    ui().setOffsetPos(0, 0, 0);
    EXPECT_THAT(colorAt(frame, 150, 60), IsColor(0xFFFFFF));
    EXPECT_THAT(colorAt(frame, 150, 260), testing::Not(IsColor(0xFFFFFF)));
}

TEST_F(ScrollContainerTest, AClipInsideAClipDrawsWithTheDefaultSettingsAndNotTheBlendAround) {
    // Green added to red would give yellow; drawn over it, green.
    load(R"(<Panel><Panel width="300" height="300" style="cs_White"><color_scale x="1" y="0" z="0" w="1"/></Panel>
        <ScrollContainer width="200" height="200"><blend_mode value="2"/>
            <ScrollContainer width="100" height="100">
                <Panel width="100" height="100" style="cs_White"><color_scale x="0" y="1" z="0" w="1"/></Panel>
        </ScrollContainer></ScrollContainer></Panel>)");
    EXPECT_THAT(pixelAt(50, 50), IsColor(0x00FF00));
    // This point is inside the outer clip but outside the inner one, so the red panel behind must
    // show unchanged.
    EXPECT_THAT(pixelAt(150, 50), IsColor(0xFF0000));
}

TEST_F(ScrollContainerTest, AWindowedListCountsItsRowsOnlyAlongTheAxisItScrolls) {
    // Ten rows of 100; a list 250 high draws and touches four of them from the first in view.
    auto* list =
        load<List>(R"(<List width="100" height="250"><scroll_state value="2"/>)" + items(10, 100, 100) + "</List>");
    driver.runFrame();
    list->setSize(100, 1000, 0);
    driver.runFrame();
    // At full height all ten rows are in view, so the last one must answer to a touch.
    EXPECT_EQ(list->findWindowUnderPoint({50, 950}), get("item9"));

    // Without a scroll axis the count stays what it was: grown again, the list still reaches twelve rows only.
    list->setSize(100, 250, 0);
    // A frame runs at height 250 while the list still has its axis, so the count that is held
    // afterwards belongs to 250 and not to 1000.
    driver.runFrame();
    list->setScrollState(SCROLL_STATE_HORIZONTAL | SCROLL_STATE_VERTICAL, false);
    list->setSize(100, 1000, 0);
    driver.runFrame();
    // Four rows of 100 reach down to y 400: item3 answers at 350, while at 450 only the list
    // itself is found, although it is 1000 high again.
    EXPECT_EQ(list->findWindowUnderPoint({50, 350}), get("item3"));
    EXPECT_EQ(list->findWindowUnderPoint({50, 450}), list);
}

TEST_F(ScrollContainerTest, AListLinesUpAndFollowsItsItems) {
    auto* list =
        load<List>(R"(<List width="100" height="250"><scroll_state value="2"/>)" + items(10, 100, 100) + "</List>");
    EXPECT_EQ(list->getContentSize(), (Vector3{0, 1000, 0}));
    // 750 is the last offset in range, 1000 - 250. The point at y 240 then falls on content y 990,
    // in item9.
    list->setScrollPosition(0, 750, 0);
    EXPECT_EQ(list->findWindowUnderPoint({50, 240}), get("item9"));
    EXPECT_EQ(countPixels(driver.frame(), screen(), 0xFFFFFF), 100 * 250);

    list->removeChild(get("item9"));
    EXPECT_EQ(list->findChildUnderPoint({50, 240}), get("item8"));
    // Nine rows leave a content of 900, so the offset is drawn back to 900 - 250 = 650 by the
    // removal alone, with no frame run in between. Content y 890 is in item8.
    EXPECT_EQ(list->getScrollPosition().y, 650);

    get("item0")->setSize(0, 0, 0);
    get("item1")->setScale(0.5f);
    list->requestLayout();
    // Of the nine rows left, item0 takes nothing, item1 at half scale takes 50 and the other seven
    // take 700.
    EXPECT_EQ(list->getContentSize().y, 750);
    list->removeAllChildren();
    driver.runFrame();
    EXPECT_EQ(list->getScrollPosition(), Vector3{});
}

// A window beside a list, such as a fade laid over its bottom edge, shows or hides as its own layout and code say,
// wherever the list is scrolled and whatever a layout writes beside the list's own attributes.
TEST_F(ScrollContainerTest, WindowsBesideAListKeepTheirOwnVisibilityWhereverItScrolls) {
    const struct {
        std::string_view list, sideways;
    } cases[] = {{"List", ""}, {"List", R"(<list_state value="1"/>)"}, {"FastScroll", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(formatText("#0 #1", c.list, c.sideways));
        // A case with a `sideways` element lies on its side: width and height change places, and
        // the scroll axis and the offsets below follow.
        const bool across = !c.sideways.empty();
        load(
            formatText(R"(<Panel><#0 id="list" width="#1" height="#2"><scroll_state value="#3"/>#4
            <page_size x="100" y="100"/><sign_of_more value="beside"/>#5</#0>
            <Panel id="beside" y="226" width="100" height="24"/></Panel>)",
                       c.list, across ? 250 : 100, across ? 100 : 250, across ? 1 : 2, c.sideways,
                       c.list == "FastScroll" ? R"(<Panel id="row" width="100" height="100"/>)" : items(10, 100, 100)));
        // A FastScroll is given one row as a pattern and told the count, where a List gets ten
        // real items. Both come to a content of 1000.
        if (auto* pooled = dynamic_cast<FastScroll*>(get("list")))
            pooled->setItemCount(10);
        auto* list = get<ScrollContainer>("list");
        IWindow* beside = get("beside");
        // The visibility is set against what the scroll offset would suggest: hidden while more
        // rows follow, shown at the last offset, 750. If the list drove this window, one of the
        // two checks would fail.
        beside->setVisible(false);
        driver.runFrame();
        list->setScrollPosition(across ? Vector3{100, 0, 0} : Vector3{0, 100, 0});
        driver.runFrame();
        EXPECT_FALSE(beside->isVisible()) << "rows run on past the edge";
        beside->setVisible(true);
        list->setScrollPosition(across ? Vector3{750, 0, 0} : Vector3{0, 750, 0});
        driver.runFrame();
        EXPECT_TRUE(beside->isVisible()) << "the last row in sight";
        screen().removeAllChildren();
    }
}

// With 1000 as range and 250 as page, the thumb takes 200 * 250 / 1000 = 50 of the bar and travels
// over the other 150, so 500 puts it at 75. At -100 it would start at -15; that part is cut off
// and 35 remains. At 1300 it would start at 195 with 5 left, but it never gets shorter than 16, so
// it sits at 184. A page of 0 gives the same minimum.
TEST_F(ScrollContainerTest, TheThumbIsSqueezedAgainstTheEnds) {
    auto* bar =
        load<SliderBar>(R"(<SliderBar width="8" height="200"><progress_style value="scroll_thumb"/></SliderBar>)");
    const struct {
        int progress, page;
        float y, length;
    } cases[] = {{0, 250, 0, 50}, {500, 250, 75, 50}, {-100, 250, 0, 35}, {1300, 250, 184, 16}, {0, 0, 0, 16}};
    for (const auto& c : cases) {
        bar->setProgress(c.progress, 0, 1000, c.page);
        driver.runFrame();
        EXPECT_EQ(bar->getThumbPosition().y, c.y) << c.progress;
        EXPECT_EQ(bar->getThumbSize().y, c.length) << c.progress;
    }
    // A range whose ends are equal has no position to show, so it is refused.
    EXPECT_FALSE(bar->setProgress(0, 5, 5, 1));
}

TEST_F(ScrollContainerTest, ASliderFollowsTheFingerWithinItsLimits) {
    loadShowcase();
    auto* knob = get<Slider>("knob");
    listen(*knob, SliderEvent::SLIDE_PRETOUCH, SliderEvent::SLIDE_START, SliderEvent::SLIDE_STOP);
    driver.tap("knob");
    driver.press("knob");
    driver.moveBy(25, 0);
    EXPECT_EQ(knob->getPosition().x, 226);
    // The 90 units downwards are ignored: y is still 376 at the end. The 400 to the right are cut
    // at the slider's limit of 370.
    driver.moveBy(40, 90);
    EXPECT_NEAR(knob->getPosition().x, 266, 0.01);
    driver.moveBy(400, 0);
    EXPECT_EQ(knob->getPosition(), (Vector3{370, 376, 0}));
    driver.release();
    driver.runFrame();
    // The plain tap gives the first two names, with no start between them; the drag gives the
    // other three.
    EXPECT_EQ(heard, (Names{"SLIDE_PRETOUCH", "SLIDE_STOP", "SLIDE_PRETOUCH", "SLIDE_START", "SLIDE_STOP"}));
    EXPECT_EQ(ui().getCapturedWindow(), nullptr);
}

class SliderTest : public ControlsTest {
protected:
    /// A slider that moves along x only, beside a pad where a finger can come down instead.
    Slider* loadKnob() {
        load<Panel>(R"(<Panel width="400" height="100"><Panel id="pad" width="100" height="100" style="cs_White"/>
            <Slider id="knob" x="100" width="100" height="100"><slide_state value="1"/></Slider></Panel>)");
        auto* knob = get<Slider>("knob");
        listen(*knob, SliderEvent::SLIDE_PRETOUCH, SliderEvent::SLIDE_START, SliderEvent::SLIDE_STOP);
        return knob;
    }
};

TEST_F(SliderTest, AFingerThatCameDownElsewhereDragsNothing) {
    Slider* knob = loadKnob();
    // This tap lands at x 190 on the slider. The later finger first reaches x 110, 80 units away,
    // so a slider that measured from its previous touch would take that for a drag.
    driver.tapAt(driver.pointIn(*knob, 0.9f, 0.5f));
    // The finger comes down at the pad's edge and slides onto the slider: 15 from its own touch-down, and far from
    // where the earlier touch came down.
    driver.pressAt(driver.pointIn(*get<Panel>("pad"), 0.95f, 0.5f));
    for (const float dx : {15.0f, 75.0f}) {
        driver.moveBy(dx, 0);
        EXPECT_EQ(knob->getPosition().x, 100) << dx;
        EXPECT_EQ(ui().getCapturedWindow(), nullptr) << dx;
    }
    driver.release();
    driver.runFrame();
    EXPECT_EQ(std::ranges::count(heard, std::string_view{"SLIDE_START"}), 0);
}

TEST_F(SliderTest, ADragLetsGoOfTheTouchEvenWhenItsEndGoesAstray) {
    struct Case {
        const char* name;
        std::function<void(Slider&)> interrupt;
    };
    // Each case breaks off a running drag in its own way. Whatever happens, the touch must be free
    // afterwards and the last event must be the stop.
    const Case cases[] = {
        {"disabled in mid-drag", [](Slider& knob) { knob.setEnabled(false); }},
        // The touch-up comes while touches are shut off, so the next touch-down finds the drag still held.
        {"touch-up lost",
         [this](Slider&) {
             // Expects the error that is reported for the touch-up sent while touches are shut
             // off.
             const ExpectedError dropped("touch disabled");
             ui().setSystemState(SYSTEM_STATE_TOUCH_DISABLED, true);
             driver.release();
             ui().setSystemState(SYSTEM_STATE_TOUCH_DISABLED, false);
             driver.pressAt(driver.finger());
         }},
    };
    for (const Case& c : cases) {
        Slider* knob = loadKnob();
        // `heard` lasts across the cases, so it is emptied to keep an earlier stop from standing
        // in for this one.
        heard.clear();
        driver.press("knob");
        driver.moveBy(40, 0);
        ASSERT_EQ(ui().getCapturedWindow(), knob) << c.name;
        c.interrupt(*knob);
        // Ends the touch in both cases: the original one after the slider was disabled, the new
        // one after the lost touch-up.
        driver.release();
        driver.runFrame();
        EXPECT_EQ(ui().getCapturedWindow(), nullptr) << c.name;
        EXPECT_FALSE(knob->isDragging()) << c.name;
        EXPECT_EQ(heard.back(), "SLIDE_STOP") << c.name;
        screen().removeAllChildren();
    }
}

} // namespace
} // namespace qf
