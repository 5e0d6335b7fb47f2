/*
 * Measures screens of 500 small windows that share one bitmap style: an idle frame against a plain
 * quad loop, the allocations of idle frames, the draw calls of a frame, and the building of the
 * windows from XML against parsing that XML alone. tileLayout writes the layout, and TiledScreen
 * registers the style it names, attaches it and draws until the picture is there, so the
 * benchmarks start from a finished screen.
 */
#include "base/StringBuilder.h"
#include "benchmarks/gui/PlainQuadLoop.h"
#include "benchmarks/support/AllocationCounter.h"
#include "benchmarks/support/Limits.h"
#include "gui/core/Panel.h"
#include "gui/layout/UiParser.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/Vertex.h"
#include "gui/style/StyleMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/StubbedUi.h"
#include "tests/support/TestImages.h"

#include <tinyxml.h>

namespace qf {
namespace {

constexpr int kWindows = 500;
constexpr int kColumns = 25;

std::string tileLayout() {
    std::string text = R"(<Panel id="tiles" width="960" height="640">)";
    for (int index = 0; index < kWindows; ++index) {
        // Twenty rows of twenty-five, with gaps between the tiles. Window 27 stands at x 76, y 32;
        // the last one ends at 944 by 632, still inside the panel's 960 by 640, so none is cut off
        // by its edge.
        text += formatText(R"(<Panel id="m_Tile#0" x="#1" y="#2" width="32" height="24" style="bs_tile"/>)", index,
                           index % kColumns * 38, index / kColumns * 32);
    }
    return text + "</Panel>";
}

/// A screen of bitmap-styled windows that share one texture, already drawn once.
class TiledScreen : public StubbedUi {
public:
    TiledScreen() {
        // The order follows the names: the style refers to the piece, and the layout attached
        // below refers to the style.
        StyleMgr::getInstance()->parseImagePieceFromXml("bench", R"(<Pieces>
            <ImageList><Image id="tiles" file_name="tiles.png" width="64" height="64"/></ImageList>
            <PieceList><Piece id="tile" image_id="tiles" x="0" y="0" width="32" height="24"/></PieceList></Pieces>)",
                                                        "bench");
        StyleMgr::getInstance()->parseBitmapStyleFromXml(
            R"(<Styles><BitmapStyle id="bs_tile"><normal piece_id="tile"/></BitmapStyle></Styles>)");
        UiParser::getInstance()->attachFromXml(tileLayout(), screen.get());
        // The picture loads in the background: a frame that waited for it would draw nothing.
        runFrame();
        Engine::getInstance()->images().waitUntilIdle();
        runFrame();
    }

private:
    // Members are built before the constructor's body runs, so the picture can already be found
    // when the body asks for it.
    MemoryFiles m_files{{"bench/tiles.png", pngOf({64, 64}, {255, 255, 255, 255})}};
};

void frameOfWindows(benchmark::State& state) {
    TiledScreen tiles;

    // One quad for each window, where the window stands. The texture size of 0.5 by 0.375 is the
    // piece's share of the picture: 32 of 64 across and 24 of 64 down.
    std::vector<Quad> quads;
    for (const IWindow* window : tiles.screen->getChildren())
        quads.push_back({window->getPosition(), window->getSize(), {}, {0.5f, 0.375f, 0}});
    PlainQuadLoop plainLoop(std::move(quads), IRenderSystem::getInstance()->getProjection() * tiles.ui.getViewMatrix());

    // Nothing changed: the frame hands on what it drew last time.
    reportAtMost(state, "idle frame of 500 windows / plain loop",
                 measureRatio(state, [&] { tiles.runFrame(); }, std::ref(plainLoop)), 0.2);
}
QF_RATIO_BENCHMARK(frameOfWindows);

void idleFrameAllocations(benchmark::State& state) {
    TiledScreen tiles;
    Panel box;
    box.setBgStyle("bs_tile");
    // A modal window over its own background and a scheduled update that does nothing join the
    // tiles, so that these paths are counted too.
    tiles.ui.setModalScreenBgStyle(StyleMgr::CS_BLACK_TRANS, {1, 1, 1, 1});
    tiles.ui.showModalWindow(&box);
    tiles.ui.scheduleUpdate(0, &box, [] {});
    // Shows the box for the first time, ahead of the count.
    tiles.runFrame();

    reportFrameAllocations(state, "idle frames of windows", tiles);
}
BENCHMARK(idleFrameAllocations)->Unit(benchmark::kMicrosecond);

void drawCallsOnOneTexture(benchmark::State& state) {
    TiledScreen tiles;
    // Forgets the calls of the frames that the constructor drew, which would otherwise be shared
    // out over the iterations.
    tiles.glStub.resetCalls();
    for ([[maybe_unused]] auto iteration : state)
        tiles.runFrame();
    const auto calls = static_cast<double>(tiles.glStub.calls("DrawElements"));
    // Limit and least are both 1, so the average must be exactly one call a frame: 1,000 frames
    // have to make 1,000 calls. Windows split over two batches would give 2, and frames that draw
    // nothing would give 0; either misses.
    reportAtMost(state, {{.what = "draw calls a frame of 500 windows on one texture",
                          .figure = calls / static_cast<double>(state.iterations()),
                          .limit = 1,
                          .least = 1}});
}
BENCHMARK(drawCallsOnOneTexture)->Unit(benchmark::kMicrosecond);

/// Both sides include freeing what they built.
void attachLayout(benchmark::State& state) {
    // Not used by name, but it has to outlive the measuring: it registered the bs_tile style that
    // the layout refers to.
    const TiledScreen tiles;
    const std::string text = tileLayout();
    const auto attach = [&] {
        Panel panel;
        UiParser::getInstance()->attachFromXml(text, &panel);
    };
    // The document is a temporary, freed at the end of the statement, as the panel is at the end
    // of attach. Both sides start from the same text, so the ratio tells what building the windows
    // adds to reading it.
    const auto parse = [&] { TiXmlDocument().Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8); };
    reportAtMost(state, "attach / XML parse", measureRatio(state, attach, parse), 2.5);
}
QF_RATIO_BENCHMARK(attachLayout);

} // namespace
} // namespace qf
