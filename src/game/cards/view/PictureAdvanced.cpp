/*
 * Draws a picture with a shader chosen by mode, and for ClipRect passes the shader the rectangles
 * between which the piece fades. chooseShader names the shader and renderPiece supplies its
 * uniforms, so a new mode has to be handled in both.
 */
#include "game/cards/view/PictureAdvanced.h"

#include "gui/render/IRenderSystem.h"
#include "gui/render/IShader.h"
#include "gui/render/ShaderUniforms.h"
#include "gui/style/PieceInfo.h"

namespace qf {

// ClipRect has one shader for every state, so a disabled picture does not turn gray in that mode.
// A number outside the enum ends at null.
IShader* PictureAdvanced::chooseShader(IStyle::STATE state) {
    IRenderSystem& system = *IRenderSystem::getInstance();
    const bool isGray = state == IStyle::STATE::Disabled;
    switch (m_shaderMode) {
    case SHADER_MODE::Plain: return PictureMask::chooseShader(state);
    case SHADER_MODE::Rgb:
        return system.createShader(isGray ? IShader::SHADER_CARD_RGB_GRAY : IShader::SHADER_CARD_RGB_COLOR);
    case SHADER_MODE::Rgba:
        return system.createShader(isGray ? IShader::SHADER_CARD_RGBA_GRAY : IShader::SHADER_CARD_RGBA_COLOR);
    case SHADER_MODE::ClipRect: return system.createShader(IShader::SHADER_CARD_RGBA_CLIPRECT);
    }
    return nullptr;
}

Picture::DrawResult PictureAdvanced::renderPiece(PieceInfo* piece, const RenderData& data) {
    // The uniforms are declared before the scope that points to them, so they outlive it.
    ShaderUniforms clipRect;
    const bool fades = m_shaderMode == SHADER_MODE::ClipRect && piece && piece->getTexture() &&
                       setClipRect(clipRect, *piece, *piece->getTexture());
    // The first three modes are numbered like those of the mask, and any other counts as Plain there.
    const ScopedPieceUniforms scoped(*this, fades ? &clipRect : nullptr);
    return renderPieceMask(piece, data, static_cast<MaskMode>(m_shaderMode));
}

// For a piece of 100 by 200 in a texture of 1000 by 1000, with offsets of -30 and 0, the inner
// half size is 0.035 by 0.085 and the outer one 0.05 by 0.1.
bool PictureAdvanced::setClipRect(ShaderUniforms& uniforms, const PieceInfo& piece, const ITexture& texture) const {
    const Vector3& size = piece.getSize();
    const Vector3& texels = texture.getSize();
    if (size.x <= 0 || size.y <= 0 || texels.x <= 0 || texels.y <= 0)
        return false;
    // Half extents in texture coordinates, from sizes in the piece's pixels over those of the texture.
    const Vector3 half{0.5f / texels.x, 0.5f / texels.y, 0};
    const auto set = [&](std::string_view uniform, const Vector3& uv) { uniforms.set(uniform, Vector2{uv.x, uv.y}); };
    set(IShader::U_TEX_CENTER, piece.getUvPosition() + piece.getUvSize() / 2);
    set(IShader::U_SIZE_MIN, (size + m_sizeMinOffset) * half);
    set(IShader::U_SIZE_MAX, (size + m_sizeMaxOffset) * half);
    return true;
}

} // namespace qf
