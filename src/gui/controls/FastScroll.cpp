/*
 * Shows a long list through a small pool of item windows used as a ring. adjustChildNum sizes the
 * pool and resets the ring; a layout pass then places and binds the items in index order.
 * Scrolling by coordinates turns the ring through m_head and moves only the items that left the
 * view, while the jumps place the whole pool anew. Changes to the layout merely set a flag, which
 * the next draw or scroll acts on.
 */
#include "gui/controls/FastScroll.h"

namespace qf {
namespace {

int divideRoundingUp(int dividend, int divisor) {
    return dividend / divisor + (dividend % divisor > 0 ? 1 : 0);
}

} // namespace

bool FastScroll::changeLineLength(int& length, int value) {
    // The length serves as a divisor throughout, so it never drops below 1.
    value = std::max(value, 1);
    if (std::exchange(length, value) == value)
        return false;
    requestLayout();
    return true;
}

void FastScroll::setPageSize(float x, float y, float z) {
    ScrollContainer::setPageSize(x, y, z);
    requestLayout();
}

bool FastScroll::postAttachedFromXml() {
    adjustChildNum();
    return ScrollContainer::postAttachedFromXml();
}

void FastScroll::adjustChildNum() {
    if (getChildren().empty())
        return;
    int target = 0;
    if (const Axis axis = getScrollAxis()) {
        const int linesInView =
            divideRoundingUp(static_cast<int>(getSize().*axis), static_cast<int>(getPageSize().*axis));
        // One spare line is added. A view of 250 with cells of 100 and 2 columns has 3 lines in
        // view, so the pool gets 2 * 4 = 8 items.
        target = getLineLength() * (std::max(linesInView, 0) + 1);
    }
    while (getChildCount() > target)
        removeChild(getChildren().back());
    // The number of rounds is fixed beforehand, so the loop ends even if cloneChild yields
    // nothing.
    for (int missing = target - getChildCount(); missing > 0; --missing)
        addChild(cloneChild());
    adjustChildParam();
}

void FastScroll::adjustChildParam() {
    m_head = 0;
    m_poolSize = getChildCount();
    const int lines = m_poolSize / getLineLength();
    if (const Axis axis = getScrollAxis())
        m_recycleStep = static_cast<float>(lines) * getPageSize().*axis;
}

// Seven items in 3 columns with cells of 100 need 3 lines, so 300 along the axis. The other
// components stay those of one cell.
Vector3 FastScroll::adjustContentSize(int count) const {
    Vector3 size = getPageSize();
    if (const Axis axis = getScrollAxis())
        size.*axis *= static_cast<float>(divideRoundingUp(count, getLineLength()));
    return size;
}

void FastScroll::setItemCount(int count) {
    setContentSize(adjustContentSize(count));
    requestLayout();
}

// An override must show the item again too, because moveItem hides those outside the content and
// only this call brings them back.
bool FastScroll::onChildrenDataChanged(int /*index*/, IWindow* item) {
    if (item)
        item->setVisible(true);
    return item != nullptr;
}

// With 3 columns and cells 100 wide and 50 high, an item at x 200, y 100 has index 3 * 2 + 2 = 8.
int FastScroll::getDataIndex(const IWindow& item) const {
    // Rounded, because a cell of a fractional size does not divide its own multiples exactly.
    const auto cellAlong = [&](Axis axis) {
        return static_cast<int>(std::lround(item.getPosition().*axis / getPageSize().*axis));
    };
    const Axis axis = getScrollAxis();
    return axis ? getLineLength() * cellAlong(axis) + cellAlong(across(axis)) : 0;
}

void FastScroll::updateChildrenData() {
    for (int index = 0; IWindow* item = getChildByIndex(index); ++index)
        onChildrenDataChanged(getDataIndex(*item), item);
}

// With 8 items and m_head at 2, place 7 is child 1.
IWindow* FastScroll::getPooledItem(int place) const {
    return m_poolSize > 0 ? getChildByIndex((m_head + place) % m_poolSize) : nullptr;
}

// A pending layout starts again from index 0 and scroll position zero.
void FastScroll::updateLayout() {
    if (setScrollState(SCROLL_STATE_RELAYOUT, false))
        updateChildrenPos(0, {});
}

void FastScroll::updateChildrenPos(int firstIndex, const Vector3& scrollPosition) {
    const Axis axis = getScrollAxis() == kAxisX ? kAxisX : kAxisY;
    for (int place = 0; place < m_poolSize; ++place) {
        IWindow* item = getPooledItem(place);
        if (!item)
            break;
        const int index = firstIndex + place;
        const int line = index / getLineLength();
        Vector3 position = item->getPosition();
        position.*axis = static_cast<float>(line) * getPageSize().*axis;
        position.*across(axis) = static_cast<float>(index % getLineLength()) * getPageSize().*across(axis);
        item->setPosition(position);
        onChildrenDataChanged(index, item);
    }
    // IWindow's version is named because the override here would start recycling the items just
    // placed.
    IWindow::setScrollPosition(scrollPosition.x, scrollPosition.y, scrollPosition.z);
}

void FastScroll::scrollToPage(int page) {
    if (getChildren().empty())
        return;
    // The pending layout is dropped, or the next draw would send the list back to its first item.
    setScrollState(SCROLL_STATE_RELAYOUT, false);
    if (const Axis axis = getScrollAxis())
        updateChildrenPos(page * getLineLength(),
                          withComponent({}, axis, static_cast<float>(page) * getPageSize().*axis));
    else
        updateChildrenPos(0, {});
}

void FastScroll::scrollPageByIndex(int index) {
    const int line = index / getLineLength();
    const Axis axis = getScrollAxis();
    setScrollPosition(axis ? withComponent({}, axis, static_cast<float>(line) * getPageSize().*axis) : Vector3{});
}

void FastScroll::setScrollPosition(const Vector3& position) {
    Vector3 target = position;
    int page = 0;
    if (const Axis axis = getScrollAxis()) {
        target.*axis = std::clamp(target.*axis, 0.0f, getMaxScrollPosition().*axis);
        page = wholeCells(target.*axis, getPageSize().*axis);
    }
    scrollToPage(page);
    // scrollToPage leaves the view at the edge of a line, so the exact offset is set after it.
    IWindow::setScrollPosition(target.x, target.y, target.z);
}

void FastScroll::setScrollPosition(float x, float y, float z) {
    // Recycling reads item positions, so a pending layout has to run first. Run later, it would
    // also undo this scroll.
    updateLayout();
    if (const Axis axis = getScrollAxis(); axis && m_recycleStep > 0)
        recycle(axis, Vector3{x, y, z}.*axis);
    ScrollContainer::setScrollPosition(x, y, z);
}

// The passes measure from the offset in force before the move, so the items follow one call behind; the spare line
// of the pool covers the view meanwhile.
void FastScroll::recycle(Axis axis, float offset) {
    const IWindow* head = getPooledItem(0);
    if (!head)
        return;
    const float old = getScrollPosition().*axis;
    const float cell = getPageSize().*axis;
    const float ahead = old - head->getPosition().*axis;
    // With cells of 100, a step of 400, the head at 0 and the old offset 1050, the pool moves by
    // 1000. Rounding down keeps the head's line at or before the offset, also for negative
    // distances.
    if (std::abs(ahead) >= m_recycleStep) {
        // Nothing of the pool reaches the old view, as after a long jump, so the pool moves as a whole.
        const float distance = std::floor(ahead / cell) * cell;
        for (int place = 0; place < m_poolSize && getPooledItem(place); ++place)
            moveItem(*getPooledItem(place), axis, distance);
    } else if (offset > old) {
        recycleForward(axis, old);
        // After a turn in direction the pool may begin below the offset. With lines at 300 to 600,
        // an old offset of 250 and a view of 250, the line at 600 moves to 200.
        if (const IWindow* first = getPooledItem(0); first && first->getPosition().*axis - old > 0)
            recycleBackward(axis, old);
    } else {
        recycleBackward(axis, old);
        const IWindow* last = getPooledItem(m_poolSize - 1);
        if (last && getSize().*axis > last->getPosition().*axis - old + cell)
            recycleForward(axis, old);
    }
}

// Moves items that end at or before the old offset. With cells of 100 and an offset of 250, the
// one at 100 goes and the one at 200 stays. The loop moves each item at most once.
void FastScroll::recycleForward(Axis axis, float old) {
    for (int moved = 0; moved < m_poolSize; ++moved) {
        IWindow* head = getPooledItem(0);
        if (!head || head->getPosition().*axis - old + getPageSize().*axis > 0)
            return;
        m_head = (m_head + 1) % m_poolSize;
        moveItem(*head, axis, m_recycleStep);
    }
}

void FastScroll::recycleBackward(Axis axis, float old) {
    for (int moved = 0; moved < m_poolSize; ++moved) {
        IWindow* tail = getPooledItem(m_poolSize - 1);
        if (!tail || tail->getPosition().*axis - old <= getSize().*axis)
            return;
        // Adding m_poolSize first keeps the remainder from going negative: head 0 of 8 becomes 7.
        m_head = (m_head + m_poolSize - 1) % m_poolSize;
        moveItem(*tail, axis, -m_recycleStep);
    }
}

void FastScroll::moveItem(IWindow& item, Axis axis, float distance) {
    const float cell = getPageSize().*axis;
    // Snapping to whole cells keeps float errors from adding up over many moves. The position must
    // be set before getDataIndex derives the index from it.
    const float position = std::round((item.getPosition().*axis + distance) / cell) * cell;
    item.setPosition(withComponent(item.getPosition(), axis, position));
    if (position >= 0 && position < getContentSize().*axis)
        onChildrenDataChanged(getDataIndex(item), &item);
    else
        item.setVisible(false);
}

void FastScroll::forward(const FastListEvent::Name& name, const IEvent& event) {
    dispatchEvent(name, {.item = event.getEventDispatcher()});
}

void FastScroll::render(const RenderData& data) {
    updateLayout();
    IWindow::render(data);
}

void FastScrollParser::read(const LayoutElement& element, FastScroll& list) {
    list.setRow(element.getInt("row", 1));
    list.setColumn(element.getInt("column", 1));
}

} // namespace qf
