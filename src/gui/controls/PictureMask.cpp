/*
 * Draws a piece with a second texture as its mask, using a shader picked by the mask mode. Drawing
 * enters at renderPiece and goes on to renderPieceMask, which falls back to the plain picture if
 * either texture is missing. Otherwise it sets the uniforms and draws one quad directly, without
 * the base class's kept drawing.
 */
#include "gui/controls/PictureMask.h"

#include "gui/controls/PieceDrawing.h"
#include "gui/render/IShader.h"
#include "gui/style/StyleMgr.h"

namespace qf {
namespace {

/// The layout that the mask shaders declare.
struct MaskedVertex {
    Vector4 position;
    Vector2 uv;
    Vector2 maskUv;
};

std::string_view shaderFile(PictureMask::MaskMode mode) {
    switch (mode) {
    case PictureMask::MaskMode::Rgb: return IShader::SHADER_PICTURE_RGB_MASK;
    case PictureMask::MaskMode::Rgba: return IShader::SHADER_PICTURE_RGBA_MASK;
    default: return IShader::SHADER_PICTURE_MASK;
    }
}

} // namespace

PictureMask::PictureMask() : m_maskPiece(StyleMgr::getInstance()->findPieceInfo(NULL_STRING)) {}

bool PictureMask::setMaskPieceInfo(std::string_view pieceId) {
    // The drawing code reads m_maskPiece without a null test, so it relies on the style manager
    // returning a piece for every id, unknown ones included.
    PieceInfo* piece = StyleMgr::getInstance()->findPieceInfo(pieceId);
    if (std::exchange(m_maskPiece, piece) == piece)
        return false;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
    return true;
}

Picture::DrawResult PictureMask::renderPiece(PieceInfo* piece, const RenderData& data) {
    return renderPieceMask(piece, data, MaskMode::Plain);
}

Picture::DrawResult PictureMask::renderPieceMask(PieceInfo* piece, const RenderData& data, MaskMode mode) {
    ITexture* mask = m_maskPiece->getTexture();
    ITexture* texture = piece ? piece->getTexture() : nullptr;
    // A mask piece without a texture means no masking. The call must name the base class: a plain
    // renderPiece would come back to this override and recurse without end.
    if (!mask || !texture)
        return Picture::renderPiece(piece, data);
    // Both are asked, so that they load side by side.
    VertexCache& cache = *VertexCacheMgr::getInstance();
    if (const bool hasMask = cache.isReady(mask); !cache.isReady(texture) || !hasMask)
        return DrawResult::TextureLoading;
    IShader* shader = IRenderSystem::getInstance()->createShader(shaderFile(mode));
    // Once beginRender has succeeded, endRender must follow, so a new early return below this
    // point has to call it first.
    if (!shader || !shader->beginRender(true))
        return DrawResult::NoShader;

    shader->setMatrix4x4(IShader::U_MAT_MODEL_VIEW_PROJ, drawMatrix(data));
    shader->setTexture(IShader::U_TEXTURE, texture, 0);
    // The two textures take separate units, 0 and 1, so that the shader can sample both.
    shader->setTexture(IShader::U_TEXTURE2, mask, 1);
    shader->setVector4(IShader::U_COLOR, ColorStyle::getStateColor(imageState(data), data.colorScale));
    shader->setFloat(IShader::U_MASK_SCALE, m_maskScale);
    shader->setFloat(IShader::U_MUL_FACTOR, m_mulFactor);
    shader->setFloat(IShader::U_ADD_FACTOR, m_addFactor);
    shader->setVector2(IShader::U_MASK_OFFSET, m_maskOffset.x, m_maskOffset.y);
    drawMaskedQuad(*shader, *piece);
    shader->endRender();
    return DrawResult::Drawn;
}

void PictureMask::drawMaskedQuad(IShader& shader, const PieceInfo& piece) const {
    Quad image{.uvPosition = piece.getUvPosition(), .uvSize = piece.getUvSize()};
    // The image is placed by the base class's scale mode, so the mask's proportions below are
    // worked out from the drawn size, not the natural one.
    calculatePiecePosAndSize(image.position, image.size, &piece);

    // The mask is as high as the image, and keeps its own proportions.
    const Vector3& natural = m_maskPiece->getSize();
    // For an image drawn at 200 x 100 and a mask of 50 x 100, the divisor is 100 * 50 = 5000 and
    // the uv width 200 * 100 / 5000 = 4: at the image's height the mask is 50 wide, and the image
    // spans four such widths. A zero divisor gives a width of 1.
    const float divisor = image.size.y * natural.x;
    const Quad mask{.uvSize = {divisor != 0 ? image.size.x * natural.y / divisor : 1, 1, 0}};

    MaskedVertex vertices[Quad::kCorners];
    // Both quads number their corners alike, so one index gives a corner's position and its
    // matching pair of uvs.
    for (int corner = 0; corner < Quad::kCorners; ++corner)
        vertices[corner] = {image.corner(corner), image.uv(corner), mask.uv(corner)};
    shader.drawTriangleList(vertices, Quad::kIndices);
}

void PictureMaskParser::read(const LayoutElement& element, PictureMask& picture) {
    picture.setMaskPieceInfo(element.getString("mask_piece", NULL_STRING));
    picture.setMaskScale(element.getFloat("mask_scale", 1));
    picture.setMulFactor(element.getFloat("mul_factor", 1));
    picture.setAddFactor(element.getFloat("add_factor"));
    picture.setMaskOffset(element.getVector3("mask_offset"));
}

void PictureMaskParser::copy(const PictureMask& from, PictureMask& to) {
    // The mask goes by its id and is looked up again, while the base picture's parser hands over
    // the piece itself.
    to.setMaskPieceInfo(from.getMaskPieceInfo()->getId());
    to.setMaskScale(from.getMaskScale());
    to.setMulFactor(from.getMulFactor());
    to.setAddFactor(from.getAddFactor());
    to.setMaskOffset(from.getMaskOffset());
}

} // namespace qf
