#pragma once

#include "gui/render/RenderData.h"
#include "gui/render/VertexCache.h"

namespace qf {

/// Geometry that a window keeps from frame to frame. While nothing that it was made from has changed, the frame
/// only hands it on to the vertex cache; otherwise it is made again. What it is made from: the matrix to view
/// space, the look of the render data, the render state and the projection, which it compares itself, and the
/// window's own content, whose owner counts its changes in `version`.
///
///     m_text->draw(model, data, getDrawingVersion(), [&] { paintText(model, data); });
class KeptDrawing {
public:
    template <class Draw>
    void draw(const Matrix4x4& world, const RenderData& data, uint32_t version, Draw&& draw) {
        VertexCache& cache = *VertexCacheMgr::getInstance();
        if (cache.isRecording()) {
            // Inside another kept drawing, which keeps this one too.
            draw();
            return;
        }
        m_geometry.prefetchQuads();
        const bool looksSame = m_isKept && m_version == version && looksAsBefore(data);
        bool unchanged = looksSame && world.hasAxesOf(m_world) && hasOriginOf(world);
        if (looksSame && !unchanged && canMoveTo(world, data)) {
            // Only moved: its corners are written again where it now stands, as drawing it anew would; straight into
            // the frame where it is copied there.
            if (!cache.isCheckingKept() && handOnMoved(world, data))
                return;
            moveTo(world, data);
            unchanged = true;
        }
        if (unchanged && m_movedAway) [[unlikely]]
            moveTo(world, data);
        if (unchanged && !cache.isCheckingKept()) [[likely]]
            return cache.handOn(m_geometry);
        if (unchanged)
            cache.keepForCheck(m_geometry);
        beginRecording(world, data);
        draw();
        keepRoom();
        m_isKept = cache.endRecording();
        if (unchanged && m_isKept)
            cache.checkAgainstKept(m_geometry);
        m_version = version;
        remember(world, data);
    }

private:
    /// Compared a column at a time, which is compiled inline.
    [[gnu::always_inline]] bool hasOriginOf(const Matrix4x4& world) const {
        return __builtin_memcmp(m_world.m + Matrix4x4::kOrigin, world.m + Matrix4x4::kOrigin, sizeof(Lanes)) == 0;
    }
    /// All that it was made from but the matrix.
    [[gnu::always_inline]] bool looksAsBefore(const RenderData& data) const {
        const IRenderSystem& system = *IRenderSystem::getInstance();
        // Bit for bit: what is equal so is certainly drawn the same.
        return m_generation == system.getLookGeneration() && m_state == data.state && m_grayScale == data.grayScale &&
               __builtin_memcmp(&m_colorScale, &data.colorScale, sizeof m_colorScale) == 0 &&
               m_renderState.isEqual(system.getRenderState()) && texturesAreThere();
    }
    /// Whether what was drawn can follow the matrix without being drawn again: it is all quads drawn with the matrix
    /// or with that of the render data, and neither turned, scaled or leant since, so that nothing but the place of
    /// the corners can have changed.
    bool canMoveTo(const Matrix4x4& world, const RenderData& data) const {
        return m_geometry.movable && world.hasAxesOf(m_world) && data.world.hasAxesOf(world);
    }
    void moveTo(const Matrix4x4& world, const RenderData& data);
    /// Hands it on moved without writing what it keeps, which is then moved before it is handed on as it stands.
    bool handOnMoved(const Matrix4x4& world, const RenderData& data);
    /// Records what is drawn next, so that it can be moved with the two matrices if it is drawn with them alone.
    void beginRecording(const Matrix4x4& world, const RenderData& data);
    bool texturesAreThere() const;
    /// A drawing of quads that came out with more or fewer of them than last time, as a text of another length, is
    /// given room for a few more, which the later ones fill with quads that are drawn as nothing: they then keep the
    /// shape, and a frame can draw them again in place.
    void keepRoom();
    void remember(const Matrix4x4& world, const RenderData& data);

    Geometry m_geometry;
    Matrix4x4 m_world;
    Vector4 m_colorScale;
    RenderState m_renderState;
    uint64_t m_generation = 0;
    uint32_t m_version = 0;
    /// How many quads it is filled up to, and how many it drew itself last time.
    size_t m_room = 0;
    size_t m_drawnQuads = 0;
    float m_grayScale = 0;
    IStyle::STATE m_state = IStyle::STATE::Normal;
    bool m_isKept = false;
    /// Handed on where `m_world` puts it, while its own corners still stand where it was before.
    bool m_movedAway = false;
};

} // namespace qf
