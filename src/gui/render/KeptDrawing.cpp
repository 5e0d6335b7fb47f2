#include "gui/render/KeptDrawing.h"

#include <algorithm>
#include <array>

namespace qf {

bool KeptDrawing::texturesAreThere() const {
    // A texture that was released to save memory comes back only when it is drawn again.
    return std::ranges::all_of(m_geometry.runs,
                               [](const GeometryRun& run) { return run.texture->hasTexState(TextureState::Created); });
}

void KeptDrawing::moveTo(const Matrix4x4& world, const RenderData& data) {
    IRenderSystem& system = *IRenderSystem::getInstance();
    const std::array transforms{system.project(world), system.project(data.world)};
    VertexCacheMgr::getInstance()->moveRecorded(m_geometry, transforms);
    m_world = world;
}

void KeptDrawing::beginRecording(const Matrix4x4& world, const RenderData& data) {
    VertexCache& cache = *VertexCacheMgr::getInstance();
    // The matrices that a move would stand in their places must share their axes, which a move keeps.
    if (!data.world.hasAxesOf(world))
        return cache.beginRecording(m_geometry);
    IRenderSystem& system = *IRenderSystem::getInstance();
    const std::array transforms{system.project(world), system.project(data.world)};
    cache.beginRecording(m_geometry, transforms);
}

void KeptDrawing::remember(const Matrix4x4& world, const RenderData& data) {
    const IRenderSystem& system = *IRenderSystem::getInstance();
    m_world = world;
    m_colorScale = data.colorScale;
    m_grayScale = data.grayScale;
    m_state = data.state;
    m_renderState = system.getRenderState();
    m_generation = system.getLookGeneration();
}

} // namespace qf
