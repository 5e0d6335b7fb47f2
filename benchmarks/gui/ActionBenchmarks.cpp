#include "benchmarks/gui/LabelledScreen.h"
#include "benchmarks/support/Limits.h"
#include "gui/actions/Actions.h"

namespace qf {
namespace {

void tweenFiftyBoxes(benchmark::State& state) {
    constexpr int kTweens = 50;
    constexpr float kSeconds = 2;
    constexpr Vector3 kWay{20, 20, 0};
    // The boxes that stand still are not visited: the fifty draw again over their old geometry.
    constexpr double kMostForFiftyTweens = 0.5;

    LabelledScreen boxes;
    PlainQuadLoop plainLoop = boxes.loopOfTheFramesQuads();
    const auto there = [](IWindow* box, const Vector3& way, float seconds) {
        return act::eased(act::moveBy(box, way, seconds), TWEEN_TYPE::Sinusoidal, EASE_TYPE::InOut);
    };
    // To and fro for as long as the benchmark runs, so that every frame moves them. Each takes a little longer than
    // the one before, so that a frame in which one turns still moves the others.
    for (int tween = 0; tween < kTweens; ++tween) {
        IWindow* box = boxes.labels[tween * (LabelledScreen::kBoxes / kTweens)];
        const float seconds = kSeconds * (1 + static_cast<float>(tween) / kTweens);
        act::run(act::loop(act::sequence(there(box, kWay, seconds), there(box, -kWay, seconds))));
    }
    reportAtMost(state, "50 tweens of 500 boxes / plain loop over all",
                 measureRatio(state, [&] { boxes.runFrame(); }, std::ref(plainLoop)), kMostForFiftyTweens);
}
QF_RATIO_BENCHMARK(tweenFiftyBoxes);

} // namespace
} // namespace qf
