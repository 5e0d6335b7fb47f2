/*
 * Drives the root timeline, or a flow held by the test itself, in fixed time steps and compares a
 * text log of events with the expected one. The fixture is the dispatcher that the steps report
 * to: record() appends to one shared string and take() empties it, so an expectation covers what
 * was logged since the last take(). The last test throws random calls at random steps instead.
 */
#include "tests/support/Matchers.h"
#include "timeline/ProxyTimeLine.h"
#include "timeline/RootTimeLine.h"

#include <random>

namespace qf {
namespace {

using E = TimeLineEvent;
using Trace = std::vector<std::string>;
// A quarter is exact in binary, so sums of frames hit delays such as 0.5 and 1 without rounding.
constexpr float kFrame = 0.25f;

struct TimeLines : testing::Test, IEventDispatcher {
    // As at the game's start: a test before may have left the root ended, by a step that ends its parent.
    TimeLines() {
        root.reset();
        root.begin();
    }
    ~TimeLines() override {
        // With the children gone only the root may be alive; a step that leaked from a test raises
        // the count.
        root.removeAllSubTimeLines();
        EXPECT_EQ(TimeLine::getTotalTimeLines(), 1);
    }

    /// A step that works for some seconds and traces the given phases as "name:PHASE".
    std::unique_ptr<ProxyTimeLine> step(std::string name, float seconds = 0,
                                        std::initializer_list<E::Name> phases = {E::TIME_LINE_START}) {
        // The callback does nothing, so the time limit alone sets how long the step lasts; with 0
        // it starts in one frame and ends in the next.
        auto made = proxyStep(std::move(name), this, [] {}, {.timeLimit = seconds});
        for (const E::Name& phase : phases)
            made->registerEvent(phase, this, &TimeLines::record);
        return made;
    }

    std::unique_ptr<ProxyTimeLine> tracedStep(std::string name, float seconds = 0) {
        return step(std::move(name), seconds,
                    {E::TIME_LINE_BEGIN, E::TIME_LINE_START, E::TIME_LINE_INTERNAL_STOP, E::TIME_LINE_INTERNAL_ABORT,
                     E::TIME_LINE_STOP, E::TIME_LINE_ABORT, E::TIME_LINE_SKIP_START, E::TIME_LINE_SKIP_BEGIN,
                     E::TIME_LINE_REPEATE, E::TIME_LINE_END});
    }

    void record(const E& event) {
        trace += trace.empty() ? "" : " ";
        trace += event.getSender<TimeLine>()->getName() + ':';
        // std::size counts the closing zero of the literal, hence the minus one: "TIME_LINE_BEGIN"
        // is logged as "BEGIN".
        trace += event.getName().substr(std::size("TIME_LINE_") - 1);
    }

    std::string take() { return std::exchange(trace, {}); }

    /// What happened in each of the next frames.
    Trace frames(int count) {
        Trace result;
        while (count-- > 0) {
            root.update(kFrame);
            result.push_back(take());
        }
        return result;
    }

    RootTimeLine& root = *RootTimeLine::getInstance();
    std::string trace;
};

TEST_F(TimeLines, AChainRunsInOrderWithItsDelaysAndIsDeleted) {
    root.then(tracedStep("a"));
    root.then(step("b", 0.5f));
    root.then(step("c"), {.delay = 0.5f});
    // b starts in frame 2, in which a ends, and lasts two frames of 0.25, to frame 4; c waits two
    // more and starts in frame 6.
    EXPECT_EQ(frames(7), (Trace{"a:BEGIN a:START", "a:INTERNAL_STOP a:STOP a:END b:START", "", "", "", "c:START", ""}));
    EXPECT_EQ(root.numSubTimeLines(), 0u);
    EXPECT_TRUE(root.isRunning());
    EXPECT_EQ(root.getElapsedTime(), 0);
}

TEST_F(TimeLines, AStepThatEndsItsParentCutsItsSiblingsShort) {
    auto* parent = root.addSubTimeLine(tracedStep("p", ProxyTimeLine::kUntilEnded));
    auto* ender = parent->addSubTimeLine(step("ender"), {.endsParent = true});
    parent->addSubTimeLine(tracedStep("running", 9));
    parent->addSubTimeLine(tracedStep("pending"), {.after = ender});
    frames(2);
    // The sibling that had begun is aborted and ended, the one still waiting gets just SKIP_BEGIN.
    // The parent closes last, with STOP and not ABORT.
    EXPECT_EQ(frames(1)[0], "running:INTERNAL_ABORT running:ABORT running:END pending:SKIP_BEGIN "
                            "p:INTERNAL_ABORT p:STOP p:END");
}

TEST_F(TimeLines, ALoopReplaysTheChildrenThatItKeepsAlsoSkippedOnes) {
    auto* loop = root.addSubTimeLine(step("loop", 0, {E::TIME_LINE_BEGIN, E::TIME_LINE_REPEATE, E::TIME_LINE_END}));
    // The loop has to keep its ended children, or the second pass would have nothing to replay.
    loop->setFlag(TimeLine::TIME_LINE_FLAG_REMOVE_ENDED, false);
    loop->setTotalLoop(2);
    loop->then(step("a"));
    loop->then(step("b"));
    // Being skippable, it does not hold the loop open for its 9 seconds: the pass closes once b is
    // done.
    loop->then(step("late", 0, {E::TIME_LINE_SKIP_BEGIN}), {.delay = 9, .skippable = true});
    EXPECT_EQ(frames(7), (Trace{"loop:BEGIN", "a:START", "b:START", "late:SKIP_BEGIN loop:REPEATE", "a:START",
                                "b:START", "late:SKIP_BEGIN loop:END"}));
}

TEST_F(TimeLines, ScaleAndPauseReachTheWholeSubtree) {
    auto* parent = root.addSubTimeLine(step("p"));
    parent->setTimeScale(2);
    parent->addSubTimeLine(step("a", 0.5f, {E::TIME_LINE_START, E::TIME_LINE_END}), {.delay = 1});
    // At scale 2 a frame is worth 0.5 seconds inside p. Frame 2 spends half of the delay of 1, the
    // pause spends nothing, and the first frame after it starts a, whose 0.5 seconds are over one
    // frame later.
    EXPECT_EQ(frames(2), (Trace{"p:START", ""}));
    EXPECT_TRUE(parent->pause());
    EXPECT_FALSE(parent->pause());
    EXPECT_EQ(frames(3), Trace(3));
    parent->resume();
    EXPECT_EQ(frames(2), (Trace{"a:START", "a:END"}));
}

TEST_F(TimeLines, FollowersOfARemovedOrSkippedStepStillRun) {
    auto* removed = root.addSubTimeLine(tracedStep("removed"), {.delay = 9});
    root.then(step("x"), {.delay = 0.5f});
    auto* skipped = root.addSubTimeLine(tracedStep("skipped"), {.delay = 9});
    root.then(step("y"));
    frames(4);
    const int32_t uid = removed->getUid();
    EXPECT_TRUE(root.removeSubTimeLineByUId(uid));
    EXPECT_FALSE(root.removeSubTimeLineByUId(uid));
    skipped->end();
    // Neither step had begun, so both report SKIP_BEGIN, and their followers need not wait out the
    // 9 seconds.
    EXPECT_EQ(frames(2), (Trace{"removed:SKIP_BEGIN skipped:SKIP_BEGIN", "x:START y:START"}));

    TimeLine stranger;
    // stranger is no child of root, so nothing can be scheduled after it and the step is refused.
    EXPECT_EQ(root.addSubTimeLine(step("z"), {.after = &stranger}), nullptr);
}

TEST_F(TimeLines, InsertionChangesTheChain) {
    auto* loop = root.addSubTimeLine(step("loop", 0, {}));
    loop->setFlag(TimeLine::TIME_LINE_FLAG_REMOVE_ENDED, false);
    loop->setTotalLoop(2);
    auto* a = loop->then(step("a"));
    loop->then(step("b"));
    loop->insertSubTimeLine(TimeLine::Insert::After, step("after"), {.after = a});
    auto* before = loop->insertSubTimeLine(TimeLine::Insert::Before, step("before"), {.after = a});
    EXPECT_EQ(frames(2), (Trace{"", "before:START"}));
    // before has already started, so nothing can be put in front of it any more.
    EXPECT_EQ(loop->insertSubTimeLine(TimeLine::Insert::Before, step("late"), {.after = before}), nullptr);
    // In the first pass b and after both follow a and start together. In the second, after stands
    // between a and b, so b waits for it.
    EXPECT_EQ(frames(7),
              (Trace{"a:START", "b:START after:START", "", "before:START", "a:START", "after:START", "b:START"}));
}

TEST_F(TimeLines, AResetRunsTheScheduleAgainSilently) {
    auto flow = tracedStep("flow");
    flow->stop();
    EXPECT_EQ(take(), "flow:SKIP_START");

    flow = step("flow", 0, {E::TIME_LINE_END});
    flow->setFlag(TimeLine::TIME_LINE_FLAG_REMOVE_ENDED, false);
    flow->then(step("a"), {.delay = 2});
    flow->then(step("b"));
    for (int run = 0; run < 2; ++run) {
        flow->begin();
        flow->update(1);
        EXPECT_EQ(take(), "");
        // The delay of 2 is over in the second update, so these three bring a, then b, then the
        // end.
        for (int second = 0; second < 3; ++second)
            flow->update(1);
        flow->reset();
        // Read after reset(), so an event raised by the reset itself would show up here.
        EXPECT_EQ(take(), "a:START b:START flow:END");
    }
}

TEST_F(TimeLines, AResetReplaysTheScheduleOfTheStepsLeftAsTheyWereAdded) {
    // The follower of a removed step takes its place, also in the next run.
    auto flow = step("flow", 0, {E::TIME_LINE_END});
    flow->setFlag(TimeLine::TIME_LINE_FLAG_REMOVE_ENDED, false);
    auto* removed = flow->then(step("removed", 9, {}));
    flow->then(step("follower"));
    flow->begin();
    flow->update(1);
    EXPECT_TRUE(flow->removeSubTimeLine(removed));
    for (int run = 0; run < 2; ++run) {
        for (int second = 0; second < 3; ++second)
            flow->update(1);
        EXPECT_EQ(take(), "follower:START flow:END");
        flow->reset();
        flow->begin();
    }

    // A step put before another leads it in this run; the next run goes back to the schedule as it was added.
    flow = step("flow", 0, {E::TIME_LINE_END});
    flow->setFlag(TimeLine::TIME_LINE_FLAG_REMOVE_ENDED, false);
    auto* led = flow->then(step("led", 1));
    flow->insertSubTimeLine(TimeLine::Insert::Before, step("before", 1), {.after = led});
    Trace runs;
    for (int run = 0; run < 2; ++run) {
        flow->begin();
        for (int second = 0; second < 3; ++second) {
            flow->update(1);
            runs.push_back(take());
        }
        flow->reset();
    }
    // In the first run the two go one after the other, a second each, and the end comes in the
    // third update. In the second they start together, so it comes one update earlier.
    EXPECT_EQ(runs, (Trace{"before:START", "led:START", "flow:END", "led:START before:START", "flow:END", ""}));
}

TEST_F(TimeLines, ARestartFromDeepInsideAnUpdateStartsNothingOld) {
    auto* flow = root.addSubTimeLine(step("flow", 0, {E::TIME_LINE_ABORT}));
    auto* inner = flow->then(step("inner", 0, {}));
    inner->then(proxyStep("restart", this, [&] {
        // Runs in the midst of the updates of root, flow and inner, and takes these very steps
        // away; old, next in line, must not start afterwards.
        root.removeAllSubTimeLines();
        root.addSubTimeLine(step("fresh"));
    }));
    inner->addSubTimeLine(tracedStep("old"));
    root.addSubTimeLine(step("other", 9, {E::TIME_LINE_ABORT}));
    EXPECT_EQ(frames(3), (Trace{"", "", "other:ABORT old:SKIP_BEGIN flow:ABORT fresh:START"}));
}

TEST_F(TimeLines, AHookThatEndsItsOwnTimeLineIsServedOnce) {
    auto* a = root.addSubTimeLine(tracedStep("a"));
    // end() comes from inside the hook of the internal stop, so the step finishes there with ABORT
    // and END; the interrupted stop then logs INTERNAL_STOP, but no second end.
    a->setOnInternalStop([a] { a->end(); });
    a->setOnAbort([a] { a->end(); });
    auto* b = root.then(tracedStep("b"));
    b->setOnStop([b] { b->end(); });
    EXPECT_EQ(frames(3), (Trace{"a:BEGIN a:START", "a:ABORT a:END a:INTERNAL_STOP b:BEGIN b:START",
                                "b:INTERNAL_STOP b:STOP b:END"}));
}

TEST_F(TimeLines, AProxyStepCallsItsProxyOnlyWhileThatLives) {
    struct Worker : IEventDispatcher {
        // While this returns true the step goes on, even past its time limit of one frame.
        bool work(float dt) { return (worked += dt) < 9; }
        float worked = 0;
    };
    auto worker = std::make_unique<Worker>();
    root.then(proxyStep("work", worker.get(), {}, {.timeLimit = kFrame, .onUpdate = &Worker::work}));
    root.then(proxyStep("never", worker.get(), [] { ADD_FAILURE(); }));
    root.then(proxyStep("last", this, &TimeLines::record));
    frames(4);
    EXPECT_EQ(worker->worked, 3 * kFrame);
    worker.reset();
    // With the worker gone the first step ends and the second passes without its callback, which
    // would fail the test; the last one has the fixture as its proxy and still runs.
    EXPECT_EQ(frames(2), (Trace{"", "last:START"}));
}

/// The sanitizers and the count of live timelines are the judges.
TEST_F(TimeLines, ListenersMayDoAnythingToAnyTimeLine) {
    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(7);
    std::vector<Handle<TimeLine>> all;
    int budget = 0;
    const auto anyStep = [&] { return all.empty() ? nullptr : all[random() % all.size()].get(); };

    // Listeners call this again from within the calls made below; budget bounds that to 8 rounds a
    // frame.
    std::function<void()> meddle = [&] {
        if (budget-- <= 0)
            return;
        std::erase_if(all, [](const auto& handle) { return !handle; });
        TimeLine* target = anyStep();
        const auto choice = random() % 40;
        if (!target || choice < 30) {
            auto made = step("", static_cast<float>(random() % 3) * kFrame, {});
            made->setFlag(TimeLine::TIME_LINE_FLAG_REMOVE_ENDED, random() % 2);
            made->setTotalLoop(1 + random() % 2);
            for (const auto& phase : {E::TIME_LINE_START, E::TIME_LINE_INTERNAL_ABORT, E::TIME_LINE_STOP,
                                      E::TIME_LINE_SKIP_BEGIN, E::TIME_LINE_REPEATE, E::TIME_LINE_END})
                made->registerEvent(phase, this, [&] { meddle(); });
            all.emplace_back(made.get());
            TimeLine* parent = target && choice % 3 ? target : &root;
            if (choice < 24)
                parent->then(std::move(made), {.skippable = choice % 5 == 0, .endsParent = choice % 7 == 0});
            else
                parent->insertSubTimeLine(TimeLine::Insert(choice % 2), std::move(made));
            return;
        }
        // With a target, choice is 30 to 39 here: cases 0 to 5 get one draw each and end() the
        // other four.
        switch (choice % 10) {
        case 0: target->stop(); break;
        case 1: target->reset(); break;
        case 2: target->repeat(); break;
        case 3: target->removeAllSubTimeLines(); break;
        case 4: root.removeAllSubTimeLines(); break;
        case 5: root.removeSubTimeLine(target); break;
        default: target->end(); break;
        }
    };
    for (int frame = 0; frame < 5000; ++frame) {
        budget = 8;
        meddle();
        root.update(kFrame);
    }
    // The listeners refer to locals of this test, so the steps must go first; a spent budget keeps
    // them from adding new ones meanwhile.
    budget = 0;
    root.removeAllSubTimeLines();
}

} // namespace
} // namespace qf
