/*
 * Draws small window trees and checks the order of drawing and the state, colours and matrices
 * that reach each window. The windows paint nothing: they add their id to a shared string and keep
 * what they were given. Calling draw() empties that string, renders one frame and returns the ids
 * in drawing order, so the values kept in a window are those of the last frame that reached it.
 */
#include "gui/core/CoordinateUtil.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/RenderData.h"
#include "tests/gui/core/WindowFixture.h"

namespace qf {
namespace {

/// Remembers what it was last drawn with.
class Easel : public Panel {
public:
    explicit Easel(std::string& order) : m_order(order) {}

    /// Where the top-left corner went, in pixels from the device's top left.
    Vector3 cornerOnDevice() const {
        // The corner is the window's own origin, taken through its world matrix and the projection
        // into clip space.
        const Vector4 clip = IRenderSystem::getInstance()->getProjection() * data.world * Vector4{0, 0, 0, 1};
        // Clip space runs from -1 to 1 with y upwards, while the device counts y downwards, hence
        // the minus. At a width of 960, an x of -0.5 becomes 0.5 * 960 / 2 = 240.
        return Vector3{1 + clip.x / clip.w, 1 - clip.y / clip.w, 0} * UiSystem::getInstance()->getScreenSize() / 2;
    }

    RenderData data;
    /// What the data pointed to while this was drawn.
    Matrix4x4 parentWorld;
    Matrix4x4 local;
    RenderState renderState;

private:
    void render(const RenderData& given) override {
        m_order += getId();
        data = given;
        // Copied by value, because the pointers left in data do not outlive the drawing.
        parentWorld = *given.parentWorld;
        local = *given.local;
        // Read during the drawing, as the state is set back once the subtree is done.
        renderState = IRenderSystem::getInstance()->getRenderState();
    }

    std::string& m_order;
};

class WindowRender : public WindowFixture {
protected:
    Easel* easel(IWindow& parent, std::string_view id) {
        // Positions are relative to the parent, so b, a child of a, lands at (20, 40) on the
        // screen.
        return place<Easel>(parent, id, {10, 20, 0}, {50, 50, 0}, m_order);
    }
    std::string draw() {
        m_order.clear();
        ui.systemRender();
        return m_order;
    }

    Easel* a = easel(*screen, "a");
    Easel* b = easel(*a, "b");
    Easel* c = easel(*screen, "c");

private:
    std::string m_order;
};

TEST_F(WindowRender, DrawsLayersAndWindowsInOrder) {
    easel(*ui.getParticleScreen(), "P");
    // The test keeps the window it took from the screen, as the UI is handed only a bare pointer.
    const auto foreground = screen->takeChild(easel(*screen, "F"));
    ui.setForegroundWindow(foreground.get());
    Easel* box = easel(*screen, "M");
    ui.showModalWindow(box);
    EXPECT_EQ(draw(), "abcMFP");

    // Only a itself moves to the end of its layer, and its child b keeps its turn in the main
    // pass.
    a->setWindowState(WINDOW_STATE_DRAW_LAST, true);
    EXPECT_EQ(draw(), "bcaMFP");
    // Hiding a takes b away with it.
    a->setVisible(false);
    c->setWindowState(WINDOW_STATE_NOT_DRAWN, true);
    EXPECT_EQ(draw(), "MFP");

    a->setVisible(true);
    ui.closeModalWindow(box);
    // The windows of the screen are visible again here, and it is the modal flag that keeps a and
    // b from being drawn.
    ui.showModalWindow(box, MODAL_HIDE_SCREEN);
    EXPECT_EQ(draw(), "MFP");
}

TEST_F(WindowRender, DrawStateAndColourComeDownTheTree) {
    using enum IStyle::STATE;
    const struct {
        uint32_t parentBits;
        uint32_t childBits;
        IStyle::STATE child;
    } cases[] = {{0, WINDOW_STATE_TOUCHED, Down},
                 {WINDOW_STATE_TOUCHED, 0, Normal},
                 {WINDOW_STATE_TOUCHED, WINDOW_STATE_INHERIT_DRAW_STATE, Down},
                 {WINDOW_STATE_GRAYED, WINDOW_STATE_TOUCHED, Disabled},
                 {WINDOW_STATE_ENABLED, 0, Disabled}};
    a->setAlpha(0.5f);
    b->setColorScale({1, 0, 0, 0.5f});
    a->setGrayScale(0.5f);
    for (const auto& each : cases) {
        // The bits are flipped against the default: TOUCHED is switched on, while ENABLED, which
        // is on by default, is switched off.
        a->resetWindowState(kDefaultWindowState ^ each.parentBits);
        b->resetWindowState(kDefaultWindowState ^ each.childBits);
        draw();
        EXPECT_EQ(b->data.state, each.child);
    }
    // Colours multiply down the tree, so the alpha is 0.5 * 0.5 = 0.25.
    EXPECT_EQ(b->data.colorScale, (Vector4{1, 0, 0, 0.25f}));
    EXPECT_EQ(b->data.grayScale, 0.5f);
}

TEST_F(WindowRender, RenderStateHoldsForTheSubtreeOnly) {
    a->setBlendMode(IWindow::BlendMode::Additive);
    a->setWindowState(WINDOW_STATE_DEPTH_TEST | WINDOW_STATE_CULL, true);
    const Easel* flat = easel(*a, "flat");
    // The last child is the window just added, reached through its parent because flat is a
    // pointer to const.
    a->getChildren().back()->setWindowState(WINDOW_STATE_NO_DEPTH_TEST, true);
    draw();
    EXPECT_EQ(b->renderState.blendMode, RenderState::BLEND_MODE::Additive);
    EXPECT_EQ(b->renderState.cullMode, RenderState::CULL_MODE::Back);
    EXPECT_TRUE(b->renderState.has(RenderState::DepthTest));
    EXPECT_FALSE(flat->renderState.has(RenderState::DepthTest));
    // The sibling c is drawn after the subtree of a and must find the default state again.
    EXPECT_TRUE(c->renderState.isEqual({}));
}

TEST_F(WindowRender, WindowsLandWhereTouchesFindThemOnEveryDevice) {
    a->setScrollPosition({0, 15, 0});
    for (const Vector3 device : {Vector3{960, 640}, Vector3{1280, 720}, Vector3{1024, 768}}) {
        ui.resize(device, kDesignSize);
        draw();
        // The scroll of 15 moves b up: x is 10 + 10 = 20 and y is 20 + 20 - 15 = 25.
        const Vector3 expected = CoordinateUtil::toDevicePos({20, 25, 0});
        EXPECT_THAT(b->cornerOnDevice(), IsAt(expected.x, expected.y));
    }
    ui.resize(kDesignSize, kDesignSize);
    ui.setOffsetPos(0, -20, 0);
    draw();
    // The offset of -20 lifts it further, from 25 to 5.
    EXPECT_THAT(b->cornerOnDevice(), IsAt(20, 5));
}

TEST_F(WindowRender, AWindowDrawnLastGetsTheMatricesOfTheMainPass) {
    a->setScrollPosition({0, 15, 0});
    b->setRotation({0, 0, 30});
    draw();
    const Matrix4x4 parentWorld = b->parentWorld;
    const Matrix4x4 local = b->local;
    const Matrix4x4 world = b->data.world;
    EXPECT_EQ(parentWorld * local, world);

    b->setWindowState(WINDOW_STATE_DRAW_LAST, true);
    // The second pass runs after the main pass has left the frames that held the matrices.
    easel(*c, "deeper");
    draw();
    EXPECT_EQ(b->parentWorld, parentWorld);
    EXPECT_EQ(b->local, local);
    EXPECT_EQ(b->data.world, world);
}

TEST_F(WindowRender, AHiddenWindowStaysDirtyUntilItIsDrawn) {
    c->setVisible(false);
    draw();
    // The override of render does not touch the flag, so it is the drawing around it that clears
    // it.
    EXPECT_FALSE(b->hasWindowState(WINDOW_STATE_VERTEX_DIRTY));
    EXPECT_TRUE(c->hasWindowState(WINDOW_STATE_VERTEX_DIRTY));
}

TEST_F(WindowRender, AWindowLeftOutOfTheDrawingKeepsItsBackgroundDirty) {
    // The layer is drawn in two passes, and the second reaches what the first left out.
    c->setWindowState(WINDOW_STATE_DRAW_LAST, true);
    // Leaving out a leaves out b as well, although b carries no such flag.
    a->setWindowState(WINDOW_STATE_NOT_DRAWN, true);
    b->setSize({60, 60, 0});
    draw();
    EXPECT_TRUE(b->hasWindowState(WINDOW_STATE_VERTEX_DIRTY));
    EXPECT_FALSE(c->hasWindowState(WINDOW_STATE_VERTEX_DIRTY));

    a->setWindowState(WINDOW_STATE_NOT_DRAWN, false);
    draw();
    EXPECT_FALSE(b->hasWindowState(WINDOW_STATE_VERTEX_DIRTY));
}

TEST_F(WindowRender, AWindowDrawnLastStillDrawsWhenAnAncestorIsLeftOut) {
    b->setWindowState(WINDOW_STATE_DRAW_LAST, true);
    EXPECT_EQ(draw(), "acb");
    a->setWindowState(WINDOW_STATE_NOT_DRAWN, true);
    // Unlike a child of the main pass, b is still reached in the second pass when a is only left
    // out. Hiding a stops both.
    EXPECT_EQ(draw(), "cb");
    a->setVisible(false);
    EXPECT_EQ(draw(), "c");
}

} // namespace
} // namespace qf
