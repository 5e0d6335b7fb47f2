/*
 * Folds and unfolds a menu by capping how far its items lie from the last position. The cap moves
 * linearly from the start offset to the end offset, and stop and abort both go through finish,
 * which sets the exact end.
 */
#include "timeline/CascadingMenuATL.h"

#include "base/Log.h"
#include "gui/core/IWindow.h"

namespace qf {

CascadingMenuATL::CascadingMenuATL(const Info& info, std::string name) : TimeLine(std::move(name)), m_info(info) {
    // setOffset reads a position for each item, so items without one are dropped.
    if (!QF_ASSERT(m_info.positions.size() >= m_info.items.size()))
        m_info.items.resize(m_info.positions.size());
    if (m_info.autoOffset && !m_info.items.empty() && m_info.items.front())
        deriveOffsets();
}

void CascadingMenuATL::deriveOffsets() {
    // Places at y 0, 100 and 200 in one column, with items 80 wide and 50 high, give (-80, -250):
    // the axis is Y and the folded items stack at y -50.
    const Vector3 folded = m_info.positions.front() - m_info.positions.back() - m_info.items.front()->getSize();
    m_info.startOffset = m_info.open ? folded : Vector3{};
    m_info.endOffset = m_info.open ? Vector3{} : folded;
    m_info.axis = std::abs(folded.y) > std::abs(folded.x) ? Axis::Y : Axis::X;
}

void CascadingMenuATL::setOffset(const Vector3& offset) {
    for (size_t i = 0; i < m_info.items.size(); ++i) {
        const Vector3& anchor = m_info.positions.back();
        Vector3 place = m_info.positions[i];
        if (m_info.axis == Axis::X && place.x - anchor.x > offset.x)
            place = {anchor.x + offset.x, place.y, anchor.z};
        else if (m_info.axis == Axis::Y && place.y - anchor.y > offset.y)
            place = {place.x, anchor.y + offset.y, anchor.z};
        if (m_info.items[i])
            m_info.items[i]->setPosition(place);
    }
}

void CascadingMenuATL::onStart() {
    if (m_info.menu)
        m_info.menu->setVisible(true);
    setOffset(m_info.startOffset);
    m_elapsed = 0;
}

bool CascadingMenuATL::onInternalUpdate(float dt) {
    m_elapsed += dt;
    // Returning here first keeps a zero duration out of the division below.
    if (m_elapsed >= m_info.duration)
        return false;
    const float t = m_elapsed / m_info.duration;
    setOffset(m_info.startOffset * (1 - t) + m_info.endOffset * t);
    return true;
}

void CascadingMenuATL::finish() {
    setOffset(m_info.endOffset);
    if (m_info.menu)
        m_info.menu->setVisible(m_info.open);
}

} // namespace qf
