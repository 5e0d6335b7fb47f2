#pragma once

#include "gui/style/PieceInfo.h"
#include "gui/style/StatePaint.h"

namespace qf {

/// Images know only the disabled look: pressed, they are drawn as they are.
inline IStyle::STATE imageState(const RenderData& data) {
    return data.state == IStyle::STATE::Disabled ? data.state : IStyle::STATE::Normal;
}

/// From a window's own frame to clip space.
inline Matrix4x4 drawMatrix(const RenderData& data) {
    return IRenderSystem::getInstance()->getProjection() * data.world;
}

/// Stretches a piece over a rectangle of the window being drawn, as soon as its texture is there.
inline void drawPiece(const PieceInfo& piece, const Vector3& position, const Vector3& size, IStyle::STATE state,
                      const RenderData& data) {
    if (const Paint paint = statePaint(piece.getTexture(), state, data)) {
        VertexCacheMgr::getInstance()->addRect(paint, drawMatrix(data),
                                               {position, size, piece.getUvPosition(), piece.getUvSize()});
    }
}

} // namespace qf
