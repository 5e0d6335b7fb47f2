#include "game/cards/view/PictureAdvanced.h"

#include "gui/render/IRenderSystem.h"
#include "gui/render/IShader.h"
#include "gui/style/PieceInfo.h"

namespace qf {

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
    if (m_shaderMode == SHADER_MODE::ClipRect && piece && piece->getTexture())
        setClipRect(*piece);
    // The first three modes are numbered like those of the mask, and any other counts as Plain there.
    return renderPieceMask(piece, data, static_cast<MaskMode>(m_shaderMode));
}

void PictureAdvanced::setClipRect(const PieceInfo& piece) {
    IShader* shader = chooseShader(IStyle::STATE::Normal);
    const Vector3& size = piece.getSize();
    // Beginning draws what was batched so far, which the new rectangle must not touch.
    if (size.x <= 0 || size.y <= 0 || !shader || !shader->beginRender(true))
        return;
    const Vector3 halfTexel{piece.getUvSize().x / size.x / 2, piece.getUvSize().y / size.y / 2, 0};
    const auto set = [shader](std::string_view uniform, const Vector3& uv) { shader->setVector2(uniform, uv.x, uv.y); };
    set(IShader::U_TEX_CENTER, piece.getUvPosition() + piece.getUvSize() / 2);
    set(IShader::U_SIZE_MIN, (size + m_sizeMinOffset) * halfTexel);
    set(IShader::U_SIZE_MAX, (size + m_sizeMaxOffset) * halfTexel);
    shader->endRender();
}

} // namespace qf
