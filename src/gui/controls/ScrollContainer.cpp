/*
 * Turns touches into a scroll position, settles that position after a drag, and draws just the
 * children that overlap the view. A touch-down stores the start position, moves set the position
 * from that start and the whole drag offset, and endTouch springs back or turns a page by way of
 * tweenScrollPos. Drags and tweens alike go through the virtual setScrollPosition, so subclasses
 * see every such step and the indicator is refreshed with it. The indicator is a sibling window
 * found by id, which is why it can only be linked once there is a parent.
 */
#include "gui/controls/ScrollContainer.h"

#include "base/math/UiMath.h"
#include "gui/actions/Actions.h"
#include "gui/controls/SliderBar.h"
#include "gui/controls/WindowClip.h"
#include "gui/render/IRenderSystem.h"

namespace qf {
namespace {

constexpr float kShortestTween = 20;
constexpr float kFadeSeconds = 0.2f;
/// A finger that ends nearer than this to where it came down turns no page.
constexpr float kLeastPageTurn = 1;

} // namespace

// One id for all fades of this container's indicator, so that a new fade can remove the one before
// it.
ScrollContainer::ScrollContainer() : m_fadeId(ActionMgr::genId()) {}

// The range and its pages

void ScrollContainer::setPageSize(float x, float y, float z) {
    // Page counts and indices use these as the cell size, which therefore must not be 0.
    m_pageSize = {std::max(x, 1.0f), std::max(y, 1.0f), z};
}

bool ScrollContainer::scrollsAlong(Axis axis) const {
    return hasScrollState(axis == kAxisX ? SCROLL_STATE_HORIZONTAL : SCROLL_STATE_VERTICAL);
}

// An Axis is a pointer to a Vector3 member, so callers must test for null before they apply it
// with `.*`.
Axis ScrollContainer::getScrollAxis() const {
    if (scrollsAlong(kAxisX))
        return kAxisX;
    return scrollsAlong(kAxisY) ? kAxisY : nullptr;
}

Vector3 ScrollContainer::getMaxScrollPosition() {
    const Vector3 beyondView = getContentSize() - getSize();
    return {std::max(beyondView.x, 0.0f), std::max(beyondView.y, 0.0f), 0};
}

int ScrollContainer::getNumPages(Axis axis) {
    // Rounds up: content of 250 in pages of 100 makes 349 and thus 3 pages, content of 200 makes
    // 299 and thus 2.
    return wholeCells(m_pageSize.*axis + getContentSize().*axis - 1, m_pageSize.*axis);
}

int ScrollContainer::getPageIndex(Axis axis) {
    const int pages = getNumPages(axis);
    return std::min(std::max(wholeCells(getScrollPosition().*axis, m_pageSize.*axis), 0), pages);
}

// Scrolling

void ScrollContainer::setScrollPosition(float x, float y, float z) {
    IWindow::setScrollPosition(x, y, z);
    updateSliderBar();
}

void ScrollContainer::limitScrollPosition(const Vector3& limit) {
    const auto [x, y, z] = getScrollPosition();
    // The order of min and max matters when the limit is negative: -50 still ends at 0, where
    // std::clamp would get its bounds the wrong way round.
    setScrollPosition(std::max(std::min(x, limit.x), 0.0f), std::max(std::min(y, limit.y), 0.0f), z);
}

void ScrollContainer::tweenToPage(Axis axis, int page) {
    if (!scrollsAlong(axis))
        return;
    // The last page may be cut short: with content 250, view 100 and pages of 100, page 2 would
    // start at 200 but stops at 150.
    const float to = std::clamp(static_cast<float>(page) * m_pageSize.*axis, 0.0f, getMaxScrollPosition().*axis);
    tweenScrollPos(axis, getScrollPosition().*axis, to, kSettleSeconds);
}

void ScrollContainer::tweenScrollPosition(float x, float y, float /*z*/, float duration) {
    tweenScrollPosX(getScrollPosition().x, x, duration);
    tweenScrollPosY(getScrollPosition().y, y, duration);
}

void ScrollContainer::tweenScrollPos(Axis axis, float from, float to, float duration) {
    // Replaces one component of the current position, so tweens on x and y can run side by side
    // without undoing each other.
    const auto scrollTo = [this, axis](float value) {
        setScrollPosition(withComponent(getScrollPosition(), axis, value));
    };
    ValueTween& tween = axis == kAxisX ? m_tweenX : m_tweenY;
    if (std::abs(from - to) < kShortestTween) {
        // A tween still running on this axis would otherwise move the position away again with its
        // next value.
        tween.cancel();
        scrollTo(to);
        return;
    }
    tween.run({.from = from,
               .to = to,
               .duration = duration,
               .curve = TWEEN_TYPE::Quintic,
               .onValue = {this, scrollTo},
               .onStarted = {this, [this] { dispatchEvent(ScrollEvent::SCROLL_ACTION_START); }},
               .onStopped = {this, [this] { dispatchEvent(ScrollEvent::SCROLL_ACTION_STOP); }}});
}

// Dragging

bool ScrollContainer::onPreTouchBegin(const Vector3& /*point*/) {
    if (m_dragEnabled) {
        m_drag.track();
        m_scrollStart = getScrollPosition();
    }
    return true;
}

bool ScrollContainer::onPreTouchMove(const Vector3& /*point*/) {
    if (DragGesture::isLocked() || !m_dragEnabled)
        return true;
    m_drag.tryStart(scrollsAlong(kAxisX), scrollsAlong(kAxisY));
    if (isDragging()) {
        Vector3 offset = m_drag.getOffset();
        for (const Axis axis : {kAxisX, kAxisY}) {
            if (!scrollsAlong(axis))
                offset.*axis = 0;
        }
        adjustOffset(offset);
        // Counted from the start of the touch, not from the last move, so errors do not add up.
        // The content follows the finger: a start of 100 and an offset of -30 give 130.
        setScrollPosition(m_scrollStart - offset);
    }
    return true;
}

bool ScrollContainer::onPreTouchEnd(const Vector3& /*point*/) {
    return !endTouch();
}

bool ScrollContainer::onPreTouchCancelled(const Vector3& /*point*/) {
    // A cancelled touch also returns false while dragging is disabled, unlike onPreTouchEnd.
    return !endTouch() && m_dragEnabled;
}

void ScrollContainer::onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) {
    // If a pre-touch hook has already ended the drag, this does nothing, so the page turn is not
    // made twice.
    if (isDragging())
        endTouch();
}

void ScrollContainer::onPostTouchCancelled(const Vector3& point, IWindow* handler) {
    ScrollContainer::onPostTouchEnd(point, handler);
}

bool ScrollContainer::endTouch() {
    // The offset must be used before finish() ends the drag, and the indicator updated after it,
    // because it is wanted only while isDragging() holds.
    if (isDragging()) {
        Vector3 offset = m_drag.getOffset();
        adjustOffset(offset);
        adjustScrollPos(offset);
    }
    const bool dragged = m_drag.finish();
    updateSliderBar();
    return dragged;
}

void ScrollContainer::adjustOffset(Vector3& offset) {
    if (!hasScrollState(SCROLL_STATE_BOUNDED))
        return;
    const Vector3 end = getMaxScrollPosition();
    // Keeps start minus offset between 0 and the end. A start of 100 and an end of 400 allow
    // offsets from -300 to 100.
    for (const Axis axis : {kAxisX, kAxisY})
        offset.*axis = std::clamp(offset.*axis, m_scrollStart.*axis - end.*axis, m_scrollStart.*axis);
}

void ScrollContainer::adjustScrollPos(const Vector3& offset) {
    const Vector3 end = getMaxScrollPosition();
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (!scrollsAlong(axis))
            continue;
        const float position = getScrollPosition().*axis;
        // Springing back takes precedence over paging. Otherwise, with pages of 100, a drag from
        // 100 to 130 has a negative offset and goes on to page 2, at 200, while one from 200 back
        // to 130 settles on page 1, at 100.
        if (const float inRange = std::clamp(position, 0.0f, end.*axis); inRange != position)
            tweenScrollPos(axis, position, inRange, kSettleSeconds);
        else if (hasScrollState(SCROLL_STATE_PAGING) && std::abs(offset.*axis) >= kLeastPageTurn)
            tweenToPage(axis, getPageIndex(axis) + (offset.*axis < 0 ? 1 : 0));
    }
}

// The indicator

bool ScrollContainer::postAttachedFromXml() {
    findSliderBar();
    updateSliderBar();
    return true;
}

bool ScrollContainer::setVisible(bool visible) {
    // The indicator is a sibling, not a child, so it has to be told separately when the container
    // is hidden.
    const bool changed = IWindow::setVisible(visible);
    updateSliderBar();
    return changed;
}

void ScrollContainer::setSliderBar(std::string_view id) {
    m_sliderBarId = id;
    findSliderBar();
    if (m_sliderBar)
        m_sliderBar->setScrollState(scrollsAlong(kAxisX) ? SliderBar::Direction::Horizontal
                                                         : SliderBar::Direction::Vertical);
    updateSliderBar();
}

void ScrollContainer::findSliderBar() {
    // Without a parent the link stays as it is, and postAttachedFromXml looks again. An id that
    // belongs to another kind of window gives null.
    if (const IWindow* parent = getParent())
        m_sliderBar = m_sliderBarId.empty() ? nullptr : dynamic_cast<SliderBar*>(parent->findChildById(m_sliderBarId));
}

void ScrollContainer::updateSliderBar() {
    SliderBar* bar = m_sliderBar.get();
    if (!bar)
        return;
    const Axis axis = scrollsAlong(kAxisX) ? kAxisX : kAxisY;
    const float view = getSize().*axis;
    const float range = m_contentSize.*axis - view;
    // The last argument has the same share of the range as the view has of the content: a view of
    // 100 on content of 400 leaves a range of 300 and gives 75.
    const bool scrollable = bar->setProgress(static_cast<int>(getScrollPosition().*axis), 0, static_cast<int>(range),
                                             wholeCells(view * range, m_contentSize.*axis));
    const bool wanted = scrollable && isDragging() && isVisible();
    if (wanted != bar->isVisible())
        fadeSliderBar(*bar, wanted);
}

void ScrollContainer::fadeSliderBar(SliderBar& bar, bool in) {
    ActionMgr::getInstance()->removeActionById(m_fadeId);
    bar.setVisible(true);
    const float alpha = bar.getAlpha();
    // The time shrinks with the way left, so a fade taken up halfway keeps its speed: from alpha
    // 0.25 fading in takes 0.15 seconds.
    if (in)
        act::run(act::alphaTo(&bar, alpha, 1, (1 - alpha) * kFadeSeconds), m_fadeId);
    else
        act::run(act::sequence(act::alphaTo(&bar, alpha, 0, alpha * kFadeSeconds), act::show(&bar, false)), m_fadeId);
}

// Drawing

void ScrollContainer::enableClipping(bool on) {
    if (!on) {
        popClip();
        return;
    }
    IRenderSystem* system = IRenderSystem::getInstance();
    // Must be read before pushClip, to tell an outer clip from this container's own.
    const bool nested = system->getRenderState().has(RenderState::Clip);
    pushClip(*this);
    if (nested) {
        // Inside another container's clip only the shared rectangle remains: blend, culling and depth test start
        // from their defaults.
        RenderState clipped;
        clipped.clipRect = system->getRenderState().clipRect;
        clipped.setRenderState(RenderState::Clip, true);
        system->setRenderState(clipped);
    }
}

void ScrollContainer::preRender(const RenderData& data) {
    // postRender tests the same bit before it pops the clip, so the bit must not change between
    // the two calls.
    if (!hasScrollState(SCROLL_STATE_NO_CLIP))
        enableClipping(true);
    IWindow::preRender(data);
}

void ScrollContainer::postRender(const RenderData& data) {
    IWindow::postRender(data);
    if (!hasScrollState(SCROLL_STATE_NO_CLIP))
        enableClipping(false);
}

bool ScrollContainer::isInView(const IWindow& child) const {
    const Vector3 start = child.getPosition() - getScrollPosition();
    // The scale counts from the child's position, so an enlarged child stays in view longer. One
    // that ends exactly at the near edge is skipped.
    const Vector3 end = start + child.getSize() * child.getScale();
    return start.x <= getWidth() && start.y <= getHeight() && end.x > 0 && end.y > 0;
}

bool ScrollContainer::systemRenderChildren(const RenderData& data) {
    for (int index = 0; index < getChildCount(); ++index) {
        if (IWindow* child = getChildByIndex(index); child && isInView(*child))
            child->systemRender(data);
    }
    return true;
}

bool ScrollContainer::systemAfterRenderChildren() {
    for (int index = 0; index < getChildCount(); ++index) {
        if (IWindow* child = getChildByIndex(index); child && isInView(*child))
            child->systemAfterRender();
    }
    return true;
}

void ScrollContainerParser::read(const LayoutElement& element, ScrollContainer& container) {
    // The state and content size come before the slider bar, since setSliderBar takes its
    // direction from the state and updates the indicator at once.
    container.resetScrollState(
        static_cast<uint32_t>(element.getInt("scroll_state", ScrollContainer::kDefaultScrollState)));
    container.setContentSize(element.getVector3("content_size"));
    container.setPageSize(element.getVector3("page_size", UiMath::VEC3_ONE));
    container.setSliderBar(element.getString("slider_bar"));
}

void ScrollContainerParser::copy(const ScrollContainer& from, ScrollContainer& to) {
    to.resetScrollState(from.getScrollState());
    // Copies the stored size, as the virtual getContentSize may return one that a subclass has
    // worked out.
    to.setContentSize(from.getSetContentSize());
    to.setPageSize(from.getPageSize());
    to.setSliderBar(from.getSliderBarId());
}

} // namespace qf
