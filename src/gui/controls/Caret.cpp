/*
 * Blinks a bar by a scheduled callback that flips one flag, and draws it only while that flag is
 * set. The owner is marked for redrawing when the flag, place or size changes.
 */
#include "gui/controls/Caret.h"

#include "gui/core/IWindow.h"
#include "gui/core/UiSystem.h"
#include "gui/style/ColorStyle.h"

namespace qf {
namespace {

constexpr float kBlinkPeriod = 1;

} // namespace

void Caret::show() {
    // Drops the callback of an earlier show, so that the blink restarts with a full lit phase.
    hide();
    m_isLit = true;
    m_owner.markForRedraw();
    // Each call flips the bar once, so a period of 1 is 0.5 lit and 0.5 dark.
    UiSystem::getInstance()->scheduleUpdate(kBlinkPeriod / 2, this, &Caret::onFlashTimeOut);
}

void Caret::hide() {
    if (m_isLit)
        m_owner.markForRedraw();
    m_isLit = false;
    UiSystem::getInstance()->unscheduleUpdate(this);
}

void Caret::setPosition(const Vector3& position) {
    if (m_position != position)
        m_owner.markForRedraw();
    m_position = position;
    m_vertexBuffer.setBufferState(VertexBuffer::Dirty, true);
}

void Caret::setSize(const Vector3& size) {
    if (m_size != size)
        m_owner.markForRedraw();
    m_size = size;
    m_vertexBuffer.setBufferState(VertexBuffer::Dirty, true);
}

void Caret::onFlashTimeOut() {
    m_isLit = !m_isLit;
    m_owner.markForRedraw();
}

void Caret::render(const Matrix4x4& transform, const ColorStyle& color, const RenderData& data) {
    if (m_isLit)
        color.render(m_vertexBuffer, transform, m_position, m_size, data);
}

} // namespace qf
