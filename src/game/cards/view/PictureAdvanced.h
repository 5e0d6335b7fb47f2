#pragma once

#include "gui/controls/PictureMask.h"

namespace qf {

/// A picture drawn with the card shaders.
class PictureAdvanced : public PictureMask {
public:
    QF_RTTI(PictureAdvanced, PictureMask);

    /// With any other number nothing is drawn.
    enum class SHADER_MODE { Plain = 1, Rgb, Rgba, ClipRect };

    void setShaderMode(SHADER_MODE mode) {
        m_shaderMode = mode;
        invalidateDrawing();
    }
    /// ClipRect fades the piece out between two rectangles: its own size plus each of these.
    void setSizeMinOffset(const Vector3& offset) {
        m_sizeMinOffset = offset;
        invalidateDrawing();
    }
    void setSizeMaxOffset(const Vector3& offset) {
        m_sizeMaxOffset = offset;
        invalidateDrawing();
    }

protected:
    IShader* chooseShader(IStyle::STATE state) override;
    DrawResult renderPiece(PieceInfo* piece, const RenderData& data) override;

private:
    static constexpr float kDefaultFade = 30;

    /// False when the piece or its texture has no size to divide by.
    bool setClipRect(ShaderUniforms& uniforms, const PieceInfo& piece, const ITexture& texture) const;

    SHADER_MODE m_shaderMode = SHADER_MODE::Rgb;
    Vector3 m_sizeMinOffset{-kDefaultFade, -kDefaultFade, -kDefaultFade};
    Vector3 m_sizeMaxOffset;
};

} // namespace qf
