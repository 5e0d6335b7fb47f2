/*
 * Measures a touch from its start and captures the mouse once it has moved far enough. The owner
 * calls track first, then tryStart at moves, and finish at the end.
 */
#include "gui/controls/DragGesture.h"

#include "gui/core/UiSystem.h"

namespace qf {

bool DragGesture::isLocked() {
    return UiSystem::getInstance()->hasSystemState(SYSTEM_STATE_NO_DRAG);
}

void DragGesture::track() {
    // A drag whose touch-up never came would otherwise hold the capture for ever.
    finish();
    m_touchStart = UiSystem::getInstance()->getTouchPoint();
    m_touchNumber = UiSystem::getInstance()->getTouchNumber();
}

bool DragGesture::tryStart(bool alongX, bool alongY) {
    UiSystem* ui = UiSystem::getInstance();
    // A new touch has another number, so a start point left from an earlier one is not used.
    if (m_dragging || m_touchNumber != ui->getTouchNumber())
        return false;
    const Vector3 offset = getOffset();
    // Each allowed axis is judged alone and must exceed 20: an offset of 15 on both starts
    // nothing.
    m_dragging = (alongX && std::abs(offset.x) > kThreshold) || (alongY && std::abs(offset.y) > kThreshold);
    if (m_dragging)
        ui->captureMouseEvent(&m_window);
    return m_dragging;
}

bool DragGesture::finish() {
    if (m_dragging)
        UiSystem::getInstance()->releaseMouseEvent(&m_window);
    return std::exchange(m_dragging, false);
}

Vector3 DragGesture::getOffset() const {
    return UiSystem::getInstance()->getTouchPoint() - m_touchStart;
}

} // namespace qf
