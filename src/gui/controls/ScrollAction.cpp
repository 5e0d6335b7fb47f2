/*
 * Keeps track of the child nearest the middle of the view and dresses its neighbours by their
 * distance from it. A scroll goes through setScrollPosition, a new layout through
 * updateChildrenPos, and both end in adjustScrollAction, which first finds the middle child and
 * then sets colour, turn and scale around it. The drawing and touch orders are worked out from the
 * same m_center and m_visibleCount, so these two fields decide which children take part.
 */
#include "gui/controls/ScrollAction.h"

#include "base/math/UiMath.h"

namespace qf {
namespace {

/// Drawn on each side beyond the pages that fit into the view.
constexpr int kSpareChildren = 3;
/// An index that names no child.
constexpr int kNoChild = -1;

/// The distance as a share of `reach`, from -1 to 1.
float shareOf(float distance, float reach) {
    return reach > 0 ? std::clamp(distance / reach, -1.0f, 1.0f) : 0;
}

} // namespace

void ScrollAction::setChildRotation(const Vector3& rotation) {
    m_childRotation = rotation;
    requestLayout();
}

void ScrollAction::setChildScale(const Vector3& scale) {
    m_childScale = scale;
    requestLayout();
}

void ScrollAction::setChildOffsetPos(const Vector3& offset) {
    m_childOffset = offset;
    requestLayout();
}

void ScrollAction::setChildAlpha(float alpha) {
    m_childAlpha = alpha;
    requestLayout();
}

float ScrollAction::getPagePosition(Axis axis, int page) const {
    // Only the near end is limited: page -1 gives 0, while a page past the content keeps its full
    // distance.
    return std::max(static_cast<float>(page) * getPageSize().*axis, 0.0f);
}

void ScrollAction::scrollToPageX(int page, float duration) {
    if (!hasScrollState(SCROLL_STATE_HORIZONTAL))
        return;
    adjustActionIndex();
    tweenScrollPosX(getScrollPosition().x, getPagePosition(kAxisX, page), duration);
}

void ScrollAction::scrollToPageY(int page) {
    if (hasScrollState(SCROLL_STATE_VERTICAL))
        tweenScrollPosY(getScrollPosition().y, getPagePosition(kAxisY, page), kSettleSeconds);
}

void ScrollAction::setScrollToPageX(int page) {
    if (!hasScrollState(SCROLL_STATE_HORIZONTAL))
        return;
    setScrollPosition(withComponent(getScrollPosition(), kAxisX, getPagePosition(kAxisX, page)));
    // The page number is taken as a child index, unchecked. The next adjustActionIndex that finds
    // an axis and children clamps it.
    m_center = page;
}

void ScrollAction::setScrollPosition(float x, float y, float z) {
    ScrollContainer::setScrollPosition(x, y, z);
    const int previous = std::exchange(m_slot, getScrolledItems());
    updateLayout();
    if (m_slot != previous)
        announceSlide();
    adjustScrollAction();
}

void ScrollAction::updateChildrenPos() {
    const IWindow* first = getChildByIndex(0);
    const Vector3 room = getSize() - (first ? first->getSize() : Vector3{});
    // Half the room beside the first child. A view of 300 and a child of 100 give 100, and a child
    // placed there has its middle at 150, the view's own middle at scroll 0.
    const Vector3 pad{room.x / 2, room.y / 2, 0};
    const Vector3 directions{hasListState(LIST_STATE_ROW) ? 1.0f : 0, hasListState(LIST_STATE_COLUMN) ? 1.0f : 0, 0};

    const Vector3 end = lineUpChildren(pad * (directions.x + directions.y), m_childOffset);
    m_contentSize = end + pad * directions - m_childOffset;
    limitScrollPosition(end - (getSize() / 2 - m_childOffset));
    // Has to come before adjustScrollAction, whose loop bounds depend on m_visibleCount.
    adjustActionNum();
    adjustScrollAction();
}

void ScrollAction::adjustActionNum() {
    if (const Axis axis = getScrollAxis())
        m_visibleCount = wholeCells(getSize().*axis / 2, getPageSize().*axis) + kSpareChildren;
}

// Drawn from both ends inward, so that the middle child lies on top; touched from the middle outward.

int ScrollAction::getDrawnIndex(int step) const {
    // With the middle at 5 and children 3 to 7 shown, steps 0 to 4 give 3, 4, 7, 6, 5. The max
    // covers a negative m_center left by setScrollToPageX.
    const int before = std::max(m_center - getFirstShown(), 0);
    return step < before ? getFirstShown() + step : getLastShown() - (step - before);
}

int ScrollAction::getTouchedIndex(int step) const {
    const int middle = std::min(m_center, getLastShown());
    // With the middle at 5, two to a side and ten children, steps 0 to 3 give 5, 4, 3, 6. Step 4
    // would be 7, past getLastReached(), and names no child.
    if (step <= middle - getFirstShown())
        return middle - step;
    const int index = getFirstShown() + step;
    return index <= getLastReached() ? index : kNoChild;
}

float ScrollAction::getDistance(const IWindow& child, Axis axis) const {
    return (getScrollPosition() + getSize() / 2 - child.getPosition() - child.getSize() / 2).*axis;
}

void ScrollAction::adjustActionIndex() {
    const Vector3 old = std::exchange(m_lastScrollPosition, getScrollPosition());
    const Axis axis = getScrollAxis();
    // Without children the clamp below would get an upper bound of -1, under its lower one, which
    // std::clamp does not allow.
    if (!axis || getChildren().empty())
        return;

    // The middle moves little from one call to the next, so a short walk in the direction of scrolling finds it.
    const int direction = getScrollPosition().*axis >= old.*axis ? 1 : -1;
    m_center = std::clamp(m_center, 0, getChildCount() - 1);
    while (const IWindow* next = getChildByIndex(m_center + direction)) {
        // A tie stops the walk, so the present middle child stays until a neighbour is strictly
        // nearer.
        if (std::abs(getDistance(*next, axis)) >= std::abs(getDistance(*getChildByIndex(m_center), axis)))
            break;
        m_center += direction;
    }
}

void ScrollAction::adjustScrollAction() {
    adjustActionIndex();
    const Axis axis = getScrollAxis();
    for (int index = getFirstShown(); axis && index <= getLastReached(); ++index) {
        IWindow& child = *getChildByIndex(index);
        const float distance = getDistance(child, axis);
        const float away = shareOf(distance, child.getSize().*axis);
        adjustColorAction(child, distance);
        adjustRotationAction(child, away);
        adjustScaleAction(child, away);
    }
}

void ScrollAction::adjustColorAction(IWindow& child, float distance) const {
    // In a view 300 wide with a child alpha of 0.4, a distance of 75 gives a share of 0.5 and an
    // alpha of 0.7. From 150 on it stays at 0.4.
    const float nearness = 1 - std::abs(shareOf(distance, getWidth() / 2));
    child.setColorScale({1, 1, 1, std::lerp(m_childAlpha, 1.0f, nearness)});
}

void ScrollAction::adjustRotationAction(IWindow& child, float away) const {
    const Axis hinge = across(getScrollAxis());
    child.setRotation(withComponent({}, hinge, away * m_childRotation.*hinge));
}

void ScrollAction::adjustScaleAction(IWindow& child, float away) const {
    // Falls from m_childScale in the middle to 1 at one child's size away: a scale of 1.5 and an
    // `away` of 0.5 give 1.25.
    child.setScale(UiMath::VEC3_ONE + (m_childScale - UiMath::VEC3_ONE) * (1 - std::abs(away)));
}

void ScrollActionParser::read(const LayoutElement& element, ScrollAction& carousel) {
    carousel.setChildRotation(element.getVector3("child_rotation"));
    carousel.setChildScale(element.getVector3("child_scale", UiMath::VEC3_ONE));
    carousel.setChildOffsetPos(element.getVector3("child_offset"));
    carousel.setChildAlpha(element.getFloat("child_alpha", 1));
}

} // namespace qf
