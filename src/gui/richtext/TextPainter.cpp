#include "gui/richtext/TextPainter.h"

#include "gui/render/IShader.h"
#include "gui/render/VertexCache.h"
#include "gui/richtext/CharElement.h"
#include "gui/style/ColorStyle.h"
#include "gui/text/SystemFont.h"

#include <algorithm>
#include <array>
#include <optional>

namespace qf {
namespace {

constexpr float kSmallestScale = 0.0001f;
/// An underline stretches the middle of the "_" glyph, without this much of either soft end.
constexpr float kUnderlineEnd = 0.25f;

/// Null for an element that draws itself.
const CharElement* asCharacter(const IGraphElement* element) {
    return element->getRtti() == &CharElement::RTTI ? static_cast<const CharElement*>(element) : nullptr;
}

bool isSystemGlyph(const CharElement& character) {
    return character.getFont()->getRtti() == &SystemFont::RTTI;
}

Quad quadOf(const CharElement& character) {
    return {character.getGlyphPosition(), character.getSize(), character.getGlyph()->uv, character.getGlyph()->uvSize};
}

} // namespace

TextPainter::TextPainter(const TextLook& look, const Matrix4x4& transform, const RenderData& data)
    : m_look(look),
      m_transform(transform),
      m_data(data),
      m_isGray(data.state == IStyle::STATE::Disabled),
      m_state(m_isGray ? IStyle::STATE::Disabled : IStyle::STATE::Normal),
      m_textColor(ColorStyle::getStateColor(m_state, data.colorScale)),
      m_mainShader(getMainShader()),
      m_mainUniforms(getMainUniforms()) {}

void TextPainter::paint(const TextLayout& layout, int count) const {
    IShader* shader = m_mainShader;
    if (!shader)
        return;
    const ShaderUniforms& uniforms = m_mainUniforms;

    TextLayout::Characters characters = layout.getCharacters();
    if (count >= 0 && count < std::ssize(characters))
        characters = characters.first(count);

    const bool hasSystemGlyphs = paintCharacters(*shader, uniforms, characters);
    for (const TextLine& line : layout.getLines())
        paintUnderline(*shader, uniforms, line);
    if (hasSystemGlyphs)
        paintSystemGlyphs(characters);
}

void TextPainter::lead(const TextLayout& layout) const {
    IShader* shader = m_mainShader;
    const ShaderUniforms& uniforms = m_mainUniforms;
    // A fill is never gray, so it could not take the paint of gray glyphs, nor of glyphs that do not take fills.
    if (!shader || m_isGray || !(uniforms.empty() || mainTakesFills()))
        return;
    const auto first = std::ranges::find_if(layout.getCharacters(), [](const IGraphElement* element) {
        const CharElement* character = asCharacter(element);
        return character && !character->hasState(ElementState::Invisible) && !isSystemGlyph(*character);
    });
    if (first == layout.getCharacters().end())
        return;
    VertexCacheMgr::getInstance()->leadWith({.shader = shader,
                                             .texture = static_cast<const CharElement*>(*first)->getGlyph()->texture,
                                             .state = m_state,
                                             .gray = m_data.grayScale,
                                             .uniforms = uniforms.empty() ? nullptr : &uniforms,
                                             .takesFills = true});
}

bool TextPainter::hasDistanceField() const {
    return !m_look.font.hasFontState(FontState::NoDistanceField);
}

/// Plain glyphs are tinted pictures, which share draw calls with the pictures and flat colours of their page.
IShader* TextPainter::getPlainShader() const {
    return IRenderSystem::getInstance()->createShaderByState(m_state);
}

IShader* TextPainter::getMainShader() const {
    if (!hasDistanceField())
        return getPlainShader();
    // Every text asks for one of four, which are found by their names once while the shaders stay: they go only
    // with everything that kept drawings were made from.
    static constexpr std::array kNames{IShader::SHADER_UI_FONT_POS_UV, IShader::SHADER_UI_FONT_POS_UV_GRAY,
                                       IShader::SHADER_UI_FONT_POS_UV_OUTLINE,
                                       IShader::SHADER_UI_FONT_POS_UV_OUTLINE_GRAY};
    constexpr size_t kGray = 1;
    constexpr size_t kOutline = 2;
    thread_local struct {
        uint64_t generation = ~uint64_t{0};
        std::array<IShader*, kNames.size()> shaders{};
    } found;
    IRenderSystem* system = IRenderSystem::getInstance();
    if (found.generation != system->getLookGeneration())
        found = {.generation = system->getLookGeneration()};
    const size_t which = (m_isGray ? kGray : 0) + (m_look.outline ? kOutline : 0);
    IShader*& shader = found.shaders[which];
    if (!shader)
        shader = system->createShader(kNames[which]);
    return shader;
}

ShaderUniforms TextPainter::getMainUniforms() const {
    if (!hasDistanceField())
        return {};
    // Most texts of a frame have one look: the uniforms that it gives are made once for all of them.
    struct Look {
        float smooth = 0;
        float glyphCenter = 0;
        float outlineCenter = 0;
        Vector4 outlineColor;
        bool outline = false;
        bool operator==(const Look&) const = default;
    };
    Look look{.smooth = getSmoothness(), .glyphCenter = m_look.edge.glyphCenter, .outline = m_look.outline != nullptr};
    if (m_look.outline) {
        look.outlineCenter = m_look.edge.outlineCenter;
        look.outlineColor = m_look.outline->getColorWithScale(IStyle::STATE::Normal, m_textColor);
    }
    thread_local struct {
        std::optional<Look> look;
        ShaderUniforms uniforms;
    } last;
    if (last.look == look)
        return last.uniforms;
    ShaderUniforms uniforms;
    // The colour of the whole text goes into each glyph's own, so that texts of any colour share draw calls.
    uniforms.set(IShader::U_COLOR, Vector4{1, 1, 1, 1});
    uniforms.set(IShader::U_SMOOTH, look.smooth);
    uniforms.set(IShader::U_GLYPH_CENTER, look.glyphCenter);
    if (look.outline) {
        uniforms.set(IShader::U_OUTLINE_CENTER, look.outlineCenter);
        uniforms.set(IShader::U_OUTLINE_COLOR, Vector3{look.outlineColor.x, look.outlineColor.y, look.outlineColor.z});
    }
    last = {.look = look, .uniforms = uniforms};
    return uniforms;
}

float TextPainter::getSmoothness() const {
    const float scale = m_look.drawnFontSize / static_cast<float>(std::max(m_look.font.getFontSize(), 1));
    return m_look.edge.smooth / (scale > 0 ? scale : kSmallestScale);
}

/// A plain glyph is a tinted picture. A distance-field glyph is whole where its soft edge ends short of full alpha,
/// as it does in a white texel; an outline could show around a fill.
bool TextPainter::mainTakesFills() const {
    return !hasDistanceField() || (!m_look.outline && m_look.edge.glyphCenter - getSmoothness() > 0);
}

bool TextPainter::paintCharacters(IShader& shader, const ShaderUniforms& uniforms,
                                  TextLayout::Characters characters) const {
    // Glyphs of one page go to the cache together, a batch at a time, in their order.
    constexpr size_t kBatch = 64;
    std::array<const CharElement*, kBatch> glyphs;
    size_t count = 0;
    ITexture* page = nullptr;
    const ColorStyle* lastStyle = nullptr;
    Vector4 lastColor;
    const auto send = [&] {
        if (count == 0)
            return;
        VertexCacheMgr::getInstance()->addRects(
            paintOf(shader, uniforms, page), m_transform, count, [&](size_t index, Quad& quad, Vector4& color) {
                const CharElement& glyph = *glyphs[index];
                const ColorStyle* style = glyph.getColorStyle() ? glyph.getColorStyle() : &m_look.color;
                if (style != lastStyle) {
                    lastStyle = style;
                    lastColor = style->getColorWithScale(m_state, m_textColor);
                }
                quad = quadOf(glyph);
                color = lastColor;
            });
        count = 0;
    };

    bool hasSystemGlyphs = false;
    // Most texts are of one font: what kind it is is asked once.
    const IFont* lastFont = nullptr;
    bool isSystemFont = false;
    for (const IGraphElement* element : characters) {
        if (element->hasState(ElementState::Invisible))
            continue;
        const CharElement* character = asCharacter(element);
        if (!character) {
            send();
            element->render(m_transform, m_data);
            continue;
        }
        if (character->getFont() != lastFont) {
            lastFont = character->getFont();
            isSystemFont = isSystemGlyph(*character);
        }
        if (isSystemFont) {
            hasSystemGlyphs = true;
            continue;
        }
        ITexture* texture = character->getGlyph()->texture;
        if (texture != page || count == kBatch) {
            send();
            page = texture;
        }
        glyphs[count++] = character;
    }
    send();
    return hasSystemGlyphs;
}

Paint TextPainter::paintOf(IShader& shader, const ShaderUniforms& uniforms, ITexture* texture) const {
    return {.shader = &shader,
            .texture = texture,
            .state = m_state,
            .gray = m_data.grayScale,
            .uniforms = uniforms.empty() ? nullptr : &uniforms,
            .takesFills = uniforms.empty() || mainTakesFills()};
}

void TextPainter::paintSystemGlyphs(TextLayout::Characters characters) const {
    IShader* shader = getPlainShader();
    if (!shader)
        return;
    const ShaderUniforms uniforms;
    for (const IGraphElement* element : characters) {
        const CharElement* character = asCharacter(element);
        if (character && !character->hasState(ElementState::Invisible) && isSystemGlyph(*character))
            addQuad(*shader, uniforms, *character, quadOf(*character));
    }
}

void TextPainter::paintUnderline(IShader& shader, const ShaderUniforms& uniforms, const TextLine& line) const {
    if (!line.underline)
        return;
    Quad quad = quadOf(*line.underline);
    quad.size.x = line.size.x;
    quad.uvPosition.x += quad.uvSize.x * kUnderlineEnd;
    quad.uvSize.x *= 1 - 2 * kUnderlineEnd;
    addQuad(shader, uniforms, *line.underline, quad);
}

void TextPainter::addQuad(IShader& shader, const ShaderUniforms& uniforms, const CharElement& character,
                          const Quad& quad) const {
    const ColorStyle& color = character.getColorStyle() ? *character.getColorStyle() : m_look.color;
    Paint paint = paintOf(shader, uniforms, character.getGlyph()->texture);
    paint.color = color.getColorWithScale(m_state, m_textColor);
    VertexCacheMgr::getInstance()->addRect(paint, m_transform, quad);
}

} // namespace qf
