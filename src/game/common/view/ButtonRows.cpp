/*
 * Measures the visible children first, then places them from left to right, changing only their x.
 */
#include "game/common/view/ButtonRows.h"

#include "gui/core/IWindow.h"

namespace qf {

void centerVisibleChildren(IWindow& row, float gap) {
    // Cancels the one gap too many that the sum adds: two children of 100 with a gap of 12 make
    // 212, so in a row of 300 the first stands at 44.
    float width = -gap;
    for (const IWindow* child : row.getChildren())
        width += child->isVisible() ? child->getWidth() + gap : 0;
    float x = (row.getWidth() - width) / 2;
    for (IWindow* child : row.getChildren()) {
        if (!child->isVisible())
            continue;
        child->setPosition(x, child->getPosition().y, child->getPosition().z);
        x += child->getWidth() + gap;
    }
}

} // namespace qf
