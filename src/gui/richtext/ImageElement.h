#pragma once

#include "gui/richtext/IGraphElement.h"

namespace qf {

class PieceInfo;

/// An image piece within the text.
class ImageElement final : public IGraphElement {
public:
    QF_RTTI(ImageElement, IGraphElement);

    /// A size of zero stands for the piece's own. Either is multiplied by the scale.
    ImageElement(std::string_view pieceId, float scale, const Vector3& size);

    void render(const Matrix4x4& transform, const RenderData& data) const override;

private:
    const PieceInfo& m_piece;
};

} // namespace qf
