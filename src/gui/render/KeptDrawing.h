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
        const bool unchanged = m_isKept && m_version == version && isCurrent(world, data);
        if (unchanged && !cache.isCheckingKept()) [[likely]]
            return cache.handOn(m_geometry);
        if (unchanged)
            cache.keepForCheck(m_geometry);
        cache.beginRecording(m_geometry);
        draw();
        m_isKept = cache.endRecording();
        if (unchanged && m_isKept)
            cache.checkAgainstKept(m_geometry);
        m_version = version;
        remember(world, data);
    }

private:
    [[gnu::always_inline]] bool isCurrent(const Matrix4x4& world, const RenderData& data) const {
        const IRenderSystem& system = *IRenderSystem::getInstance();
        // Bit for bit: what is equal so is certainly drawn the same.
        return m_generation == system.getLookGeneration() && m_state == data.state && m_grayScale == data.grayScale &&
               __builtin_memcmp(&m_colorScale, &data.colorScale, sizeof m_colorScale) == 0 &&
               __builtin_memcmp(&m_world, &world, sizeof m_world) == 0 &&
               m_renderState.isEqual(system.getRenderState()) && texturesAreThere();
    }
    bool texturesAreThere() const;
    void remember(const Matrix4x4& world, const RenderData& data);

    Geometry m_geometry;
    Matrix4x4 m_world;
    Vector4 m_colorScale;
    RenderState m_renderState;
    uint64_t m_generation = 0;
    uint32_t m_version = 0;
    float m_grayScale = 0;
    IStyle::STATE m_state = IStyle::STATE::Normal;
    bool m_isKept = false;
};

} // namespace qf
