#pragma once

#include "gui/style/IGraphicsStyle.h"
#include "gui/style/PieceInfo.h"
#include "gui/style/StatePaint.h"

namespace qf {

/// One image piece for each state, stretched over the rectangle.
class BitmapStyle final : public IGraphicsStyle {
public:
    QF_RTTI(BitmapStyle, IGraphicsStyle);

    explicit BitmapStyle(std::string_view id) : IGraphicsStyle(id, Drawing::SingleQuad) {}

    bool copyFrom(const IStyle* other) override;
    bool fromXml(const XmlRow& element) override;
    void render(VertexBuffer& buffer, const Matrix4x4& transform, const Vector3& position, const Vector3& size,
                const RenderData& data) const override;
    /// What `render` does, inline for a caller that knows the style to be a bitmap (`Drawing::SingleQuad`).
    [[gnu::always_inline]] void paint(const Matrix4x4& transform, const Vector3& position, const Vector3& size,
                                      const RenderData& data) const {
        if (const PieceInfo* piece = m_pieces[data.state]) {
            VertexCacheMgr::getInstance()->addRect(statePaint(piece->getTexture(), data.state, data), transform,
                                                   {position, size, piece->getUvPosition(), piece->getUvSize()});
        }
    }

    /// Null for a value that is no state.
    PieceInfo* getPieceInfo(STATE state) const { return state <= STATE::Disabled ? m_pieces[state] : nullptr; }

private:
    PerState<PieceInfo*> m_pieces;
};

} // namespace qf
