#include "benchmarks/gui/LabelledScreen.h"
#include "benchmarks/support/Limits.h"
#include "gui/actions/Actions.h"

namespace qf {
namespace {

void tweenFiftyBoxes(benchmark::State& state) {
    constexpr int kTweens = 50;
    constexpr float kSeconds = 2;
    constexpr Vector3 kWay{20, 20, 0};

    LabelledScreen boxes;
    const auto there = [](IWindow* box, const Vector3& way) {
        return act::eased(act::moveBy(box, way, kSeconds), TWEEN_TYPE::Sinusoidal, EASE_TYPE::InOut);
    };
    // To and fro for as long as the benchmark runs, so that every frame moves them.
    for (int index = 0; index < LabelledScreen::kBoxes; index += LabelledScreen::kBoxes / kTweens)
        act::run(act::loop(act::sequence(there(boxes.labels[index], kWay), there(boxes.labels[index], -kWay))));
    // The same boxes, idle: with no time passing, the tweens leave them where they are.
    const auto idle = [&] { boxes.runFrame(0); };
    reportAtMost(state, "50 tweens / idle frame", measureRatio(state, [&] { boxes.runFrame(); }, idle), 1.3);
}
QF_RATIO_BENCHMARK(tweenFiftyBoxes);

} // namespace
} // namespace qf
