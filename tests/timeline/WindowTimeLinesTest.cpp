/*
 * Tests timelines that work on windows, by calling begin(), update() and end() on them directly
 * with chosen time slices instead of through a root. The checks cover what a step leaves behind
 * when it runs to its finish, and what it leaves when end() cuts it short. Where the UI's own
 * frame matters too, runFrame() goes with the update.
 */
#include "gui/actions/Actions.h"
#include "gui/controls/ScrollAction.h"
#include "gui/core/Panel.h"
#include "tests/support/StubbedUi.h"
#include "timeline/ActionTimeLine.h"
#include "timeline/CascadingMenuATL.h"
#include "timeline/ScrollPosATL.h"
#include "timeline/ScrollXATL.h"
#include "timeline/ShowWndATL.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

// The base is built before the member and destroyed after it, so window lives wholly within the
// stubbed UI.
struct WindowTimeLines : testing::Test, StubbedUi {
    Panel window;
};

/// A window that shows a title it is given.
struct TitledPanel : Panel {
    struct Data {
        std::string title;
    };
    void setupUi(const Data& data) { title = data.title; }
    std::string title;
};

TEST_F(WindowTimeLines, AShownWindowStepLastsWhileItsWindowShowsAndTakesItAwayIfStopped) {
    TitledPanel box;
    using Step = ShowWndATL<TitledPanel, TitledPanel::Data>;
    Step shown("SHOW", &box, {.title = "Adversary"});
    shown.begin();
    // begin() passes the data on to setupUi() and shows the window as modal.
    EXPECT_EQ(box.title, "Adversary");
    EXPECT_TRUE(UiSystem::getInstance()->isModalWindowShowing(&box));
    shown.update(0.1f);
    EXPECT_FALSE(shown.isEnded());
    // Closed by its own buttons in the frame that showed it: the step ends at the next update.
    UiSystem::getInstance()->closeModalWindow(&box);
    shown.update(0.1f);
    EXPECT_TRUE(shown.isEnded());

    Step cut("SHOW", &box, {});
    cut.begin();
    ASSERT_TRUE(UiSystem::getInstance()->isModalWindowShowing(&box));
    cut.end();
    EXPECT_FALSE(UiSystem::getInstance()->isModalWindowShowing(&box));

    // Without a window there is nothing to wait for, and the step ends at its first update.
    Step empty("SHOW", nullptr, {});
    empty.begin();
    empty.update(0.1f);
    EXPECT_TRUE(empty.isEnded());
}

TEST_F(WindowTimeLines, AnActionStepRepeatsItsAction) {
    const auto step = actionStep("move", act::moveBy(&window, {10, 0, 0}, 1));
    step->setTotalLoop(2);
    step->begin();
    step->update(0.5f);
    EXPECT_EQ(window.getPosition().x, 5);
    // Four more seconds are more than the 1.5 still to go; the position stops at 20, two runs of
    // 10.
    for (int frame = 0; frame < 8; ++frame)
        step->update(0.5f);
    EXPECT_TRUE(step->isEnded());
    EXPECT_EQ(window.getPosition().x, 20);
}

TEST_F(WindowTimeLines, AnActionStepAbortsOnlyAnActionThatStillRuns) {
    // The delay lasts 1 second: after 0.5 it still runs and end() aborts it, after 2 it is over
    // and there is nothing to abort.
    for (const float seconds : {0.5f, 2.0f}) {
        ActionDelay delay(1);
        bool aborted = false;
        delay.registerEvent(ActionEvent::ACTION_ABORTED, &window, [&] { aborted = true; });
        const auto step = actionStep("wait", delay);
        step->begin();
        step->update(seconds);
        step->end();
        runFrame();
        EXPECT_EQ(aborted, seconds < 1);
    }
}

TEST_F(WindowTimeLines, AScrollEndsOnItsGoalOrItsAbortPosition) {
    const ScrollPosATL::Info info{.to = {100, 0, 0}, .abortPos = {-1, 0, 0}, .window = &window, .duration = 0.5f};
    ScrollPosATL whole(info, "whole");
    whole.begin();
    // The speed is 100 / 0.5 = 200 a second, so 40 for each update of 0.2. The third runs past the
    // goal to 120, and the fourth settles on 100.
    for (const float expected : {40, 80, 120, 100}) {
        whole.update(0.2f);
        EXPECT_FLOAT_EQ(window.getScrollPosition().x, expected);
    }
    ScrollPosATL cut(info, "cut");
    cut.begin();
    cut.end();
    EXPECT_EQ(window.getScrollPosition().x, -1);
}

TEST_F(WindowTimeLines, ACarouselStepEndsOnItsPageEvenIfItIsThereAlreadyButWaitsOnOneThatCannotTurn) {
    ScrollAction carousel;
    carousel.setPageSize(100, 100);
    for (const int fromPage : {1, 3}) {
        ScrollXATL step({.fromPage = fromPage, .toPage = 3, .duration = 0.5f, .scroll = &carousel}, "turn");
        step.begin();
        int frames = 0;
        for (; !step.isEnded() && frames < 20; ++frames) {
            runFrame(0.1f);
            step.update(0.1f);
        }
        EXPECT_TRUE(step.isEnded());
        // Turning from page 1 takes up the duration, more than five frames of 0.1; from page 3
        // there is no way to go, and the step must end sooner.
        EXPECT_EQ(frames > 5, fromPage == 1);
        EXPECT_EQ(carousel.getScrollPosition().x, 300);
    }

    // Nothing turns it, and so nothing tells the step that it stands still.
    carousel.setScrollState(SCROLL_STATE_HORIZONTAL, false);
    ScrollXATL stuck({.toPage = 1, .duration = 0.5f, .scroll = &carousel}, "turn");
    stuck.begin();
    for (int frames = 0; frames < 20; ++frames) {
        runFrame(0.1f);
        stuck.update(0.1f);
    }
    EXPECT_FALSE(stuck.isEnded());
    EXPECT_EQ(carousel.getScrollPosition().x, 300);
}

TEST_F(WindowTimeLines, AMenuFoldsOntoItsFirstItemAndOpensEvenIfCutShort) {
    Panel first, last;
    first.setSize(40, 40, 0);
    CascadingMenuATL::Info info{.items = {&first, &last},
                                .positions = {{5, 0, 0}, {5, 160, 0}},
                                .menu = &window,
                                .duration = 1,
                                .autoOffset = true};
    CascadingMenuATL closing(info, "closing");
    closing.begin();
    // The last item has 160 to go to the first and another 40, the first one's size, to fold away:
    // 200 in 1 second. Halfway it stands at 160 - 100 = 60, and the first item has not moved yet.
    closing.update(0.5f);
    EXPECT_EQ(first.getPosition(), (Vector3{5, 0, 0}));
    EXPECT_EQ(last.getPosition(), (Vector3{5, 60, 0}));
    closing.update(0.5f);
    EXPECT_EQ(first.getPosition().y, -40);
    EXPECT_FALSE(window.isVisible());

    info.open = true;
    CascadingMenuATL opening(info, "opening");
    opening.begin();
    // No update comes in between, so end() itself must put the items in their open places and show
    // the menu.
    opening.end();
    EXPECT_EQ(last.getPosition().y, 160);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace qf
