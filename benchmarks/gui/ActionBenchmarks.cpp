#include "benchmarks/gui/LabelledScreen.h"
#include "benchmarks/support/Limits.h"
#include "gui/actions/Actions.h"

namespace qf {
namespace {

void tweenFiftyBoxes(benchmark::State& state) {
    constexpr int kTweens = 50;
    constexpr float kLongerThanTheRun = 1e6f;

    LabelledScreen boxes;
    for (int index = 0; index < LabelledScreen::kBoxes; index += LabelledScreen::kBoxes / kTweens) {
        act::run(act::eased(act::moveBy(boxes.labels[index], {20, 20, 0}, kLongerThanTheRun), TWEEN_TYPE::Sinusoidal,
                            EASE_TYPE::Out));
    }
    // Only drawing, which is less than any idle frame does.
    const auto idle = [&] { boxes.ui.systemRender(); };
    reportAtMost(state, "50 tweens / idle frame", measureRatio(state, [&] { boxes.runFrame(); }, idle), 1.2);
}
QF_RATIO_BENCHMARK(tweenFiftyBoxes);

} // namespace
} // namespace qf
