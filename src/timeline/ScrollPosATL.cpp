#include "timeline/ScrollPosATL.h"

#include "gui/core/IWindow.h"

namespace qf {

void ScrollPosATL::onStart() {
    m_elapsed = 0;
    scrollTo(m_info.from);
}

bool ScrollPosATL::onInternalUpdate(float dt) {
    if (!m_info.window || m_elapsed >= m_info.duration)
        return false;
    m_elapsed += dt;
    // The last step may pass the goal by part of a frame; stopping puts that right.
    const float t = m_elapsed / m_info.duration;
    scrollTo(m_info.from * (1 - t) + m_info.to * t);
    return true;
}

void ScrollPosATL::scrollTo(const Vector3& position) const {
    if (m_info.window)
        m_info.window->setScrollPosition(position);
}

} // namespace qf
