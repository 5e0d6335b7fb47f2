/*
 * Moves a window along with the finger, within optional limits and only along the enabled axes.
 * Both pre-touch endings go through endTouch, and the post-touch hooks do so only if a drag is
 * still under way.
 */
#include "gui/controls/Slider.h"

#include "gui/core/UiSystem.h"

#include <algorithm>

namespace qf {

bool Slider::onPreTouchBegin(const Vector3& /*point*/) {
    m_drag.track();
    m_touchDownPosition = getPosition();
    dispatchEvent(SliderEvent::SLIDE_PRETOUCH);
    return true;
}

bool Slider::onPreTouchMove(const Vector3& /*point*/) {
    if (DragGesture::isLocked())
        return true;
    if (m_drag.tryStart(hasSlideState(SLIDE_STATE_HORIZONTAL), hasSlideState(SLIDE_STATE_VERTICAL))) {
        // Taken when the drag starts, so the window does not jump: at 100 with the finger at 130
        // the grip is -30, and a finger at 150 puts it at 120.
        m_grip = getPosition() - UiSystem::getInstance()->getTouchPoint();
        dispatchEvent(SliderEvent::SLIDE_START);
    }
    if (isDragging())
        followFinger();
    return true;
}

void Slider::followFinger() {
    Vector3 to = UiSystem::getInstance()->getTouchPoint() + m_grip;
    if (hasSlideState(SLIDE_STATE_MIN_LIMIT))
        to = {std::max(to.x, m_minPosition.x), std::max(to.y, m_minPosition.y), to.z};
    if (hasSlideState(SLIDE_STATE_MAX_LIMIT))
        to = {std::min(to.x, m_maxPosition.x), std::min(to.y, m_maxPosition.y), to.z};
    setPosition({hasSlideState(SLIDE_STATE_HORIZONTAL) ? to.x : getPosition().x,
                 hasSlideState(SLIDE_STATE_VERTICAL) ? to.y : getPosition().y, to.z});
}

void Slider::onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) {
    if (isDragging())
        endTouch();
}

bool Slider::endTouch() {
    // Sent before finish(), so a listener can still ask isDragging() whether the touch was a drag.
    dispatchEvent(SliderEvent::SLIDE_STOP);
    return m_drag.finish();
}

void SliderParser::read(const LayoutElement& element, Slider& slider) {
    slider.resetSlideState(static_cast<uint32_t>(element.getInt("slide_state", Slider::kDefaultSlideState)));
    // A missing attribute keeps the limit the slider already has.
    slider.setMinPosition(element.getVector3("min_pos", slider.getMinPosition()));
    slider.setMaxPosition(element.getVector3("max_pos", slider.getMaxPosition()));
}

} // namespace qf
