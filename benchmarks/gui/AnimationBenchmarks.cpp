/*
 * Counts what frames allocate while a sprite, a particle effect, a FlashSprite and a mesh from one
 * XML layout share the screen.
 */
#include "benchmarks/support/AllocationCounter.h"
#include "benchmarks/support/Limits.h"
#include "gui/animation/FlashSprite.h"
#include "gui/layout/UiParser.h"
#include "tests/support/StubbedUi.h"

namespace qf {
namespace {

/// Few enough frames that no pass ends: that would raise an event, which does allocate.
constexpr int kFrames = 30;

void animationAllocations(benchmark::State& state) {
    StubbedUi stage;
    stage.screen->addChild(UiParser::getInstance()->loadFromXml(R"(<Panel>
        <Sprite><sprite_file value="sprites/fx_aura.xml"/><sprite_state value="1"/></Sprite>
        <Particle template="ui/particles/gather.ui"><autoPlay/></Particle>
        <FlashSprite id="crest"><sprite_file value="skeletons/crest.xml"/></FlashSprite>
        <Mesh><mesh_file value="meshes/gem.xml"/></Mesh></Panel>)"));
    stage.screen->bind<FlashSprite>("crest")->play("hover", FlashSprite::kForever);
    // Fifteen frames run ahead of the count, so that what the animations set up when first drawn
    // stays out of it.
    for (int frame = 0; frame < kFrames / 2; ++frame)
        stage.runFrame();

    reportFrameAllocations(state, "frames with animation", stage);
}
// The iterations are fixed because the library would otherwise choose their number itself, and
// could run on until a pass ends.
BENCHMARK(animationAllocations)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qf
