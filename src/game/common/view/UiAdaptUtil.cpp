/*
 * Turns touch points into design coordinates, and shows, hides or lines up the direct children of
 * a window. No state is kept: lining up works from the visibility and sizes found at the call, so
 * it has to run again after either changes.
 */
#include "game/common/view/UiAdaptUtil.h"

#include "gui/core/CoordinateUtil.h"
#include "gui/core/IWindow.h"
#include "gui/core/UiSystem.h"

namespace qf::UiAdaptUtil {

Vector3 touchPointToUiVector(float x, float y) {
    // The y axis is flipped before the conversion: on a screen 1000 high, a touch at y = 200 goes
    // in as 800.
    return CoordinateUtil::toDesignPos({x, UiSystem::getInstance()->getScreenSize().y - y, 0});
}

void setAllChildrenVisible(IWindow* window, bool visible) {
    for (int index = 0; window && index < window->getChildCount(); ++index)
        window->getChildByIndex(index)->setVisible(visible);
}

void lineUpShown(IWindow& box, const LineUp& how) {
    const bool inRow = how.direction != IWindow::WINDOW_LAYOUT::Vertical;
    const auto along = [inRow](const Vector3& size) { return inRow ? size.x : size.y; };
    const auto across = [inRow](const Vector3& size) { return inRow ? size.y : size.x; };
    float length = 0;
    int shown = 0;
    for (const IWindow* child : box.getChildren()) {
        if (child->isVisible())
            length += along(child->getSize()) + (shown++ > 0 ? how.spacing : 0);
    }
    // Widths 40 and 60 with spacing 10 make a length of 110, so in a box 200 wide a centred line
    // starts at 45. A line longer than its box starts at a negative offset.
    float next = how.centred ? (along(box.getSize()) - length) / 2 : 0;
    for (IWindow* child : box.getChildren()) {
        if (!child->isVisible())
            continue;
        const float side = (across(box.getSize()) - across(child->getSize())) / 2;
        const float z = child->getPosition().z;
        if (inRow)
            child->setPosition(next, side, z);
        else
            child->setPosition(side, next, z);
        next += along(child->getSize()) + how.spacing;
    }
}

} // namespace qf::UiAdaptUtil
