/*
 * Checks how windows form a tree: the order and ownership of children, late destruction, walks,
 * row layout, transforms and the coordinates built on them, and the property cache. The fixture
 * lends a screen and the place helper; a test then compares child ids, positions or handles, which
 * turn false once their window is destroyed. Two tests do without the fixture: one needs a process
 * of its own because the coordinate statics outlast a test, the other covers the typed attribute
 * store.
 */
#include "base/math/UiMath.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/Screen.h"
#include "gui/core/WindowPropCache.h"
#include "tests/gui/core/WindowFixture.h"

#include <cstdlib>
#include <cstring>

namespace qf {
namespace {

using WindowTree = WindowFixture;

TEST_F(WindowTree, KeepsChildrenInOrderAndRefusesNonsense) {
    Panel root;
    Panel* a = place(root, "a");
    Panel* b = place(*a, "b");
    // A window that already has a parent is moved, not refused: b leaves a and goes in before it.
    // The index 1000 below lies past the end, so c simply becomes last.
    EXPECT_TRUE(root.addChild(b, 0));
    root.addChild(std::make_unique<Panel>(), 1000)->setId("c");
    EXPECT_EQ(childIds(root), "b a c");
    EXPECT_EQ(a->getChildCount(), 0);

    // In turn: b is already a child here, there is no window, root would end up inside its own
    // child, root is no child of itself to swap, and b has left a.
    EXPECT_FALSE(root.addChild(b));
    EXPECT_FALSE(root.addChild(nullptr));
    EXPECT_FALSE(b->addChild(&root));
    EXPECT_FALSE(root.swapChildren(a, &root));
    EXPECT_FALSE(a->removeChild(b));
    EXPECT_TRUE(root.swapChildren(a, b));
    EXPECT_EQ(childIds(root), "a b c");
    EXPECT_EQ(root.getChildByIndex(3), nullptr);
    EXPECT_EQ(root.getChildByIndex(-1), nullptr);
}

TEST_F(WindowTree, DestroysWhatItOwnsAndNeverAGuest) {
    auto root = std::make_unique<Panel>();
    Panel guest;
    root->addChild(&guest);
    // Four ways out of a parent: destroyed at once, out of the list but still owned by root,
    // handed to a new owner, and taken by the caller. Only the guest is left to count.
    const Handle removed = place(*root, "removed");
    const Handle detached = place(*root, "detached");
    const Handle moved = place(*root, "moved");
    const auto taken = root->takeChild(place(*root, "taken"));
    root->removeChild(removed.get());
    root->detachChild(detached.get());
    screen->addChild(moved.get());
    EXPECT_FALSE(removed);
    EXPECT_TRUE(detached);
    EXPECT_EQ(root->getChildCount(), 1);

    root.reset();
    EXPECT_FALSE(detached);
    EXPECT_EQ(guest.getParent(), nullptr);
    EXPECT_EQ(taken->getParent(), nullptr);

    // A detached window that comes back is owned as before.
    screen->detachChild(moved.get());
    // The raw pointer does not turn the window into a guest like the one above, which is why
    // removing it destroys it.
    screen->addChild(moved.get());
    screen->removeAllChildren();
    EXPECT_FALSE(moved);
}

TEST_F(WindowTree, AWindowThatAsksToBeDestroyedLivesUntilTheUpdate) {
    const Handle window = place(*screen, "window");
    // The window leaves its parent's list at once, but pointers to it stay usable until
    // systemUpdate.
    window->destroyLater();
    EXPECT_EQ(screen->getChildCount(), 0);
    EXPECT_TRUE(window);
    ui.systemUpdate(0);
    EXPECT_FALSE(window);
}

TEST_F(WindowTree, EnumeratesParentsFirstAndSkipsWhatIsDestroyedMeanwhile) {
    Panel* a = place(*screen, "a");
    place(*a, "a1");
    Panel* b = place(*screen, "b");
    std::string seen;
    const auto note = [&](const WindowEvent& event) { seen += event.window->getId() + ' '; };
    // This walk starts at the screen itself and goes down to a1. The next one visits direct
    // children only, and b, removed during the visit to a, is not reached.
    screen->enumlateWindows(a, note);
    screen->enumlateChildren(a, [&](const WindowEvent& event) {
        note(event);
        screen->removeChild(b);
    });
    EXPECT_EQ(seen, "screen a a1 b a ");
}

TEST_F(WindowTree, LinesChildrenUp) {
    using H = IWindow::WINDOW_LAYOUT_ALIGN_H;
    using V = IWindow::WINDOW_LAYOUT_ALIGN_V;
    using enum IWindow::WINDOW_LAYOUT;
    // The children are 20x10 and 40x30. Centred in a width of 100 they leave 40 free, so the first
    // starts at 20; spread, those 40 go between them and the second starts at 60. Across the row,
    // Spread acts like Top. At a width of 50 nothing is free, so they touch from 0 on.
    const struct {
        IWindow::WINDOW_LAYOUT layout;
        H alignH;
        V alignV;
        float width;
        Vector3 first;
        Vector3 second;
    } cases[] = {
        {Horizontal, H::Left, V::Top, 100, {0, 0}, {20, 0}},
        {Horizontal, H::Center, V::Center, 100, {20, 45}, {40, 35}},
        {Horizontal, H::Right, V::Bottom, 100, {40, 90}, {60, 70}},
        {Horizontal, H::Spread, V::Spread, 100, {0, 0}, {60, 0}},
        {Horizontal, H::Spread, V::Top, 50, {0, 0}, {20, 0}},
        {Vertical, H::Right, V::Spread, 100, {80, 0}, {60, 70}},
    };
    for (const auto& c : cases) {
        Panel row;
        row.setWindowLayout(c.layout);
        row.setLayoutAlignH(c.alignH);
        row.setLayoutAlignV(c.alignV);
        const Panel* first = place(row, "first", {}, {20, 10, 0});
        Panel* second = place(row, "second", {}, {40, 30, 0});
        row.setSize({c.width, 100, 0});
        // Moves the child out of line on purpose: the row has to put it back with no call to
        // alignLayout.
        second->setPosition({500, 500, 0});
        EXPECT_THAT(first->getPosition(), IsAt(c.first.x, c.first.y));
        EXPECT_THAT(second->getPosition(), IsAt(c.second.x, c.second.y));
    }
}

TEST_F(WindowTree, RowsLayOutHiddenChildrenTooAndOnlyASpreadRowLeavesRoomBetween) {
    Panel row;
    row.setSize({200, 40, 0});
    row.setWindowLayout(IWindow::WINDOW_LAYOUT::Horizontal);
    place(row, "first", {}, {20, 10, 0});
    Panel* second = place(row, "second", {}, {30, 10, 0});
    const Panel* third = place(row, "third", {}, {40, 10, 0});
    // 90 wide, centred, neighbours touching.
    EXPECT_THAT(third->getPosition(), IsAt(105, 15));

    // A hidden child keeps its place and its room.
    second->setVisible(false);
    row.alignLayout();
    EXPECT_THAT(second->getPosition(), IsAt(75, 15));
    EXPECT_THAT(third->getPosition(), IsAt(105, 15));

    // A spread row shares what is left between the neighbours.
    row.setLayoutAlignH(IWindow::WINDOW_LAYOUT_ALIGN_H::Spread);
    // 200 - 90 leaves 110, or 55 for each of the two gaps. The second child stays at 75 because 20
    // + 55 happens to equal its centred place; the third moves to 75 + 30 + 55 = 160.
    EXPECT_THAT(second->getPosition(), IsAt(75, 15));
    EXPECT_THAT(third->getPosition(), IsAt(160, 15));
}

TEST_F(WindowTree, TurnsAndStretchesAboutTheAnchor) {
    Panel* window = place(*screen, "window", {10, 20, 0}, {100, 50, 0});
    // The anchor starts at the middle, here (60, 45). Doubling puts the corner 100 left of it and
    // 50 above it, at (-40, -5).
    window->setScale(2);
    EXPECT_THAT(window->toScreen({}), IsAt(-40, -5));

    // With this state the anchor's offset is scaled too, so the corner stays at the window's
    // position.
    window->setWindowState(WINDOW_STATE_SCALED_ANCHOR | WINDOW_STATE_TRANSFORM_DIRTY, true);
    EXPECT_THAT(window->toScreen({}), IsAt(10, 20));

    // The rotation comes first, so the stretch follows the parent's axes.
    window->setAnchorPoint(0, 0);
    // The point (100, 0) turns to (0, 100), stretches to (0, 300) and lands at (10, 320).
    // Stretching first would leave it at (10, 120).
    window->setScale(1, 3, 1);
    window->setRotation(UiMath::PI_2);
    EXPECT_THAT(window->toScreen({100, 0, 0}), IsAt(10, 320));
    EXPECT_THAT(window->fromParent({10, 320, 0}), IsAt(100, 0));
}

TEST_F(WindowTree, AWindowOnlyPlacedHasTheMatrixThatTheFullProductGives) {
    // Kept drawings compare matrices bit for bit: a window that is neither scaled nor turned must come out as the
    // translation times the identity would, negative zeros included.
    constexpr float kNegativeZero = -0.0f;
    const struct {
        Vector3 position;
        Vector3 anchorPoint;
    } cases[] = {{{10, 20, 0}, {}},
                 {{kNegativeZero, kNegativeZero, kNegativeZero}, {}},
                 {{kNegativeZero, 3, 0}, {0.5f, 0.5f, 0}},
                 {{-7.25f, kNegativeZero, 1}, {1, 0, 0}},
                 {{kNegativeZero, kNegativeZero, 0}, {kNegativeZero, kNegativeZero, 0}}};
    for (const auto& [position, anchorPoint] : cases) {
        Panel* window = place(*screen, "window", position, {100, 50, 0});
        window->setAnchorPoint(anchorPoint);
        window->updateTransform();
        const Vector3 anchor{window->getWidth() * anchorPoint.x, window->getHeight() * anchorPoint.y, anchorPoint.z};
        const Matrix4x4 identity;
        Matrix4x4 expected;
        // For an ordinary anchor the difference is +0, and -0 + +0 is +0, so a position of -0
        // loses its sign here. Copying the position straight into the matrix would keep it.
        UiMath::buildTranslateMatrix(expected, position + (anchor - identity * anchor));
        expected *= identity;
        // Comparing floats would not do, since -0 == +0; only the bytes tell them apart.
        EXPECT_EQ(std::memcmp(window->getLocalMatrix().m, expected.m, sizeof expected.m), 0)
            << position.x << " " << position.y << " " << position.z;
        screen->removeChild(window);
    }
}

TEST_F(WindowTree, ScreenPositionsFollowScrolling) {
    Panel* list = place(*screen, "list", {100, 50, 0});
    list->setScrollPosition({20, 0, 0});
    Panel* row = place(*list, "row", {10, 10, 0}, {20, 20, 0});
    // 100 + 10 less the 20 scrolled gives 90.
    EXPECT_THAT(CoordinateUtil::getScreenPosition(row), IsAt(90, 60));
    EXPECT_THAT(row->toScreen({}), IsAt(90, 60));
    EXPECT_EQ(CoordinateUtil::getWindowPath(row), "screen.list.row");

    CoordinateUtil::centerToTarget(row, list);
    EXPECT_THAT(row->getPosition(), IsAt(60, 40));
    // The row changes parents yet stays where it was on the screen: 100 + 60 - 20 = 140 and 50 +
    // 40 = 90. Index 0 puts it before the list.
    CoordinateUtil::shiftLayer(row, screen.get(), 0);
    EXPECT_THAT(row->getPosition(), IsAt(140, 90));
    EXPECT_EQ(childIds(*screen), "row list");
}

TEST_F(WindowTree, PropertyCacheRestoresTheFirstStateOfWindowsThatRemain) {
    Panel* gone = place(*screen, "gone");
    Panel* window = place(*screen, "window", {5, 6, 0});
    WindowPropCache cache;
    cache.addWindow(gone);
    cache.addWindow(window);
    window->setPosition({});
    window->setScale(3);
    window->setAlpha(0);
    // The second call must not record the changed state, or the restore would bring back scale 3
    // and alpha 0.
    EXPECT_FALSE(cache.addWindow(window));

    cache.restoreProps(gone);
    EXPECT_EQ(window->getAlpha(), 0);
    // One window is gone before the general restore, which still has to reach the other.
    screen->removeChild(gone);
    cache.restoreProps();
    EXPECT_THAT(window->getPosition(), IsAt(5, 6));
    EXPECT_EQ(window->getScale(), UiMath::VEC3_ONE);
    EXPECT_EQ(window->getAlpha(), 1);
}

/// Exits with 0 when the coordinates know no device yet and a screen built then fits the device at the first reset.
[[noreturn]] void checkCoordinatesBeforeTheFirstReset() {
    bool fresh = CoordinateUtil::getDeviceSizeInDesignSpace() == Vector3{} &&
                 CoordinateUtil::toDevicePos({30, 40, 0}) == Vector3{30, 40, 0};
    // The screen has to be built before the reset, so that fitToDevice alone can give it the
    // device's size.
    Screen early;
    CoordinateUtil::reset({1136, 640, 0}, {960, 640, 0});
    early.fitToDevice();
    fresh = fresh && early.getSize() == Vector3{1136, 640, 0};
    std::exit(fresh ? 0 : 1);
}

// The statics are only fresh in a process of their own, before anything has reset them.
TEST(Coordinates, KnowNoDeviceBeforeTheFirstReset) {
    // The threadsafe style starts the test program again for the child; the fast style would only
    // fork and inherit statics that earlier tests have reset.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(checkCoordinatesBeforeTheFirstReset(), testing::ExitedWithCode(0), "");
}

TEST(DynamicAttributes, NeverConvertBetweenTypes) {
    DynamicAttribute attributes = DynamicAttribute().setInt("n", 5).setString("s", "text");
    // A value of another type counts as absent, so the caller's default comes back, even where an
    // int would fit into an int64.
    EXPECT_EQ(attributes.getFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(attributes.getInt64("n", -1), -1);
    EXPECT_FALSE(attributes.addAttribute("n", {7}));
    EXPECT_EQ(attributes.getInt("n"), 5);

    // Unlike addAttribute, a setter replaces an existing entry along with its type, after which
    // getInt falls back to 0.
    attributes.setFloat("n", 2);
    EXPECT_EQ(attributes.getInt("n"), 0);
    EXPECT_EQ(DynamicAttribute::toTypeString(attributes.getAttribute("n")->getType()), "float");
    EXPECT_TRUE(attributes.removeAttribute("s"));
    EXPECT_EQ(attributes.getString("s", "none"), "none");
}

} // namespace
} // namespace qf
