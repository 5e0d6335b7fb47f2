#pragma once

#include "gui/render/ShaderUniforms.h"
#include "gui/richtext/TextLayout.h"
#include "gui/style/IStyle.h"

namespace qf {

class IShader;
class ITexture;
struct Paint;
struct Quad;

/// How a distance field becomes a glyph.
struct GlyphEdge {
    /// The softness of the edge at the font's own size.
    float smooth = 0;
    /// The thresholds of the glyph and of its outline.
    float glyphCenter = 0;
    float outlineCenter = 0;
};

struct TextLook {
    /// Its kind chooses the shaders.
    const IFont& font;
    /// After every scaling of the window.
    float drawnFontSize = 0;
    /// For characters without one of their own.
    const ColorStyle& color;
    /// Null for none. Only a distance field can have one.
    const ColorStyle* outline = nullptr;
    GlyphEdge edge;
};

/// Draws a laid-out text once.
class TextPainter {
public:
    TextPainter(const TextLook& look, const Matrix4x4& transform, const RenderData& data);

    /// Draws the first `count` characters, all for a negative count, and every underline.
    void paint(const TextLayout& layout, int count) const;
    /// Opens the recording in the paint of the first glyph, for a fill that goes beneath the text.
    void lead(const TextLayout& layout) const;

private:
    bool hasDistanceField() const;
    IShader* getPlainShader() const;
    IShader* getMainShader() const;
    ShaderUniforms getMainUniforms() const;
    /// How soft the edge of a distance-field glyph is at the drawn size.
    float getSmoothness() const;
    /// Whether the main shader draws a white texel as its vertex colour.
    bool mainTakesFills() const;

    /// Leaves out the glyphs of system fonts, and tells whether there were any.
    bool paintCharacters(IShader& shader, const ShaderUniforms& uniforms, TextLayout::Characters characters) const;
    void paintSystemGlyphs(TextLayout::Characters characters) const;
    void paintUnderline(IShader& shader, const ShaderUniforms& uniforms, const TextLine& line) const;
    void addQuad(IShader& shader, const ShaderUniforms& uniforms, const CharElement& character, const Quad& quad) const;
    /// The paint of the main glyphs of a page, but for their colour.
    Paint paintOf(IShader& shader, const ShaderUniforms& uniforms, ITexture* texture) const;

    const TextLook& m_look;
    const Matrix4x4& m_transform;
    const RenderData& m_data;
    const bool m_isGray;
    const IStyle::STATE m_state;
    /// That of the whole text, by which the colour of each glyph is multiplied.
    const Vector4 m_textColor;
    /// Worked out once for the lead and the glyphs. Null where the shader is missing.
    IShader* const m_mainShader;
    const ShaderUniforms m_mainUniforms;
};

} // namespace qf
