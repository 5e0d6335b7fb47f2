/*
 * Fixes the size of an image piece when the element is made, and later draws it as one textured
 * rectangle where the layout has put it.
 */
#include "gui/richtext/ImageElement.h"

#include "base/XmlUtil.h"
#include "gui/render/VertexCache.h"
#include "gui/style/StyleMgr.h"

namespace qf {

// The piece is held by reference, so it has to outlive the element.
ImageElement::ImageElement(std::string_view pieceId, float scale, const Vector3& size)
    : m_piece(*StyleMgr::getInstance()->findPieceInfo(pieceId)) {
    // A 64 by 64 size at scale 0.5 draws, and advances by, 32 by 32.
    m_size = m_advance = (XmlUtil::isEqual(size, UiMath::VEC3_ZERO) ? m_piece.getSize() : size) * scale;
}

void ImageElement::render(const Matrix4x4& transform, const RenderData& data) const {
    ITexture* texture = m_piece.getTexture();
    // Until the texture is ready nothing is drawn, but the line keeps the room, as the size does
    // not depend on it.
    if (!VertexCacheMgr::getInstance()->isReady(texture))
        return;
    const Paint paint{.shader = IRenderSystem::getInstance()->createShaderByState(data.state),
                      .texture = texture,
                      .color = ColorStyle::getStateColor(IStyle::STATE::Normal, data.colorScale),
                      .state = data.state,
                      .gray = data.grayScale};
    VertexCacheMgr::getInstance()->addRect(paint, transform,
                                           {getPosition(), m_size, m_piece.getUvPosition(), m_piece.getUvSize()});
}

} // namespace qf
