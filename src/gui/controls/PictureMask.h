#pragma once

#include "gui/controls/Picture.h"

namespace qf {

/// A picture drawn through a second image, for a shine or a reveal that ActionMaskOffset sweeps across it.
/// Without a mask it is a plain picture. The mask is its piece's whole texture.
class PictureMask : public Picture {
public:
    QF_RTTI(PictureMask, Picture);
    QF_COPIED_FROM_LAYOUT_STATE(PictureMask);

    /// Picks the shader. Any other number counts as Plain.
    enum class MaskMode { Plain = 1, Rgb, Rgba };

    PictureMask();

    /// Never null.
    PieceInfo* getMaskPieceInfo() const { return m_maskPiece; }
    bool setMaskPieceInfo(std::string_view pieceId);

    // What these do is up to the shader.
    const Vector3& getMaskOffset() const { return m_maskOffset; }
    void setMaskOffset(const Vector3& offset) { m_maskOffset = offset; }
    void setMaskScale(float scale) { m_maskScale = scale; }
    float getMaskScale() const { return m_maskScale; }
    void setMulFactor(float factor) { m_mulFactor = factor; }
    float getMulFactor() const { return m_mulFactor; }
    void setAddFactor(float factor) { m_addFactor = factor; }
    float getAddFactor() const { return m_addFactor; }

protected:
    DrawResult renderPiece(PieceInfo* piece, const RenderData& data) override;
    DrawResult renderPieceMask(PieceInfo* piece, const RenderData& data, MaskMode mode);

private:
    void drawMaskedQuad(IShader& shader, const PieceInfo& piece) const;

    PieceInfo* m_maskPiece;
    Vector3 m_maskOffset;
    float m_maskScale = 1;
    float m_mulFactor = 1;
    float m_addFactor = 0;
};

struct PictureMaskParser : ControlParser<PictureMaskParser, PictureMask, PictureParser> {
    QF_RTTI(PictureMaskParser, PictureParser);
    static void read(const LayoutElement& element, PictureMask& picture);
    static void copy(const PictureMask& from, PictureMask& to);
};

QF_PARSER_TEMPLATE(PictureMaskParserTemplate, PictureMaskParser);

} // namespace qf
