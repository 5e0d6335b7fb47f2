#include "gui/controls/CardList.h"

#include "base/math/UiMath.h"

namespace qf {

void CardList::setChildScale(const Vector3& scale) {
    m_childScale = scale;
    requestLayout();
}

void CardList::setChildOffsetPos(const Vector3& offset) {
    m_childOffset = offset;
    requestLayout();
}

void CardList::updateChildrenPos() {
    const IWindow* first = getChildByIndex(0);
    const Vector3 card = first ? first->getSize() : Vector3{};
    const Vector3 anchor = first ? card * first->getAnchorPoint() : Vector3{};

    // The first card, enlarged about its anchor, begins at 0; the last one can be scrolled to that place.
    const Vector3 start{anchor.x * (m_childScale.x - 1), getHeight() / 2 - anchor.y, 0};
    Vector3 end = lineUpChildren(start, m_childOffset);
    end.x += getWidth() - card.x - start.x;

    m_contentSize = end - m_childOffset;
    limitScrollPosition(end - getSize());
    if (hasListState(LIST_STATE_WINDOWED))
        adjustActionNum();
    adjustScaleAction();
}

float CardList::getPitch(Axis axis) const {
    const IWindow* first = getChildByIndex(0);
    return first && axis ? first->getSize().*axis + m_childOffset.*axis : 0;
}

// Scroll offset k times the pitch brings card k to the place of card 0, so counting by the card's own size would
// lag behind overlapping cards and run ahead of spaced ones, leaving cards in view undrawn.
int CardList::getLeadingCard() const {
    const Axis axis = getScrollAxis();
    return axis ? std::max(wholeCells(getScrollPosition().*axis, getPitch(axis)), 0) : 0;
}

void CardList::adjustActionNum() {
    constexpr int kCutCards = 2;
    const Axis axis = getScrollAxis();
    if (const float pitch = getPitch(axis); pitch > 0)
        m_visibleCount = wholeCells(getSize().*axis, pitch) + kCutCards;
    else if (axis && getChildByIndex(0))
        m_visibleCount = getChildCount();
}

void CardList::setScrollPosition(float x, float y, float z) {
    ScrollContainer::setScrollPosition(x, y, z);
    m_firstVisible = getLeadingCard();
    // The slide sounds at each whole card's width scrolled, whatever the step from card to card.
    const int previousSlide = std::exchange(m_slideCard, getScrolledItems());
    updateLayout();
    if (m_slideCard != previousSlide)
        announceSlide();
    adjustScaleAction();
}

void CardList::adjustScaleAction() {
    if (!hasScrollState(SCROLL_STATE_HORIZONTAL))
        return;
    for (int index = m_firstVisible; index < m_firstVisible + m_visibleCount; ++index) {
        IWindow* card = getChildByIndex(index);
        if (!card || card->getWidth() <= 0)
            continue;
        const Vector3 position = card->getPosition();
        const float away = std::clamp((position.x - getScrollPosition().x) / card->getWidth(), -1.0f, 1.0f);
        card->setPosition({position.x, position.y, 1 - m_childOffset.z * away});
        card->setScale(UiMath::VEC3_ONE + (m_childScale - UiMath::VEC3_ONE) * (1 - std::abs(away)));
    }
}

void CardListParser::read(const LayoutElement& element, CardList& list) {
    list.setChildScale(element.getVector3("child_scale", UiMath::VEC3_ONE));
    list.setChildOffsetPos(element.getVector3("child_offset"));
}

} // namespace qf
