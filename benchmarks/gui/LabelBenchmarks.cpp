/*
 * Measures text on the 500 boxes of a LabelledScreen: a frame in which nothing changes, a frame in
 * which fifty captions change, and the allocations of idle frames. The first two are told as
 * ratios to a plain loop over as many quads as the screen's last frame drew, so the loop is built
 * before anything is timed.
 */
#include "benchmarks/gui/LabelledScreen.h"
#include "benchmarks/gui/PlainQuadLoop.h"
#include "benchmarks/support/AllocationCounter.h"
#include "benchmarks/support/Limits.h"
#include "gui/controls/EditBox.h"
#include "gui/render/IRenderSystem.h"

namespace qf {
namespace {

void idleFrameOfCaptionedBoxes(benchmark::State& state) {
    constexpr size_t kTrianglesAQuad = 2;
    constexpr double kMostDrawCalls = 4;
    LabelledScreen boxes;
    IRenderSystem& system = *IRenderSystem::getInstance();
    // Every box has a background and at least a glyph of its caption.
    const size_t quads = system.getLastFrameTriangles() / kTrianglesAQuad;
    PlainQuadLoop plainLoop = boxes.loopOfTheFramesQuads();

    // Nothing changed: the frame hands on what it drew last time.
    const double ratio = measureRatio(state, [&] { boxes.runFrame(); }, std::ref(plainLoop));
    // The counts are read after the timing, so they belong to the last frame run. For the quads,
    // limit and least meet: 3,000 at the start must still be 3,000 now. Had the first frame drawn
    // 900, the least would be 1,000 and the limit 900, which no figure can satisfy, so a screen
    // missing its captions fails.
    reportAtMost(state, {{.what = "idle frame of 500 captioned boxes / plain loop", .figure = ratio, .limit = 0.2},
                         {.what = "draw calls of 500 captioned boxes",
                          .figure = static_cast<double>(system.getLastFrameDrawCalls()),
                          .limit = kMostDrawCalls,
                          .least = 1},
                         {.what = "quads of 500 captioned boxes",
                          .figure = static_cast<double>(system.getLastFrameTriangles() / kTrianglesAQuad),
                          .limit = static_cast<double>(quads),
                          .least = static_cast<double>(std::max<size_t>(quads, LabelledScreen::kBoxes * 2))}});
}
QF_RATIO_BENCHMARK(idleFrameOfCaptionedBoxes);

void changingTexts(benchmark::State& state) {
    constexpr int kChanged = 50;
    // Only the fifty captions are laid out and drawn again, over their old geometry where it keeps its shape.
    constexpr double kMostForFiftyCaptions = 1;
    LabelledScreen boxes;
    PlainQuadLoop plainLoop = boxes.loopOfTheFramesQuads();
    // Runs on from call to call, so that no box is given the text it already has: the first box
    // gets 1, then 51, then 101. Captions wrap at 1000, so a box sees an old text again only after
    // twenty calls.
    int amount = 0;
    const auto change = [&] {
        for (int index = 0; index < kChanged; ++index)
            boxes.labels[index]->setText(LabelledScreen::captionOf(++amount));
        boxes.runFrame();
    };
    reportAtMost(state, "50 new captions of 500 boxes / plain loop over all",
                 measureRatio(state, change, std::ref(plainLoop)), kMostForFiftyCaptions);
}
QF_RATIO_BENCHMARK(changingTexts);

void idleLabelAllocations(benchmark::State& state) {
    LabelledScreen boxes;
    // Wrapped and underlined text, markup with a letter outside ASCII, a plain Label and a focused
    // EditBox join the captions.
    boxes.labels[0]->resetTextStyle(TextStyle::Wrap | TextStyle::Underline);
    boxes.labels[1]->setText("<sfont>Ωmega</sfont>");
    boxes.screen->createChild<Label>()->setText("Plain");
    auto* input = boxes.screen->createChild<EditBox>();
    input->setText("Typed");
    input->requestFocus();
    // The new texts are laid out and drawn here, ahead of the count, which is meant for idle
    // frames.
    boxes.runFrame();
    boxes.runFrame();

    reportFrameAllocations(state, "idle frames with text", boxes);
}
BENCHMARK(idleLabelAllocations)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qf
