/*
 * Checks that lining up a box's children counts only the visible ones: a hidden child takes up
 * neither room nor spacing and is not moved.
 */
#include "game/common/view/UiAdaptUtil.h"
#include "tests/gui/core/WindowFixture.h"

#include <vector>

namespace qf {
namespace {

using WINDOW_LAYOUT = IWindow::WINDOW_LAYOUT;
using LineUpShown = WindowFixture;

// shown has an entry for each of the three children, expected only for the visible ones, so its
// length is the number of true values in shown.
struct Case {
    const char* what;
    UiAdaptUtil::LineUp how;
    std::vector<bool> shown;
    /// Where the shown children stand, in order.
    std::vector<Vector3> expected;
};

// Three children in a box of 200 by 60, 20, 30 and 40 long and 10, 20 and 30 across.
TEST_F(LineUpShown, HiddenChildrenLeaveNoHole) {
    // With all shown, the row is 20 + 30 + 40 and two gaps of 10, 110 in all, and starts at (200 -
    // 110) / 2 = 45. Hiding the middle one also removes a gap: 70 long, starting at 65.
    const Case cases[] = {
        {"a centred row, all shown", {.spacing = 10}, {true, true, true}, {{45, 25, 0}, {75, 20, 0}, {115, 15, 0}}},
        {"the middle one hidden", {.spacing = 10}, {true, false, true}, {{65, 25, 0}, {95, 15, 0}}},
        {"the first hidden", {.spacing = 10}, {false, true, true}, {{60, 20, 0}, {100, 15, 0}}},
        {"one left alone sits in the middle", {.spacing = 10}, {false, false, true}, {{80, 15, 0}}},
        {"a row from the start", {.centred = false, .spacing = 5}, {false, true, true}, {{0, 20, 0}, {35, 15, 0}}},
        {"a column from the top",
         {.direction = WINDOW_LAYOUT::Vertical, .centred = false, .spacing = 4},
         {true, false, true},
         {{95, 0, 0}, {85, 24, 0}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const bool isColumn = test.how.direction == WINDOW_LAYOUT::Vertical;
        Panel box;
        box.setSize({200, 60, 0});
        const Vector3 sizes[] = {{20, 10, 0}, {30, 20, 0}, {40, 30, 0}};
        std::vector<Panel*> children;
        for (size_t index = 0; index < std::size(sizes); ++index) {
            // Turned for a column, so that 20, 30 and 40 still run along the line. There the third
            // child starts 20 + 4 = 24 down and, 30 wide, sits at (200 - 30) / 2 = 85.
            const Vector3 size = isColumn ? Vector3{sizes[index].y, sizes[index].x, 0} : sizes[index];
            // No case expects -1, so a child still there was not moved; the depth of 3 has to
            // survive.
            children.push_back(place(box, "child", {-1, -1, 3}, size));
            children.back()->setVisible(test.shown[index]);
        }
        UiAdaptUtil::lineUpShown(box, test.how);
        std::vector<Vector3> placed;
        for (const Panel* child : children) {
            if (child->isVisible())
                placed.push_back(child->getPosition());
            else
                EXPECT_THAT(child->getPosition(), IsAt(-1, -1)) << "a hidden child stays where it was";
        }
        // Stops the case here on a mismatch, as the loop below uses one index for both lists.
        ASSERT_EQ(placed.size(), test.expected.size());
        for (size_t index = 0; index < placed.size(); ++index) {
            EXPECT_THAT(placed[index], IsAt(test.expected[index].x, test.expected[index].y)) << index;
            EXPECT_EQ(placed[index].z, 3) << "keeps its depth";
        }
    }
}

} // namespace
} // namespace qf
