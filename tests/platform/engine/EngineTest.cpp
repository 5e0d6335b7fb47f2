/*
 * Drives the shared Engine with touches, updates and failed assertions, and checks what reaches
 * its layer and its message box. RecordingLayer notes each touch and update as a line of text in a
 * list owned by the fixture, so a test compares whole sequences of calls. The engine outlives each
 * test, so the fixture gives it a size and a new layer first and stops it at the end.
 */
#include "platform/engine/Engine.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

#include <thread>

namespace qf {
namespace {

using testing::ElementsAre;

// The layer turns this finger down by returning false when it begins, so its end must not be
// reported.
constexpr int kUnwantedFinger = 7;

class RecordingLayer : public EngineLayer {
public:
    explicit RecordingLayer(std::vector<std::string>& calls) : m_calls(calls) {}

    void update(float seconds) override { m_calls.push_back(StringBuilder::strformat("update %.2f", seconds)); }
    void draw() override {}
    bool onTouchBegan(const Touch& touch) override {
        record("began", touch);
        return touch.id != kUnwantedFinger;
    }
    void onTouchMoved(const Touch& touch) override { record("moved", touch); }
    void onTouchEnded(const Touch& touch) override { record("ended", touch); }
    void onTouchCancelled(const Touch& touch) override { record("cancelled", touch); }

private:
    void record(const char* phase, const Touch& touch) {
        m_calls.push_back(StringBuilder::strformat("%s %d %.0f,%.0f", phase, touch.id, touch.x, touch.y));
    }

    std::vector<std::string>& m_calls;
};

std::vector<std::string> shownBoxes;

void recordBox(const std::string& title, const std::string& text) {
    shownBoxes.push_back(title + ": " + text);
}

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        // The height of 100 is what touches are turned over by: a y of 20 from above becomes 80
        // from below.
        m_engine.resize({200, 100});
        m_engine.runLayer(std::make_unique<RecordingLayer>(m_calls));
    }
    // Stops the engine while m_calls still exists, as the layer writes to it through a reference.
    ~EngineTest() override { m_engine.stop(); }

    Engine& m_engine = *Engine::getInstance();
    std::vector<std::string> m_calls;
};

TEST_F(EngineTest, FollowsOnlyClaimedTouchesAndCountsYUpwards) {
    // Finger 1 has not begun yet, so this move leaves no line.
    m_engine.touchMoved(1, 0, 0);
    m_engine.touchBegan(1, 10, 20);
    m_engine.touchBegan(kUnwantedFinger, 0, 0);
    m_engine.touchEnded(kUnwantedFinger, 0, 0);
    m_engine.touchMoved(1, 11, 21);
    // The finger is still down, so the touch in hand is cancelled, at the new place, before
    // another begins.
    m_engine.touchBegan(1, 5, 5);
    m_engine.touchEnded(1, 6, 6);
    // The touch has ended already, so a second end leaves no line.
    m_engine.touchEnded(1, 6, 6);
    EXPECT_THAT(m_calls, ElementsAre("began 1 10,80", "began 7 0,100", "moved 1 11,79", "cancelled 1 5,95",
                                     "began 1 5,95", "ended 1 6,94"));
}

TEST_F(EngineTest, StandsStillWhilePaused) {
    m_engine.update(0.25f);
    m_engine.setPaused(true);
    // The second that passes here is dropped, not made up for: the next update is told 0.50, not
    // 1.50.
    m_engine.update(1);
    m_engine.setPaused(false);
    m_engine.update(0.5f);
    EXPECT_THAT(m_calls, ElementsAre("update 0.25", "update 0.50"));
}

TEST_F(EngineTest, AFailedAssertionRaisesTheBoxAndGoesOn) {
    shownBoxes.clear();
    m_engine.setMessageBoxHandler(recordBox);
    const ToleratedError errors("EngineTest.cpp function:");
    // The assertion must stay on the very next line, as the box names its line number.
    const int line = __LINE__ + 1;
    // m_calls is still empty, so the condition is false. The macro hands that back and the test
    // goes on.
    EXPECT_FALSE(QF_ASSERT(m_calls.size() > 1));
    EXPECT_THAT(shownBoxes,
                ElementsAre(StringBuilder::strformat("Assert error: EngineTest.cpp function:TestBody line:%d", line)));

    // Raised on a worker, it waits for the GL thread's next update, which goes on as usual.
    std::thread([] { QF_ASSERT_IN(false, "onWorker"); }).join();
    // The worker has been joined by now, and still there is just the first box.
    EXPECT_EQ(shownBoxes.size(), 1u);
    m_engine.update(0.5f);
    EXPECT_THAT(shownBoxes.back(), testing::MatchesRegex("Assert error: EngineTest.cpp function:onWorker line:[0-9]+"));
    EXPECT_THAT(m_calls, ElementsAre("update 0.50"));
    EXPECT_EQ(errors.count(), 2);
    // Taken back because later tests share this engine.
    m_engine.setMessageBoxHandler(nullptr);
}

} // namespace
} // namespace qf
