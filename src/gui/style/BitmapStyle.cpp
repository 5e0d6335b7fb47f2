/*
 * Draws one image piece per state and reads those pieces from a list element. Loading resolves
 * piece ids to pointers through the style manager, and drawing only indexes the table by state.
 */
#include "gui/style/BitmapStyle.h"

#include "base/XmlTable.h"
#include "gui/style/StyleMgr.h"

namespace qf {

bool BitmapStyle::copyFrom(const IStyle* other) {
    if (!IGraphicsStyle::copyFrom(other))
        return false;
    m_pieces = static_cast<const BitmapStyle*>(other)->m_pieces;
    return true;
}

bool BitmapStyle::fromXml(const XmlRow& element) {
    IGraphicsStyle::fromXml(element);
    const auto readPiece = [&](const char* tag, PieceInfo* fallback) {
        const char* id = childAttribute(element, tag, "piece_id");
        // The fallback serves only a state without a piece id. An id that is given but finds
        // nothing leaves null, and `paint` then draws nothing in that state.
        return id ? StyleMgr::getInstance()->findPieceInfo(id) : fallback;
    };

    PieceInfo* normal = readPiece(kNormalTag, nullptr);
    if (!normal)
        return false;
    m_pieces[STATE::Normal] = normal;
    m_size = normal->getSize();
    for (const auto& [state, tag] : kOptionalStates)
        m_pieces[state] = readPiece(tag, normal);
    return true;
}

void BitmapStyle::render(VertexBuffer&, const Matrix4x4& transform, const Vector3& position, const Vector3& size,
                         const RenderData& data) const {
    paint(transform, position, size, data);
}

} // namespace qf
