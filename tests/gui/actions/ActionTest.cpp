/*
 * Plays actions on a panel in steps of chosen length and checks where the panel ends up, what is
 * still running and which events were heard. Most tests go through the action manager by updating
 * the whole UI, while a few call an action's own update to leave the manager out. Events are
 * queued and heard in a later update than the one that raised them, so many step counts hold an
 * extra update for delivery. Action files come from an in-memory disk, and the last tests use them
 * to animate changes of screen.
 */
#include "base/math/UiMath.h"
#include "gui/actions/ActionAnimate.h"
#include "gui/actions/ActionBeizer.h"
#include "gui/actions/ActionLerp.h"
#include "gui/actions/Actions.h"
#include "gui/actions/AnimationDataMgr.h"
#include "gui/controls/Button.h"
#include "gui/core/Panel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/StubbedUi.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Actions : public testing::Test, public StubbedUi {
protected:
    ~Actions() override {
        // The decoder may still be reading a picture from the files below, which go before the UI does.
        Engine::getInstance()->images().waitUntilIdle();
        // Parsed documents survive even terminate(), as a test below shows. Several tests store a
        // different fade.act under the same path, so without this a later one could get the
        // document of an earlier one.
        files.freeXmlDocCache();
    }

    // Updates the whole UI system, so that actions advance and queued events are delivered in the
    // same call.
    void step(float dt, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            ui.systemUpdate(dt);
    }
    void listen(IAction& action, std::initializer_list<ActionEvent::Name> names) {
        for (const auto& name : names)
            action.registerEvent(name, window, [this](ActionEvent& event) { heard.emplace_back(event.getName()); });
    }
    ActionPtr note(const char* text) {
        return act::call(window, [this, text] { heard.emplace_back(text); });
    }
    float x() const { return window->getPosition().x; }

    // Plays at 60 frames a second, as the values expected below show: the key at frame 15 falls at
    // 0.25 s and the end, at frame 30, at 0.5 s. The offsets are relative, so x ends 100 further
    // on.
    std::unique_ptr<ActionAnimate> lunge() {
        disk.add("lunge.xml",
                 R"(<a><frame i="0"/><frame i="15" x="50" key="hit"/><frame i="30" x="100" sx="1" a="-1"/></a>)");
        return std::make_unique<ActionAnimate>(window,
                                               AnimationDataMgr::getInstance()->createAnimationData("lunge.xml"));
    }

    ActionMgr& actions = *ActionMgr::getInstance();
    ActionParser& files = *ActionParser::getInstance();
    MemoryFiles disk;
    // Owned by the screen; a test may destroy it early, after which this pointer must not be used.
    Panel* window = screen->createChild<Panel>();
    std::vector<std::string> heard;
};

TEST_F(Actions, EventsComeAFrameLateAndFindTheActionAlive) {
    ActionPtr action = act::moveBy(window, {10, 0, 0}, 0);
    // Watches the action without owning it, so it can tell when the manager has let go of it.
    const Handle alive(action.get());
    listen(*action, {ActionEvent::ACTION_STARTED, ActionEvent::ACTION_UPDATE, ActionEvent::ACTION_STOPPED});
    action->registerEvent(ActionEvent::ACTION_STOPPED, window, [&](ActionEvent& event) {
        EXPECT_TRUE(alive);
        EXPECT_EQ(event.getTargetWindow(), window);
    });
    const ActionId id = act::run(std::move(action));
    step(0.1f);
    EXPECT_THAT(heard, ElementsAre("ACTION_STARTED"));
    // The move of no duration is over within this step, so its id no longer counts as running. The
    // window still does, because the action is kept until its stop has been heard in the next
    // step.
    EXPECT_FALSE(actions.isActionRunning(id));
    EXPECT_TRUE(actions.isActionRunningByWindow(window));
    step(0.1f);
    EXPECT_THAT(heard, ElementsAre("ACTION_STARTED", "ACTION_STOPPED", "ACTION_UPDATE"));
    EXPECT_FALSE(alive);
}

TEST_F(Actions, AStopHeardAfterAnotherRunUnderItsIdIsNotTheLatest) {
    const ActionId id = ActionMgr::genId();
    // The name is captured by value because the listener outlives this call.
    const auto hearStop = [&](IAction& action, const char* name) {
        action.registerEvent(ActionEvent::ACTION_STOPPED, window, [&, name](const ActionEvent& event) {
            heard.emplace_back(std::string(name) + (actions.isLatest(event) ? " latest" : " stale"));
        });
    };
    ActionPtr first = act::delay(0);
    hearStop(*first, "first");
    act::run(std::move(first), id);
    step(0.1f);
    ActionPtr second = act::delay(0);
    hearStop(*second, "second");
    // The stop of the first action is still queued here. By the time it is heard, the id belongs
    // to the second run, which makes it stale.
    act::run(std::move(second), id);
    step(0.1f, 2);
    EXPECT_THAT(heard, ElementsAre("first stale", "second latest"));

    // A value of a lerp is told apart the same way.
    heard.clear();
    const auto lerp = [&](const char* name) {
        return std::make_unique<ActionLerp>(
            window,
            [&, name](const ActionLerpEvent& event) {
                heard.emplace_back(std::string(name) + (actions.isLatest(event) ? " latest" : " stale"));
            },
            0.f, 1.f, 1.f);
    };
    act::run(lerp("count"), id);
    step(0.1f);
    actions.removeActionById(id);
    act::run(lerp("recount"), id);
    step(0.1f);
    // Removing the action does not make its queued value stale; only a newer run under the id
    // does. That is why the last value is heard as the latest although nothing runs any more.
    actions.removeActionById(id);
    step(0.1f);
    EXPECT_THAT(heard, ElementsAre("count stale", "recount latest"));
}

TEST_F(Actions, AnIdStopsAllItsActionsAndCanBeReusedAtOnce) {
    const ActionId id = act::run(act::moveBy(window, {100, 0, 0}, 1));
    act::run(act::alphaTo(window, 1, 0, 1), id);
    step(0.25f);
    EXPECT_TRUE(actions.removeActionById(id));
    EXPECT_FALSE(actions.isActionRunning(id));
    act::run(act::delay(1), id);
    // Run with neither an id nor a window. The four queries below must not take kNoAction or null
    // for a match with it.
    actions.runAction(act::delay(1));
    EXPECT_FALSE(actions.removeActionById(kNoAction));
    EXPECT_FALSE(actions.isActionRunning(kNoAction));
    EXPECT_FALSE(actions.removeActionByWindow(nullptr));
    EXPECT_FALSE(actions.isActionRunningByWindow(nullptr));
    EXPECT_TRUE(actions.isActionRunning(id));
    step(0.25f);
    // One step of 0.25 s moved the window by 25 and faded it to 0.75. The second step changed
    // neither, so both actions under the id were stopped.
    EXPECT_EQ(x(), 25);
    EXPECT_EQ(window->getAlpha(), 0.75f);
}

TEST_F(Actions, ABorrowedActionPlaysFromItsStartWhateverItsState) {
    ActionPtr owned = act::moveBy(window, {100, 0, 0}, 1);
    IAction& move = *owned;
    // The manager gets a reference, so the test keeps ownership and can play the same object
    // again.
    actions.playFromStart(move);
    step(0.5f);
    actions.playFromStart(move);
    step(0.5f);
    EXPECT_EQ(x(), 100) << "begun again half way, it moves on from there";
    // Removed and played again in one frame, as a window's effects that are stopped before one of them starts.
    actions.removeAction(&move);
    actions.playFromStart(move);
    step(0.5f);
    EXPECT_EQ(x(), 150);
    // The first step covers the remaining 50 and the second lets the manager drop the finished
    // action, so that the window no longer counts as running one.
    step(1, 2);
    EXPECT_EQ(x(), 200);
    EXPECT_FALSE(actions.isActionRunningByWindow(window));
}

TEST_F(Actions, OneRunByAnotherAdvancesInTheSameScaledFrame) {
    act::run(std::make_unique<ActionHangOn>(window, [this] { return act::run(act::moveBy(window, {100, 0, 0}, 1)); }));
    actions.m_fTimeScale = 2;
    step(0.25f);
    // The scale belongs to a singleton, so it is put back before anything is checked.
    actions.m_fTimeScale = 1;
    // A quarter of a second at double speed is half of the move. It would be 0 if the inner action
    // waited for the next frame, and 25 if it missed the scale.
    EXPECT_EQ(x(), 50);
}

TEST_F(Actions, WhatTheyReferToMayBeDestroyed) {
    auto borrowed = act::delay(9);
    EXPECT_TRUE(actions.runAction(*borrowed));
    // Refused, because this action is already running.
    EXPECT_FALSE(actions.runAction(*borrowed));
    const ActionId id = act::run(act::combine(
        act::scaleTo(window, 1, 2, 1),
        std::make_unique<ActionLerp>(
            window, [] { FAIL(); }, 0.f, 1.f, 1.f),
        std::make_unique<ActionHangOn>(window, &IWindow::isGrayed),
        act::sequence(*borrowed, act::show(window), std::make_unique<ActionCenterWindow>(window, screen.get()))));
    step(0.25f);
    // The first step has queued a value of the lerp, which would be heard in the next one. With
    // its window gone it must not be delivered, or the callback fails the test.
    screen->removeChild(window);
    borrowed.reset();
    step(0.25f, 2);
    // Without a window the timed actions still play out their second: 0.75 s have passed here and
    // the next step completes it. The wait and the sequence that lost its child must not hold the
    // whole back beyond that.
    EXPECT_TRUE(actions.isActionRunning(id));
    step(0.25f);
    EXPECT_FALSE(actions.isActionRunning(id));
}

TEST_F(Actions, ASequenceLosesNoTimeBetweenItsChildren) {
    auto sequence =
        act::sequence(act::moveBy(window, {10, 0, 0}, 0.5f), nullptr, note("between"), act::alphaTo(window, 0, 1, 1));
    actions.runAction(*sequence);
    step(0.3f, 3);
    EXPECT_EQ(x(), 10);
    EXPECT_THAT(heard, IsEmpty());
    step(0.3f);
    EXPECT_THAT(heard, ElementsAre("between"));
    // Four steps make 1.2 s. Less the 0.5 s of the move, 0.7 s are left for the fade, although the
    // move ended in the middle of the second step and the note was heard only in the fourth.
    EXPECT_FLOAT_EQ(window->getAlpha(), 0.7f);
    step(0.5f);
    EXPECT_FALSE(sequence->isRunning());
    // The children take 1.5 s of the 1.7 s played, and the rest is offered to whatever comes next.
    EXPECT_NEAR(sequence->getLeftOverTime(), 0.2f, 1e-5);
}

TEST_F(Actions, ALoopRepeatsItsChildFromWhereTheWindowIs) {
    for (const auto& [repeat, distance] : {std::pair{0, 0}, {3, 30}, {ActionLoop::kForever, 100}}) {
        window->setPosition({});
        const ActionId id = act::run(act::loop(act::moveBy(window, {10, 0, 0}, 1), repeat));
        step(1, 10);
        EXPECT_EQ(x(), distance);
        // Ten steps see the finite loops out, so there is nothing left to remove; only the endless
        // one, whose count is negative, is still there.
        EXPECT_EQ(actions.removeActionById(id), repeat < 0);
    }
}

TEST_F(Actions, ARestartedCombinePlaysEachChildOnce) {
    auto both = act::combine(act::moveBy(window, {10, 0, 0}, 1), act::delay(5));
    both->start();
    both->systemUpdate(0.5f);
    both->restart();
    for (int frame = 0; frame < 4; ++frame)
        both->systemUpdate(1);
    // The first half step moves by 5 and the restarted move adds its full 10. The long delay keeps
    // the combine running through all four steps, so a child played twice would show as 25.
    EXPECT_EQ(x(), 15);
}

// Steady means that nothing which runs will end by the passing of time alone. An endless loop and
// a wait for a condition both qualify, and so does an empty manager, while one timed action
// anywhere in a tree is enough to deny it.
TEST_F(Actions, TheManagerIsSteadyOnceAllThatRunsRepeatsForeverOrWaits) {
    bool released = false;
    auto glow = act::loop(act::moveBy(window, {1, 0, 0}, 1));
    // A fade, then a glow; beside them a wait for a tap, then a last move.
    act::run(act::combine(act::sequence(act::alphaTo(window, 1, 0, 1), std::move(glow)),
                          act::sequence(std::make_unique<ActionHangOn>(window, [&] { return released; }),
                                        act::moveBy(window, {0, 5, 0}, 1))));
    step(0.5f);
    EXPECT_FALSE(actions.isSteady()) << "the fade ends by itself";
    step(1);
    EXPECT_TRUE(actions.isSteady()) << "a glow and a wait";
    released = true;
    step(0.5f);
    EXPECT_FALSE(actions.isSteady()) << "the last move ends by itself";
    step(1, 2);
    EXPECT_TRUE(actions.isSteady()) << "the glow alone";
    actions.removeAllActions();
    EXPECT_TRUE(actions.isSteady());
}

TEST_F(Actions, ALerpReportsEveryValueAndACurveBends) {
    std::vector<float> values;
    act::run(std::make_unique<ActionLerp>(
        window, [&](ActionLerpEvent& event) { values.push_back(event.value); }, 0.f, 100.f, 1.f));
    act::run(std::make_unique<ActionBeizer>(window, std::vector<Vector3>{{0, 0, 0}, {50, 100, 0}, {100, 0, 0}}, 1.f));
    step(0.25f, 2);
    // Half way along the quadratic curve the middle point weighs a half and each end a quarter: x
    // is 25 + 25 and y is 50.
    EXPECT_EQ(window->getPosition(), (Vector3{50, 50, 0}));
    step(0.25f, 4);
    EXPECT_EQ(window->getPosition(), (Vector3{100, 0, 0}));
    // Six steps were made, two more than the lerp needs. They deliver the last value, and no value
    // follows once the end is reached.
    EXPECT_THAT(values, ElementsAre(25, 50, 75, 100));
}

TEST_F(Actions, ATweenEndsOnItsEndValueAndHandsOnWhatItsLastStepLeft) {
    // An instant move still waits for a step, and keeps of it all but the least duration.
    ActionMoveTo move(window, {}, {30, 40, 0}, 0);
    // These actions are driven by hand, without the manager, so each needs its own start() and its
    // state can be read straight after the update.
    move.start();
    move.systemUpdate(0.1f);
    EXPECT_EQ(window->getPosition(), (Vector3{30, 40, 0}));
    EXPECT_FALSE(move.isRunning());
    EXPECT_FLOAT_EQ(move.getLeftOverTime(), 0.1f - UiMath::TOL);

    ActionAlphaTo fade(window, 1, 0.25f, 0);
    fade.start();
    fade.systemUpdate(0.01f);
    EXPECT_FLOAT_EQ(window->getColorScale().w, 0.25f);
    EXPECT_FALSE(fade.isRunning());

    // Growing adds to the scale that the window has when it starts.
    ActionScaleBy grow(window, {1, 1, 1}, 0.5f);
    grow.start();
    grow.systemUpdate(2);
    // The default scale of 1 grows by 1. The step of 2 s exceeds the duration by 1.5 s, which is
    // left over.
    EXPECT_EQ(window->getScale(), (Vector3{2, 2, 2}));
    EXPECT_FLOAT_EQ(grow.getLeftOverTime(), 1.5f);

    // A curve that overshoots carries the window past its end on the way.
    ActionMoveTo overshoot(window, {}, {100, 0, 0}, 1);
    overshoot.setTween(TWEEN_TYPE::Back, EASE_TYPE::Out);
    overshoot.start();
    overshoot.systemUpdate(0.5f);
    EXPECT_GT(x(), 100);
}

TEST_F(Actions, KeyFramesAddToTheWindowAndAnnounceTheirKeysOnceAPass) {
    window->setPosition({7, 0, 0});
    auto animation = lunge();
    listen(*animation, {ActionEvent::ACTION_KEY, ActionEvent::ACTION_STOPPED});
    animation->m_nLoop = 2;
    // Keeps the animation's alpha of -1 off the window, so that the alpha checked below is still
    // 1.
    animation->setAnimateState(ActionAnimate::COLOR_OFF, true);
    actions.runAction(*animation);
    step(0.125f);
    // An eighth of a second is a quarter of a pass, which adds 25 to the 7 where the window stood.
    EXPECT_NEAR(x(), 32, 0.01);
    window->setPosition({x() + 1000, 0, 0});
    step(0.125f, 10);
    EXPECT_THAT(heard, ElementsAre("ACTION_KEY", "ACTION_KEY", "ACTION_STOPPED"));
    // The outside move of 1000 is kept and the animation's 100 is added once, not once per pass: 7
    // + 1000 + 100.
    EXPECT_NEAR(x(), 1107, 0.01);
    EXPECT_NEAR(window->getScale().x, 2, 0.01);
    EXPECT_EQ(window->getAlpha(), 1);

    animation->start();
    // Starting again first takes back what the last run added, both the 100 in x and the scale.
    EXPECT_NEAR(x(), 1007, 0.01);
    EXPECT_EQ(window->getScale().x, 1);
}

TEST_F(Actions, AFollowUpRunsOnceAtItsKeyOrElseAtTheEnd) {
    auto animation = lunge();
    const ActionId id =
        act::run(act::combine(*animation, std::make_unique<ActionByKey>(animation.get(), "none", note("end")),
                              std::make_unique<ActionByKey>(animation.get(), "hit", note("hit"))));
    // Eight steps make 0.48 s, past the key at 0.25 s but short of the end at 0.5 s.
    step(0.06f, 8);
    EXPECT_THAT(heard, ElementsAre("hit"));
    step(0.06f, 4);
    EXPECT_THAT(heard, ElementsAre("hit", "end"));
    EXPECT_FALSE(actions.isActionRunning(id));
}

// A tree played again from its start while the key of its last run is still on its way: that key is heard after the
// new run began, and is told apart as the old run's, by its listeners and by a follow-up that waits for it.
TEST_F(Actions, AKeyHeardAfterItsTreeWasPlayedAgainIsTheOldRunsKey) {
    auto animation = lunge();
    animation->registerEvent(ActionEvent::ACTION_KEY, window, [this](const ActionEvent& event) {
        heard.emplace_back(actions.isLatest(event) ? "key latest" : "key stale");
    });
    // Both runs go under this one id. The tree borrows the animation and is declared after it, so
    // it is destroyed first.
    ActionCombine tree(nullptr, ActionMgr::genId());
    tree.addAction(*animation);
    tree.addAction(std::make_unique<ActionByKey>(animation.get(), "hit", note("follow-up")));
    actions.playFromStart(tree);
    // The fifth step reaches 0.3 s and so passes the key at 0.25 s, which is queued for the sixth.
    step(0.06f, 5);
    EXPECT_THAT(heard, IsEmpty()) << "the key is raised, not yet heard";
    actions.playFromStart(tree);
    step(0.06f);
    EXPECT_THAT(heard, ElementsAre("key stale"));
    step(0.06f, 6);
    // The follow-up comes after the key of the new run; had it answered the stale one, it would
    // stand before "key latest".
    EXPECT_THAT(heard, ElementsAre("key stale", "key latest", "follow-up"));
}

TEST_F(Actions, AFileIsReadOnceAndWhatCannotBeBuiltIsLeftOut) {
    disk.add("actions/fx/dim.xml", R"(<a loop="-2"><frame i="6" r="-0.5"/></a>)");
    disk.add("actions/fx/all.act", R"(<ActionCombine id="7">
        <ActionMoveTo start_x="10" end_x="110" duration="2" tween_type="1" ease_type="1"/>
        <Unknown/> <ActionLoop/> <ActionAnimate/>
        <ActionAnimate anim_data="dim.xml"/>
        <ActionLoop repeat="2"><ActionDelay duration="9"/><ActionMoveBy offset_y="5"/></ActionLoop>
        <ActionSequeue><ActionScaleBy scale_x="2"/></ActionSequeue>
        <ActionRotateTo end_z="3" duration="2"/> <ActionAlphaTo to="0.25"/>
    </ActionCombine>)");
    const ExpectedError unknown("can not find parser for class Unknown");
    // The window has no action id yet, so there is nothing to run.
    EXPECT_EQ(actions.runWindowAction(window), kNoAction);
    window->setActionId("fx/all");
    EXPECT_EQ(actions.runWindowAction(window, 42), 42u);
    step(1);
    // At half its time the eased move has covered three quarters of its way: 10 + 0.75 × 100. The
    // y stays 0 because the loop is held by its delay of 9 s and does not play the move beside it.
    EXPECT_EQ(window->getPosition(), (Vector3{85, 0, 0}));
    EXPECT_EQ(window->getScale(), (Vector3{3, 2, 2}));
    EXPECT_EQ(window->getRotation().z, 1.5f);
    // The red comes from dim.xml, found in the folder of the action file, whose -0.5 is added to
    // 1. The fade gives no duration and is at its end value after one step.
    EXPECT_EQ(window->getColorScale(), (Vector4{0.5f, 1, 1, 0.25f}));
    // The id 7 written in the file is not used: the run above took the 42 it was given, and a
    // build without one gets a generated id.
    EXPECT_GT(files.loadFromWindow(window)->getId(), 10000u);
    EXPECT_EQ(disk.readCount("actions/fx/all.act"), 1);
    EXPECT_EQ(disk.readCount("actions/fx/dim.xml"), 1);
}

// A failure is not remembered, whether the file is missing or does not parse, so each load reads
// again and succeeds once the content is good.
TEST_F(Actions, ABadFileIsTriedAgain) {
    const ExpectedError failed("cache anim file failed actions/bad.act");
    const ExpectedError missing("loadXmlFile: load file failed");
    const ExpectedError broken("parseXml failed");
    EXPECT_FALSE(act::load(window, "bad"));
    disk.add("actions/bad.act", "<ActionDelay");
    EXPECT_FALSE(act::load(window, "bad"));
    disk.add("actions/bad.act", "<ActionDelay/>");
    EXPECT_TRUE(act::load(window, "bad"));
}

TEST_F(Actions, AFileIsReadOnceEvenAcrossANewStart) {
    disk.add("actions/fx/once.act", "<ActionDelay/>");
    EXPECT_TRUE(act::load(window, "fx/once"));
    // The new start keeps the parsed documents, which is why the second load does not touch the
    // disk.
    files.terminate();
    ASSERT_TRUE(files.initialize("actions"));
    EXPECT_TRUE(act::load(window, "fx/once"));
    EXPECT_EQ(disk.readCount("actions/fx/once.act"), 1);
}

// A file that reads well but holds no action builds nothing, quietly, and is not read again.
TEST_F(Actions, AFileWithoutAnActionIsKeptAndBuildsNothing) {
    disk.add("actions/fx/none.act", "<?xml version=\"1.0\"?><!-- nothing yet -->");
    EXPECT_FALSE(act::load(window, "fx/none"));
    EXPECT_FALSE(act::load(window, "fx/none"));
    EXPECT_THAT(LogGuard::lines(), IsEmpty());
    EXPECT_EQ(disk.readCount("actions/fx/none.act"), 1);
}

TEST_F(Actions, AChangeOfScreensLastsAsLongAsItsAction) {
    disk.add("actions/fade.act", R"(<ActionAlphaTo to="1" duration="1"/>)");
    Screen next;
    next.registerEvent(WindowEvent::POST_ENTER_SCREEN, window, [this] { heard.emplace_back("entered"); });
    ui.setCurrentScreen(&next, "fade");
    step(0.25f, 3);
    EXPECT_TRUE(ui.isScreenChanging());
    // The file gives no start value, and three quarters of a second bring the alpha to 0.75, so
    // the entry begins at 0.
    EXPECT_EQ(next.getAlpha(), 0.75f);
    EXPECT_THAT(heard, IsEmpty());
    // The first of these steps ends the fade; the others deliver the event that tells of it.
    step(0.25f, 3);
    EXPECT_FALSE(ui.isScreenChanging());
    EXPECT_THAT(heard, ElementsAre("entered"));
}

TEST_F(Actions, AChangeOfScreensEndsInTheFirstUpdateInWhichNoActionRuns) {
    // The end of the entry is heard an update or two later; the screen takes touches before that.
    disk.add("actions/fade.act", R"(<ActionAlphaTo to="1" duration="0.2"/>)");
    Screen next;
    auto* button = next.createChild<Button>();
    button->setSize({100, 100, 0});
    next.registerEvent(WindowEvent::POST_ENTER_SCREEN, window, [this] { heard.emplace_back("entered"); });
    ui.setCurrentScreen(&next, "fade");
    constexpr float kFrame = 1.0f / 60;
    constexpr int kMostFrames = 60;
    int frame = 0;
    // The fade takes about twelve of these updates. The limit of 60 makes the test fail rather
    // than hang if the animation never ends.
    for (; frame < kMostFrames && next.isAnimate(); ++frame) {
        EXPECT_TRUE(ui.isScreenChanging()) << "update " << frame;
        EXPECT_EQ(ui.findTouchTarget({5, 5, 0}), nullptr) << "update " << frame;
        step(kFrame);
    }
    ASSERT_LT(frame, kMostFrames);
    EXPECT_FALSE(ui.isScreenChanging());
    // Touches arrive as soon as the animation is over, while the event for the end of the entry is
    // still to be heard.
    EXPECT_EQ(ui.findTouchTarget({5, 5, 0}), button);
    EXPECT_THAT(heard, IsEmpty());
    step(kFrame, 2);
    EXPECT_THAT(heard, ElementsAre("entered"));
}

TEST_F(Actions, AScreenLeftBeforeTheEndOfItsEntryIsHeardHearsBothEndsInTurn) {
    disk.add("actions/fade.act", R"(<ActionAlphaTo to="1" duration="1"/>)");
    Screen first;
    Screen second;
    for (const auto& name : {WindowEvent::PRE_ENTER_SCREEN, WindowEvent::POST_ENTER_SCREEN,
                             WindowEvent::PRE_EXIT_SCREEN, WindowEvent::POST_EXIT_SCREEN})
        first.registerEvent(name, window, [this](const WindowEvent& event) { heard.emplace_back(event.getName()); });
    ui.setCurrentScreen(&first, "fade");
    // The entry plays out in the second frame; its end would be heard in the third.
    step(0.6f, 2);
    ASSERT_FALSE(first.isAnimate());
    // The end of the entry is still queued here, and it must be heard before the exit is
    // announced. The empty name lets the second screen enter without an action, while the first
    // leaves with the fade.
    ui.setCurrentScreen(&second, "", "fade");
    step(0.25f, 2);
    EXPECT_THAT(heard, ElementsAre("PRE_ENTER_SCREEN", "POST_ENTER_SCREEN", "PRE_EXIT_SCREEN"));
    EXPECT_TRUE(first.isAnimate());
    // The exit has played 0.5 s of its 1 s. The first step completes it and the second delivers
    // its end.
    step(0.5f, 2);
    EXPECT_THAT(heard, ElementsAre("PRE_ENTER_SCREEN", "POST_ENTER_SCREEN", "PRE_EXIT_SCREEN", "POST_EXIT_SCREEN"));
    EXPECT_FALSE(ui.isScreenChanging());
}

TEST_F(Actions, AScreenEnteredAgainWhileItStillLeavesHasLeftFirst) {
    disk.add("actions/fade.act", R"(<ActionAlphaTo to="1" duration="1"/>)");
    Screen first;
    Screen second;
    for (const auto& name : {WindowEvent::PRE_ENTER_SCREEN, WindowEvent::POST_EXIT_SCREEN})
        first.registerEvent(name, window, [this](const WindowEvent& event) { heard.emplace_back(event.getName()); });
    ui.setCurrentScreen(&first);
    ui.setCurrentScreen(&second, "fade", "fade");
    step(0.25f, 3);
    // The exit of this screen is only at 0.75 s. It is brought to its end first, so a listener
    // hears the screen leave before it hears it enter again, and the two calls stay paired.
    ui.setCurrentScreen(&first, "fade", "fade");
    step(0.5f, 4);
    EXPECT_THAT(heard, ElementsAre("PRE_ENTER_SCREEN", "POST_EXIT_SCREEN", "PRE_ENTER_SCREEN"));
    EXPECT_FALSE(ui.isScreenChanging());
}

} // namespace
} // namespace qf
