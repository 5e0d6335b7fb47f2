#pragma once

#include "gui/richtext/IGraphElement.h"
#include "gui/text/IFont.h"

namespace qf {

class ColorStyle;

/// One UTF-16 code unit with its glyph. The label draws it.
class CharElement final : public IGraphElement {
public:
    QF_RTTI(CharElement, IGraphElement);

    /// "?" stands in for a missing glyph. False without a font, or when that is missing too.
    bool initialize(IFont* font, char16_t code, int fontSize, ColorStyle* color);
    bool initialize(std::string_view fontId, char16_t code, int fontSize, ColorStyle* color);
    /// As `initialize` with no colour of its own, for a character that was made of the same font, size and code
    /// before: what its glyph gives stays, what its layout set goes. False, and nothing done, for any other.
    bool renew(const IFont* font, char16_t code, int fontSize);
    /// For a character made as `renew` asks, that stays where its layout put it: true where it is that code, or can
    /// become it as `initialize` would make it, with a glyph that advances exactly as far and the same kind (word,
    /// space, break), so that a layout of the new text puts it where it stands. False, and nothing done, otherwise.
    bool retake(const IFont* font, char16_t code, int fontSize);

    IFont* getFont() const { return m_font; }
    int getFontSize() const { return m_fontSize; }
    /// Null for the label's own colour.
    ColorStyle* getColorStyle() const { return m_color; }
    /// Null for a line break.
    const IFont::CHAR_INFO_tag* getGlyph() const { return m_glyph; }
    /// Where the glyph is drawn; there must be one.
    Vector3 getGlyphPosition() const { return getPosition() + m_glyph->offset * m_scale; }

    bool isOnMe(const Vector3& point) const override { return m_glyph && isHit(getGlyphPosition(), point); }
    void render(const Matrix4x4&, const RenderData&) const override {}

private:
    IFont* m_font = nullptr;
    int m_fontSize = 0;
    float m_scale = 1;
    ColorStyle* m_color = nullptr;
    const IFont::CHAR_INFO_tag* m_glyph = nullptr;
    char16_t m_code = 0;
};

} // namespace qf
