/*
 * Pairs a graphics style, which the style manager looks up by id, with a vertex buffer of the
 * slot's own. The constructor already looks a style up, because the getters and render use the
 * pointer without a check.
 */
#include "gui/controls/StyleSlot.h"

#include "gui/controls/PieceDrawing.h"
#include "gui/core/IWindow.h"
#include "gui/style/IGraphicsStyle.h"
#include "gui/style/StyleMgr.h"

namespace qf {

StyleSlot::StyleSlot() : m_style(StyleMgr::getInstance()->findGraphicsStyle(NULL_STRING)) {}

bool StyleSlot::set(std::string_view styleId) {
    IGraphicsStyle* style = StyleMgr::getInstance()->findGraphicsStyle(styleId);
    return std::exchange(m_style, style) != style;
}

const std::string& StyleSlot::getStyleId() const {
    return m_style->getId();
}

const Vector3& StyleSlot::getSize() const {
    return m_style->getSize();
}

void StyleSlot::render(const IWindow& owner, const Vector3& position, const Vector3& size, const RenderData& data) {
    // The buffer goes stale together with its owner. `set` does not mark it, so a control that
    // changes the style must set WINDOW_STATE_VERTEX_DIRTY on itself, as
    // SliderBar::setProgressStyle does.
    if (owner.hasWindowState(WINDOW_STATE_VERTEX_DIRTY))
        m_buffer.setBufferState(VertexBuffer::Dirty, true);
    m_style->render(m_buffer, drawMatrix(data), position, size, data);
}

} // namespace qf
