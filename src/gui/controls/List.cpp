/*
 * Lines children up in a row or a column and, when windowed, draws and hit-tests just the slots
 * that can be in view. Changes only set a relayout bit; the drawing, touch and measuring functions
 * call updateLayout first, which places the children, limits the scroll position and counts the
 * visible slots. The scroll position picks the first slot, and a visible count of zero hands the
 * work back to the base class.
 */
#include "gui/controls/List.h"

#include "gui/core/UiSystem.h"

#include <algorithm>

namespace qf {
namespace {

/// The view may cut an item at either end.
constexpr int kCutItems = 2;

} // namespace

void List::setScrollPosition(float x, float y, float z) {
    ScrollContainer::setScrollPosition(x, y, z);
    const IWindow* first = getChildByIndex(0);
    // With items of 100 at scale 1, a scroll of 250 gives index 2, the item from 200 to 300 that
    // the view's edge cuts. A list pulled back beyond its start has a negative scroll, which the
    // lower bound turns into index 0. Without a scroll axis or a child the old index stays.
    if (const Axis axis = getScrollAxis(); axis && first)
        m_firstVisible =
            std::max(wholeCells(getScrollPosition().*axis, (first->getSize() * first->getScale()).*axis), 0);
}

void List::setSize(float x, float y, float z) {
    // The window's size enters both the scroll limit and the count of visible slots, so a resize
    // needs a new layout even though no item changed.
    requestLayout();
    IWindow::setSize(x, y, z);
}

const Vector3& List::getContentSize() {
    updateLayout();
    return m_contentSize;
}

void List::updateLayout() {
    // The bit is cleared before the work starts, so a nested call returns at once, and a request
    // made during the layout is kept for the next call.
    if (setListState(LIST_STATE_RELAYOUT, false))
        updateChildrenPos();
}

// In a column, items 40 and 60 high at scale 1 land at 0 and 40 and leave a content height of 100.
// The cursor moves only along the directions whose bits are set, so the content size across a
// plain column stays 0.
void List::updateChildrenPos() {
    Vector3 cursor;
    for (IWindow* child : getChildren()) {
        child->setPosition(cursor);
        if (hasListState(LIST_STATE_ROW))
            cursor.x += child->getWidth() * child->getScale().x;
        if (hasListState(LIST_STATE_COLUMN))
            cursor.y += child->getHeight() * child->getScale().y;
    }
    m_contentSize = cursor;
    // The limit is the part of the content that does not fit: 500 in a window of 300 leaves 200 to
    // scroll. It is negative where the content is smaller than the window.
    limitScrollPosition(cursor - getSize());
    if (hasListState(LIST_STATE_WINDOWED))
        adjustActionNum();
}

void List::adjustActionNum() {
    const IWindow* first = getChildByIndex(0);
    if (!first)
        return;
    // A view of 350 over items of 100 gives 3 + 2 = 5: scrolled by 80, it shows parts of items 0
    // and 4 and the whole of 1 to 3. The size test keeps a zero out of the division, and the
    // horizontal direction wins if both are set.
    if (hasScrollState(SCROLL_STATE_HORIZONTAL) && first->getWidth() > 0)
        m_visibleCount = wholeCells(getWidth(), first->getWidth()) + kCutItems;
    else if (hasScrollState(SCROLL_STATE_VERTICAL) && first->getHeight() > 0)
        m_visibleCount = wholeCells(getHeight(), first->getHeight()) + kCutItems;
}

// The returned cursor includes the gap after the last child: two items 40 high with a gap of 10
// land at 0 and 50, and the result is 100.
Vector3 List::lineUpChildren(Vector3 cursor, const Vector3& gap) {
    for (IWindow* child : getChildren()) {
        child->setPosition(cursor);
        if (hasListState(LIST_STATE_ROW))
            cursor.x += child->getWidth() + gap.x;
        if (hasListState(LIST_STATE_COLUMN))
            cursor.y += child->getHeight() + gap.y;
    }
    return cursor;
}

int List::getScrolledItems() const {
    const IWindow* first = getChildByIndex(0);
    const Axis axis = getScrollAxis();
    return first && axis ? wholeCells(getScrollPosition().*axis, first->getSize().*axis) : 0;
}

void List::announceSlide() {
    if (getScrollPosition().x > 0 && getScrollPosition().x < m_contentSize.x)
        UiSystem::getInstance()->dispatchGlobalEvent(SystemEvent::GLOBAL_LIST_SLIDE, *this);
}

IWindow* List::askShownChildren(const Vector3& point, IWindow* (*question)(IWindow&, const Vector3&)) {
    if (!isOnMe(point) || !isEnabled())
        return nullptr;
    // Children are placed in content coordinates, so the scroll is added first: a touch at 30 in a
    // list scrolled by 250 asks about 280. The first child with an answer ends the search.
    const Vector3 content = point + getScrollPosition();
    for (int step = 0; step < getShownCount(); ++step) {
        IWindow* child = getChildByIndex(getTouchedIndex(step));
        if (IWindow* answer = child ? question(*child, child->fromParent(content)) : nullptr)
            return answer;
    }
    return nullptr;
}

IWindow* List::findChildUnderPoint(const Vector3& point) {
    updateLayout();
    if (m_visibleCount == 0)
        return IWindow::findChildUnderPoint(point);
    return askShownChildren(point,
                            [](IWindow& child, const Vector3& at) { return child.isOnMe(at) ? &child : nullptr; });
}

IWindow* List::findWindowUnderPoint(const Vector3& point) {
    updateLayout();
    if (m_visibleCount == 0)
        return IWindow::findWindowUnderPoint(point);
    if (!isOnMe(point))
        return nullptr;
    IWindow* found =
        askShownChildren(point, [](IWindow& child, const Vector3& at) { return child.findWindowUnderPoint(at); });
    // A touch on the list that no shown child takes belongs to the list itself, also when the list
    // is disabled and its children were not asked.
    return found ? found : this;
}

void List::render(const RenderData& data) {
    IWindow::render(data);
    updateLayout();
}

bool List::systemRenderChildren(const RenderData& data) {
    updateLayout();
    if (m_visibleCount == 0)
        return ScrollContainer::systemRenderChildren(data);
    for (int step = 0; step < getShownCount(); ++step) {
        if (IWindow* child = getChildByIndex(getDrawnIndex(step)))
            child->systemRender(data);
    }
    return true;
}

bool List::systemAfterRenderChildren() {
    updateLayout();
    if (m_visibleCount == 0)
        return ScrollContainer::systemAfterRenderChildren();
    // Visits the same slots as systemRenderChildren, so the two loops must change together.
    for (int step = 0; step < getShownCount(); ++step) {
        if (IWindow* child = getChildByIndex(getDrawnIndex(step)))
            child->systemAfterRender();
    }
    return true;
}

void ListParser::read(const LayoutElement& element, List& list) {
    list.resetListState(static_cast<uint32_t>(element.getInt("list_state", List::kDefaultListState)));
}

void ListParser::copy(const List& from, List& to) {
    to.resetListState(from.getListState());
}

} // namespace qf
