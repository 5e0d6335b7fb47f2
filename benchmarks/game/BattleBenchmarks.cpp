#include "base/events/EventDispatcherMgr.h"
#include "benchmarks/support/Limits.h"
#include "benchmarks/support/ThreadTime.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/map/view/MsgBoxCombatResult.h"
#include "gui/render/IRenderSystem.h"
#include "hosts/desktop/DesktopApp.h"
#include "hosts/desktop/driver/Driver.h"
#include "platform/edition/Config.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Combat.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cstdlib>

namespace qf {
namespace {

constexpr float kLongestWait = 300;

/// The real application in the lobby of a sandbox, with its GL calls stubbed out.
class RunningGame {
public:
    RunningGame() {
        Config::getInstance()->clear(); // It would still name the last sandbox.
        Config::getInstance()->startAs(m_sandbox.getOptions().edition);
        driver().setBeforeFrame([this] {
            m_sandbox.settle();
            if (m_isIntroPinned)
                std::srand(1);
        });
        m_app.launch();
        driver().await("PanelLobby", kLongestWait);
        driver().wait(2);
    }

    Driver& driver() { return m_app.driver(); }
    Sandbox& sandbox() { return m_sandbox; }

    /// Plays it in full, from the loading box to the result and back. `onFrame` follows each frame on the field.
    void fight(int32_t id, const std::function<void()>& onFrame = [] {}) {
        // The loading box introduces a random hero, whose portrait would count as a new texture. Seeded before each
        // frame until the box shows, so that it is the same hero however many numbers the particles drew meanwhile:
        // how many frames pass before then depends on when the pictures decoded behind them come.
        m_isIntroPinned = true;
        HandlerCombat::getInstance()->requestCustomCombat(id);
        driver().await("MsgBoxCombatLoading");
        m_isIntroPinned = false;
        driver().awaitGone("MsgBoxCombatLoading");
        const auto isOver = [&] {
            onFrame();
            return MsgBoxCombatResult::getInstance()->isShowing();
        };
        driver().awaitThat("the result", isOver, kLongestWait);
        driver().wait(1);
        driver().back();
        driver().awaitGone("PanelCombat");
        driver().wait(1);
    }

private:
    bool m_isIntroPinned = false;
    TempFolder m_folder;
    Sandbox m_sandbox{{.folder = m_folder.path(), .contentFolder = QF_CONTENT_DIR}};
    DesktopApp m_app{{.size = {1138, 640},
                      .headless = true,
                      .assetsFolder = QF_CONTENT_DIR,
                      .dataFolder = m_folder.path("data"),
                      .deploymentFile = m_sandbox.getDeploymentFile(),
                      .stubGraphics = true}};
};

void frameOfAFullField(benchmark::State& state) {
    constexpr double kTenthOfAFrame = 1000.0 / 60 / 10;
    // What its busiest frame took when each window drew in calls of its own. Batches keep the order of drawing, so
    // only geometry drawn one after another shares a call: fewer than that, but not by much.
    constexpr double kUnbatchedDrawCalls = 314;
    RunningGame game;
    // The clock starts once the sandbox has had its turn.
    double start = 0;
    game.driver().setBeforeFrame([&] {
        game.sandbox().settle();
        start = threadMilliseconds();
    });

    std::vector<double> frames;
    unsigned mostDrawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        game.fight(kFullFieldFight, [&] {
            frames.push_back(threadMilliseconds() - start);
            mostDrawCalls = std::max(mostDrawCalls, IRenderSystem::getInstance()->getLastFrameDrawCalls());
        });
    }
    std::ranges::sort(frames);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
    reportAtMost(state, {{"99th percentile of a battle's frames, ms", frames[frames.size() * 99 / 100], kTenthOfAFrame},
                         {.what = "draw calls of a battle's busiest frame",
                          .figure = static_cast<double>(mostDrawCalls),
                          .limit = kUnbatchedDrawCalls,
                          .least = 1}});
}
BENCHMARK(frameOfAFullField)->Iterations(3)->Unit(benchmark::kMillisecond);

std::map<std::string, double> countLiveObjects() {
    const auto* dispatchers = EventDispatcherMgr::getInstance();
    double windows = 0;
    dispatchers->forEachDispatcher([&](IEventDispatcher& dispatcher) {
        if (dynamic_cast<IWindow*>(&dispatcher))
            ++windows;
    });
    return {{"windows", windows},
            {"dispatchers", static_cast<double>(dispatchers->getDispatcherCount())},
            {"textures", IRenderSystem::getInstance()->getTextureCount()}};
}

void growthOverAHundredBattles(benchmark::State& state) {
    RunningGame game;
    game.fight(kEveryOperationFight);
    const auto afterFirst = countLiveObjects();
    for ([[maybe_unused]] auto iteration : state)
        game.fight(kEveryOperationFight);

    double growth = 0;
    for (const auto& [kind, count] : countLiveObjects()) {
        state.counters[kind] = count;
        state.counters[kind + "_more"] = count - afterFirst.at(kind);
        growth += std::max(0.0, count - afterFirst.at(kind));
    }
    reportAtMost(state, "live objects more than after the first battle", growth, 0);
}
BENCHMARK(growthOverAHundredBattles)->Iterations(99)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qf
