/*
 * Draws a piece twice over the window, once as it is and once reversed, with six vertices and four
 * triangles, so that both halves share the vertices along the seam. The mirror type picks the
 * axis. It decides the best size and the texture coordinates alike, so changing it marks the
 * vertices dirty and sizes the window again.
 */
#include "gui/controls/PictureMirror.h"

#include "gui/controls/PieceDrawing.h"

namespace qf {
namespace {

/// The seam samples this far inside the piece, so that nothing from beyond its edge shows there.
constexpr float kSeamTexels = 1.5f;

} // namespace

bool PictureMirror::setMirrorType(MIRROR_TYPE type) {
    if (std::exchange(m_mirrorType, type) == type)
        return false;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
    updateAutoSize();
    return true;
}

Vector3 PictureMirror::getBestSize() {
    // A 40 by 30 piece asks for 80 by 30 when mirrored horizontally and 40 by 60 otherwise.
    return getPieceInfo()->getSize() * (m_mirrorType == MIRROR_TYPE::Horizontal ? Vector3{2, 1, 1} : Vector3{1, 2, 1});
}

Picture::DrawResult PictureMirror::renderPiece(PieceInfo* piece, const RenderData& data) {
    if (!piece)
        return DrawResult::NoPiece;
    const PieceInfo& own = *getPieceInfo();
    Paint paint;
    if (const DrawResult result = preparePaint(paint, own.getTexture(), data); result != DrawResult::Drawn)
        return result;

    const auto draw = [&](std::initializer_list<Vector4> positions, std::initializer_list<Vector2> uvs,
                          std::initializer_list<uint16_t> indices) {
        VertexCacheMgr::getInstance()->addVerts(paint, drawMatrix(data), positions, uvs, indices);
    };
    const float w = getWidth();
    const float h = getHeight();
    const Vector3& from = own.getUvPosition();
    const Vector3 to = from + own.getUvSize();
    const Vector3& texels = paint.texture->getSize();
    if (m_mirrorType == MIRROR_TYPE::Horizontal) {
        // In a texture 256 wide, a piece that ends at u 0.5 is sampled up to 0.5 - 1.5 / 256,
        // about 0.494. The lower bound of 1 keeps a size of zero from dividing.
        const float seam = to.x - kSeamTexels / std::max(texels.x, 1.0f);
        draw({{0, 0, 0, 1}, {w / 2, 0, 0, 1}, {w, 0, 0, 1}, {0, h, 0, 1}, {w / 2, h, 0, 1}, {w, h, 0, 1}},
             {{from.x, from.y}, {seam, from.y}, {from.x, from.y}, {from.x, to.y}, {seam, to.y}, {from.x, to.y}},
             {0, 3, 4, 0, 4, 1, 1, 4, 5, 1, 5, 2});
    } else {
        const float seam = to.y - kSeamTexels / std::max(texels.y, 1.0f);
        // Vertices 1 and 2 are the middle row. The bottom row takes the v of the top row again,
        // which turns the lower half over.
        draw({{0, 0, 0, 1}, {0, h / 2, 0, 1}, {w, h / 2, 0, 1}, {w, 0, 0, 1}, {0, h, 0, 1}, {w, h, 0, 1}},
             {{from.x, from.y}, {from.x, seam}, {to.x, seam}, {to.x, from.y}, {from.x, from.y}, {to.x, from.y}},
             {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2});
    }
    return DrawResult::Drawn;
}

void PictureMirrorParser::read(const LayoutElement& element, PictureMirror& picture) {
    picture.setMirrorType(element.getEnum("mirror_type", PictureMirror::MIRROR_TYPE::Horizontal));
}

} // namespace qf
