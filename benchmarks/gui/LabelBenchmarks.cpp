#include "benchmarks/gui/LabelledScreen.h"
#include "benchmarks/support/AllocationCounter.h"
#include "benchmarks/support/Limits.h"
#include "gui/controls/EditBox.h"

namespace qf {
namespace {

void changingTexts(benchmark::State& state) {
    constexpr int kChanged = 50;
    LabelledScreen boxes;
    int amount = 0;
    const auto change = [&] {
        for (int index = 0; index < kChanged; ++index)
            boxes.labels[index]->setText(LabelledScreen::captionOf(++amount));
        boxes.runFrame();
    };
    reportAtMost(state, "50 new texts / idle frame", measureRatio(state, change, [&] { boxes.runFrame(); }), 3);
}
QF_RATIO_BENCHMARK(changingTexts);

void idleLabelAllocations(benchmark::State& state) {
    LabelledScreen boxes;
    boxes.labels[0]->resetTextStyle(TextStyle::Wrap | TextStyle::Underline);
    boxes.labels[1]->setText("<sfont>Ωmega</sfont>");
    boxes.screen->createChild<Label>()->setText("Plain");
    auto* input = boxes.screen->createChild<EditBox>();
    input->setText("Typed");
    input->requestFocus();
    boxes.runFrame();
    boxes.runFrame();

    size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const AllocationCounter counter;
        boxes.runFrame();
        allocations += counter.count();
    }
    reportAtMost(state, "allocations in idle frames with text", static_cast<double>(allocations), 0);
}
BENCHMARK(idleLabelAllocations)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qf
