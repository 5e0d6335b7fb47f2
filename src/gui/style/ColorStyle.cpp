/*
 * Holds a flat colour per state, read from hex text, and fills a rectangle with it. Drawing takes
 * one of two paths: a fill added to the shared vertex cache, or an immediate draw with its own
 * shader when the caller's buffer uses GL objects.
 */
#include "gui/style/ColorStyle.h"

#include "base/StringUtil.h"
#include "base/XmlTable.h"
#include "base/math/UiMath.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/IShader.h"
#include "gui/render/VertexBuffer.h"
#include "gui/render/VertexCache.h"

namespace qf {

bool ColorStyle::copyFrom(const IStyle* other) {
    if (!IGraphicsStyle::copyFrom(other))
        return false;
    // The cast is sound only because the base call has already turned away null and styles of
    // another class.
    m_colors = static_cast<const ColorStyle*>(other)->m_colors;
    return true;
}

bool ColorStyle::fromXml(const XmlRow& element) {
    const auto readColor = [&](const char* tag, const Vector4& fallback) {
        const char* text = childAttribute(element, tag, "value");
        // Missing text and text that does not parse both end in the fallback, so a bad colour
        // never makes loading fail.
        const auto value = text ? StringUtil::strHex2Uint(text) : std::nullopt;
        return value ? uintToColor(*value) : fallback;
    };
    // The normal colour has to be read first, since the other states fall back on it. Without one
    // of its own it is white.
    m_colors[STATE::Normal] = readColor(kNormalTag, UiMath::VEC4_ONE);
    for (const auto& [state, tag] : kOptionalStates)
        m_colors[state] = readColor(tag, m_colors[STATE::Normal]);
    return true;
}

void ColorStyle::render(VertexBuffer& buffer, const Matrix4x4& transform, const Vector3& position, const Vector3& size,
                        const RenderData& data) const {
    const Vector4 color = getColorWithScale(data.state, data.colorScale);
    if (!buffer.isUsingVBO()) {
        // Through a white texel, which lets the colour share a draw call with the pictures and glyphs around it.
        IRenderSystem& system = *IRenderSystem::getInstance();
        const Paint paint{.shader = system.createShaderByState(STATE::Normal),
                          .texture = system.getBlankTexture(),
                          .color = color,
                          .gray = data.grayScale,
                          .takesFills = true};
        VertexCacheMgr::getInstance()->addFill(paint, transform, position, size);
        return;
    }
    // A buffer of GL objects holds its owner's own geometry, which is drawn as it is.
    IShader* shader = IRenderSystem::getInstance()->createShader(IShader::SHADER_UI_POS_COLOR);
    if (!shader)
        return;
    buffer.setupRectVertexBuffers(position, size);
    shader->beginRender(true);
    shader->setMatrix4x4(IShader::U_MAT_MODEL_VIEW_PROJ, transform);
    shader->setVector4(IShader::U_COLOR, color);
    shader->drawTriangleList(buffer);
    shader->endRender();
}

Vector4 ColorStyle::uintToColor(uint32_t value) {
    // The shift binds tighter than the mask, so each channel is moved down and then cut to 8 bits.
    // 0xFF8000 gives 255, 128 and 0, hence about (1, 0.502, 0, 1).
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

} // namespace qf
