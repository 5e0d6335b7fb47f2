#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/UiParser.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/ITexture.h"
#include "gui/render/VertexBuffer.h"
#include "gui/render/VertexCache.h"
#include "gui/style/StyleMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"
#include "tests/gui/core/WindowFixture.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestImages.h"

#include <functional>

namespace qf {
namespace {

/// Counts the frames that walked the windows.
class Probe : public Panel {
public:
    int walks = 0;

private:
    void render(const RenderData& data) override {
        ++walks;
        Panel::render(data);
    }
};

/// Draws a fill at a place of its own, and tells nobody when it moves.
class Untold : public Panel {
public:
    float x = 0;

private:
    void render(const RenderData& data) override { paintBackground(data, {x, 0, 0}, {10, 10, 0}); }
};

/// Windows of the common kinds on a screen of their own, with every picture there.
struct Scene {
    explicit Scene(UiSystem& ui) {
        tile = WindowFixture::place(screen, "tile", {10, 10, 0}, {64, 48, 0});
        tile->setBgStyle("bs_tile");
        // Turned about its anchor, which then matters.
        tile->setRotation(0.1f);
        caption = WindowFixture::place<RichLabel>(*tile, "caption", {4, 4, 0}, {56, 20, 0});
        caption->setBgStyle(StyleMgr::CS_BLACK_TRANS);
        caption->setText("Card 7");
        fill = WindowFixture::place(screen, "fill", {100, 10, 0}, {40, 40, 0});
        fill->setBgStyle(StyleMgr::CS_BLACK_TRANS);
        picture = WindowFixture::place<Picture>(screen, "picture", {200, 10, 0}, {32, 40, 0});
        picture->setPieceInfo("corner");
        guest->setBgStyle("bs_corner");
        guest->setSize(20, 20, 0);
        screen.addChild(guest.get());
        ui.setCurrentScreen(&screen);
    }

    Screen screen;
    IWindow* tile;
    RichLabel* caption;
    IWindow* fill;
    Picture* picture;
    std::unique_ptr<Panel> guest = std::make_unique<Panel>();
};

/// Draws as a release build draws: a frame in which nothing changed is handed on without a walk.
class UnchangedFrame : public WindowFixture {
protected:
    UnchangedFrame() {
        cache.setCheckingKept(false);
        StyleMgr::getInstance()->parseImagePieceFromXml("kept", R"(<Pieces>
            <ImageList><Image id="tiles" file_name="tiles.png" width="64" height="64"/></ImageList>
            <PieceList><Piece id="tile" image_id="tiles" x="0" y="0" width="32" height="24"/>
                       <Piece id="corner" image_id="tiles" x="32" y="24" width="32" height="40"/></PieceList></Pieces>)",
                                                        "kept");
        StyleMgr::getInstance()->parseBitmapStyleFromXml(R"(<Styles>
            <BitmapStyle id="bs_tile"><normal piece_id="tile"/></BitmapStyle>
            <BitmapStyle id="bs_corner"><normal piece_id="corner"/></BitmapStyle></Styles>)");
        probe = place<Probe>(*ui.getParticleScreen(), "probe", {900, 600, 0}, {4, 4, 0});
    }

    ~UnchangedFrame() override {
        ui.closeAllModalWindows();
        ui.setCurrentScreen(screen.get());
        cache.setCheckingKept(m_wasChecking);
    }

    /// Until every picture has come and the frame is kept.
    void settle() {
        for (int frame = 0; frame < 3; ++frame) {
            runFrame();
            Engine::getInstance()->images().waitUntilIdle();
        }
        runFrame();
    }

    /// Draws a frame and tells whether it walked the windows.
    bool walks() {
        const int before = probe->walks;
        runFrame();
        return probe->walks != before;
    }

    VertexCache& cache = *VertexCacheMgr::getInstance();
    Probe* probe;

private:
    MemoryFiles m_files{{"kept/tiles.png", pngOf({64, 64}, {255, 255, 255, 255})}};
    const bool m_wasChecking = cache.isCheckingKept();
};

TEST_F(UnchangedFrame, IsHandedOnWithoutAWalkInTheSameDrawCalls) {
    const Scene scene(ui);
    settle();
    ASSERT_TRUE(cache.hasKeptFrame());
    const size_t calls = cache.getKeptFrame().size();
    glStub.resetCalls();
    EXPECT_FALSE(walks());
    EXPECT_FALSE(walks());
    EXPECT_EQ(glStub.calls("DrawElements"), 2 * calls);
    EXPECT_EQ(IRenderSystem::getInstance()->getLastFrameDrawCalls(), calls);
}

TEST_F(UnchangedFrame, AfterEveryChangeOfWhatIsDrawnIsDrawnAsFromScratch) {
    Screen other;
    Panel box;
    box.setSize(50, 50, 0);
    box.setBgStyle("bs_tile");
    const struct {
        const char* what;
        std::function<void(Scene&)> change;
        /// What only had the frame made again draws as before.
        bool drawsAsBefore = false;
    } cases[] = {
        {"visibility", [](Scene& scene) { scene.fill->setVisible(false); }},
        {"alpha", [](Scene& scene) { scene.tile->setAlpha(0.5f); }},
        {"colour", [](Scene& scene) { scene.fill->setColorScale({1, 0, 0, 1}); }},
        {"disabled", [](Scene& scene) { scene.tile->setEnabled(false); }},
        {"touched", [](Scene& scene) { scene.tile->setWindowState(WINDOW_STATE_TOUCHED, true); }},
        {"text", [](Scene& scene) { scene.caption->setText("Card 8"); }},
        {"style", [](Scene& scene) { scene.fill->setBgStyle("bs_tile"); }},
        {"piece", [](Scene& scene) { scene.picture->setPieceInfo("tile"); }},
        {"position", [](Scene& scene) { scene.caption->setPosition(6, 4, 0); }},
        {"size", [](Scene& scene) { scene.fill->setSize(30, 40, 0); }},
        {"anchor", [](Scene& scene) { scene.tile->setAnchorPoint(0, 0, 0); }},
        {"scale", [](Scene& scene) { scene.tile->setScale(2); }},
        {"rotation", [](Scene& scene) { scene.tile->setRotation(0.3f); }},
        {"scroll", [](Scene& scene) { scene.tile->setScrollPosition(5, 5, 0); }},
        {"z-order", [](Scene& scene) { scene.screen.swapChildren(scene.tile, scene.fill); }},
        {"child added", [](Scene& scene) { place(*scene.fill, "added", {}, {8, 8, 0})->setBgStyle("bs_tile"); }},
        {"subtree added",
         [](Scene& scene) {
             auto subtree = std::make_unique<Panel>();
             subtree->setSize(20, 20, 0);
             place(*subtree, "leaf", {}, {8, 8, 0})->setBgStyle("bs_tile");
             scene.screen.addChild(std::move(subtree));
         }},
        {"child removed", [](Scene& scene) { scene.tile->removeChild(scene.caption); }},
        {"destroyed", [](Scene& scene) { scene.guest.reset(); }},
        {"modal layer", [&](Scene&) { ui.showModalWindow(&box); }},
        {"screen", [&](Scene&) { ui.setCurrentScreen(&other); }},
        {"view", [&](Scene&) { ui.setOffsetPos(0, 20, 0); }},
        {"device", [&](Scene&) { ui.resize({1280, 720, 0}, kDesignSize); }},
        {"looks", [](Scene&) { IRenderSystem::getInstance()->invalidateKeptDrawings(); }, true},
        {"lost texture", [](Scene&) { IRenderSystem::getInstance()->findTexture("kept/tiles.png")->releaseTexture(); },
         true},
        {"lost context", [](Scene&) { IRenderSystem::getInstance()->reloadShaders(); }, true},
    };
    for (const auto& [what, change, drawsAsBefore] : cases) {
        SCOPED_TRACE(what);
        ui.closeAllModalWindows();
        ui.setOffsetPos(0, 0, 0);
        ui.resize(kDesignSize, kDesignSize);
        Scene scene(ui);
        settle();
        ASSERT_FALSE(walks());
        const KeptFrame before = cache.getKeptFrame().copied();

        change(scene);
        settle();
        const KeptFrame after = cache.getKeptFrame().copied();
        ASSERT_TRUE(cache.hasKeptFrame());
        cache.dropKeptFrame();
        EXPECT_TRUE(walks());
        EXPECT_TRUE(cache.getKeptFrame() == after);
        // Or the case would show nothing.
        EXPECT_EQ(before == after, drawsAsBefore);
    }
}

TEST_F(UnchangedFrame, AChangeDrawsAgainOnlyTheWindowsItTouchesOverTheKeptFrame) {
    // Text first, so that the fills after it join its draw call through the font's white texel.
    Screen boxes;
    auto* card = place<Probe>(boxes, "card", {10, 10, 0}, {80, 60, 0});
    auto* caption = place<RichLabel>(*card, "caption", {4, 4, 0}, {72, 20, 0});
    caption->setText("Card 7");
    auto* moved = place<Probe>(*card, "moved", {30, 30, 0}, {10, 10, 0});
    auto* still = place<Probe>(boxes, "still", {340, 10, 0}, {20, 20, 0});
    for (IWindow* box : {static_cast<IWindow*>(moved), static_cast<IWindow*>(still)})
        box->setBgStyle(StyleMgr::CS_BLACK_TRANS);
    ui.setCurrentScreen(&boxes);
    settle();
    ASSERT_TRUE(cache.hasKeptFrame());
    ASSERT_EQ(cache.getKeptFrame().size(), 1u);
    const struct {
        const char* what;
        std::function<void()> change;
        bool drawsTheCard = false;
    } cases[] = {
        {"position", [&] { moved->setPosition(44, 20, 0); }},
        {"colour", [&] { moved->setColorScale({1, 0, 0, 1}); }},
        {"text of the same length", [&] { caption->setText("Card 9"); }},
        {"text moved", [&] { caption->setPosition(6, 4, 0); }},
        {"text moved again", [&] { caption->setPosition(8, 5, 0); }},
        {"two windows at once",
         [&] {
             moved->setPosition(40, 30, 0);
             caption->setText("Card 4");
         }},
        {"a window above them", [&] { card->setAlpha(0.5f); }, true},
    };
    for (const auto& [what, change, drawsTheCard] : cases) {
        SCOPED_TRACE(what);
        const int walksBefore[] = {card->walks, still->walks, probe->walks};
        const KeptFrame before = cache.getKeptFrame().copied();
        change();
        glStub.resetCalls();
        runFrame();
        EXPECT_EQ(card->walks, walksBefore[0] + (drawsTheCard ? 1 : 0));
        EXPECT_EQ(still->walks, walksBefore[1]);
        EXPECT_EQ(probe->walks, walksBefore[2]);
        EXPECT_EQ(glStub.calls("DrawElements"), 1u);
        // What was drawn over the kept frame is what a frame drawn anew draws.
        const KeptFrame patched = cache.getKeptFrame().copied();
        EXPECT_FALSE(patched == before);
        cache.dropKeptFrame();
        EXPECT_TRUE(walks());
        EXPECT_TRUE(cache.getKeptFrame() == patched);
    }
}

TEST_F(UnchangedFrame, ATextThatChangedItsLengthGoesInPlaceWhenItChangesAgain) {
    Screen boxes;
    auto* caption = place<RichLabel>(boxes, "caption", {4, 4, 0}, {120, 20, 0});
    caption->setBgStyle(StyleMgr::CS_BLACK_TRANS);
    caption->setText("Card 7");
    auto* still = place<Probe>(boxes, "still", {340, 10, 0}, {20, 20, 0});
    still->setBgStyle(StyleMgr::CS_BLACK_TRANS);
    ui.setCurrentScreen(&boxes);
    settle();
    // The first change of length has the frame drawn anew, and leaves the caption room for a few more glyphs.
    caption->setText("Card 10");
    runFrame();
    for (const char* text : {"Card 100", "Card 5", "Card 999"}) {
        SCOPED_TRACE(text);
        const int walksBefore = still->walks;
        caption->setText(text);
        runFrame();
        EXPECT_EQ(still->walks, walksBefore);
        const KeptFrame patched = cache.getKeptFrame().copied();
        cache.dropKeptFrame();
        EXPECT_TRUE(walks());
        EXPECT_TRUE(cache.getKeptFrame() == patched);
    }
}

TEST_F(UnchangedFrame, ATextThatKeepsSomeOfItsGlyphsComesOutAsIfDrawnWhole) {
    Screen boxes;
    auto* caption = place<RichLabel>(boxes, "caption", {4, 4, 0}, {120, 20, 0});
    caption->setBgStyle(StyleMgr::CS_BLACK_TRANS);
    caption->setText("Card 151");
    auto* still = place<Probe>(boxes, "still", {340, 10, 0}, {20, 20, 0});
    still->setBgStyle(StyleMgr::CS_BLACK_TRANS);
    ui.setCurrentScreen(&boxes);
    settle();
    // Each keeps some glyphs of the one before where they stood, and changes or moves others: digits of one width,
    // a narrower letter that moves the whole centred text, a longer text and a shorter one again; last, a text that
    // comes back to where it stood after a frame elsewhere, where the kept frame held it moved.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"Card 201", [&] { caption->setText("Card 201"); }},
        {"Card 207", [&] { caption->setText("Card 207"); }},
        {"Cart 207", [&] { caption->setText("Cart 207"); }},
        {"Card 2070", [&] { caption->setText("Card 2070"); }},
        {"Card 2071", [&] { caption->setText("Card 2071"); }},
        {"Card 207", [&] { caption->setText("Card 207"); }},
        {"back from elsewhere",
         [&] {
             caption->setPosition(10, 6, 0);
             runFrame();
             caption->setPosition(4, 4, 0);
             caption->setText("Card 151");
         }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        change();
        runFrame();
        const KeptFrame patched = cache.getKeptFrame().copied();
        // Drawn anew with every kept drawing made again whole, as the debug checks do: a glyph that was left
        // standing where it should have changed is logged, and the frame differs.
        cache.setCheckingKept(true);
        cache.dropKeptFrame();
        EXPECT_TRUE(walks());
        cache.setCheckingKept(false);
        EXPECT_TRUE(cache.getKeptFrame() == patched);
    }
}

/// Draws its background past the vertex cache once told to, through GL buffers of its own.
class PastTheCache : public Panel {
public:
    void drawPast() {
        getVertexBuffer().setUseVBO(true);
        markForRedraw();
    }
};

TEST_F(UnchangedFrame, AChangeThatDoesNotFitItsPlaceHasTheFrameDrawnAnewWithEachWindowOnce) {
    // Each comes after a change that goes in place, and does not go in place itself.
    const struct {
        const char* what;
        std::function<void(Scene&, PastTheCache& other)> change;
    } cases[] = {
        {"longer text", [](Scene& scene, PastTheCache&) { scene.caption->setText("Card 1000"); }},
        {"drawn past the cache", [](Scene&, PastTheCache& other) { other.drawPast(); }},
        {"hidden", [](Scene& scene, PastTheCache&) { scene.picture->setVisible(false); }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        Scene scene(ui);
        auto* other = place<PastTheCache>(scene.screen, "other", {300, 10, 0}, {20, 20, 0});
        other->setBgStyle(StyleMgr::CS_BLACK_TRANS);
        settle();
        scene.fill->setColorScale({1, 0, 0, 1});
        change(scene, *other);
        glStub.resetCalls();
        runFrame();
        const size_t drawn = glStub.calls("DrawElements");
        const size_t triangles = IRenderSystem::getInstance()->getLastFrameTriangles();

        // The same frame drawn anew.
        cache.dropKeptFrame();
        scene.screen.markForRedraw();
        glStub.resetCalls();
        runFrame();
        EXPECT_EQ(drawn, glStub.calls("DrawElements"));
        EXPECT_EQ(triangles, IRenderSystem::getInstance()->getLastFrameTriangles());
    }
}

TEST_F(UnchangedFrame, ADebugBuildCatchesAChangeThatMarkedNothing) {
    cache.setCheckingKept(true);
    Scene scene(ui);
    auto* untold = place<Untold>(scene.screen, "untold");
    untold->setBgStyle(StyleMgr::CS_BLACK_TRANS);
    settle();
    untold->x = 20;
    const ExpectedError error("no window marked for redrawing");
    runFrame();
}

} // namespace
} // namespace qf
