#pragma once

#include "gui/style/IGraphicsStyle.h"

namespace qf {

/// One flat colour for each state: a background, or the colour of a text.
class ColorStyle final : public IGraphicsStyle {
public:
    QF_RTTI(ColorStyle, IGraphicsStyle);

    explicit ColorStyle(std::string_view id, const Vector4& color = {1, 1, 1, 1})
        : IGraphicsStyle(id, Drawing::Fill), m_colors{{color, color, color, color}} {}

    bool copyFrom(const IStyle* other) override;
    bool fromXml(const XmlRow& element) override;
    void render(VertexBuffer& buffer, const Matrix4x4& transform, const Vector3& position, const Vector3& size,
                const RenderData& data) const override;

    Vector4 getColorWithScale(STATE state, const Vector4& scale) const { return m_colors[state] * scale; }

    /// The tint of a picture in a state: a pressed one is brighter.
    static constexpr Vector4 getStateColor(STATE state, const Vector4& scale) { return m_stateColors[state] * scale; }
    /// From 0xRRGGBB; always opaque.
    static Vector4 uintToColor(uint32_t value);

private:
    static constexpr PerState<Vector4> m_stateColors{
        {{{1, 1, 1, 1}, {1.5f, 1.5f, 1.5f, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}}};

    PerState<Vector4> m_colors;
};

} // namespace qf
