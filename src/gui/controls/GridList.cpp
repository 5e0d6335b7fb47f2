/*
 * Scrolls to a child's line and fits the content size to the grid whenever the children are
 * placed.
 */
#include "gui/controls/GridList.h"

namespace qf {

void GridList::scrollPosByIndex(int index) {
    if (!getChildByIndex(index))
        return;
    Vector3 position = getScrollPosition();
    if (getMode() == Mode::FillRows || getMode() == Mode::FillColumns)
        position.*getGrowthAxis() = getCellPosition(index).*getGrowthAxis();
    setScrollPosition(position);
}

void GridList::updateChildrenPos() {
    GridLayout::updateChildrenPos();
    Vector3 content = getCellPosition(getChildCount());
    if (getChildCount() % getLineLength() != 0)
        content.*getGrowthAxis() += getGap().*getGrowthAxis();

    const bool changed = content != getContentSize();
    setContentSize(content);
    if (changed)
        setScrollPosition(getScrollPosition());
}

} // namespace qf
