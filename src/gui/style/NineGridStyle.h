#pragma once

#include "gui/style/IGraphicsStyle.h"

namespace qf {

class PieceInfo;

/// An image piece cut into up to three by three cells, so that it stretches while its borders keep their shape.
class NineGridStyle final : public IGraphicsStyle {
public:
    QF_RTTI(NineGridStyle, IGraphicsStyle);

    /// The numbers of the attribute "render_mode".
    enum class RenderMode {
        Fixed = 0,        ///< the centre stretches
        Proportional = 1, ///< the borders stretch
        Mirrored = 2,     ///< the piece is the left half of a symmetric picture
        Hollow = 3,       ///< as Fixed, without the centre cell
    };

    /// How a piece is cut along one axis.
    struct Axis {
        /// The piece's length and its two cuts, in pixels.
        float length = 0;
        float min = 0;
        float max = 0;
        /// The texture coordinates of the near edge, the two cuts and the far edge.
        std::array<float, 4> uv{};

        bool isSliced() const { return min != max; }
    };

    struct NINE_GRID_INFO_tag {
        PieceInfo* piece = nullptr;
        Axis x;
        Axis y;
        /// Chooses the shader and the tint.
        STATE shaderState = STATE::Normal;
    };

    using IGraphicsStyle::IGraphicsStyle;

    bool copyFrom(const IStyle* other) override;
    bool fromXml(const XmlRow& element) override;
    void render(VertexBuffer& buffer, const Matrix4x4& transform, const Vector3& position, const Vector3& size,
                const RenderData& data) const override;

private:
    static bool parseStylePiece(NINE_GRID_INFO_tag& grid, const XmlRow& element, const char* tag);
    bool isMirrored(const NINE_GRID_INFO_tag& grid) const {
        return m_renderMode == RenderMode::Mirrored && !grid.y.isSliced();
    }

    PerState<NINE_GRID_INFO_tag> m_grids;
    RenderMode m_renderMode = RenderMode::Fixed;
};

} // namespace qf
