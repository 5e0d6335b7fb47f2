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
    m_movedAway = false;
}

bool KeptDrawing::handOnMoved(const Matrix4x4& world, const RenderData& data) {
    IRenderSystem& system = *IRenderSystem::getInstance();
    const std::array transforms{system.project(world), system.project(data.world)};
    if (!VertexCacheMgr::getInstance()->handOnMoved(m_geometry, transforms))
        return false;
    m_world = world;
    m_movedAway = true;
    return true;
}

void KeptDrawing::beginRecording(const Matrix4x4& world, const RenderData& data) {
    VertexCache& cache = *VertexCacheMgr::getInstance();
    m_movedAway = false;
    // The matrices that a move would stand in their places must share their axes, which a move keeps.
    if (!data.world.hasAxesOf(world))
        return cache.beginRecording(m_geometry);
    IRenderSystem& system = *IRenderSystem::getInstance();
    const std::array transforms{system.project(world), system.project(data.world)};
    cache.beginRecording(m_geometry, transforms);
}

void KeptDrawing::keepRoom() {
    // A few more quads, or a quarter more for a long text; and no more than twice what it draws, so that a text that
    // was long once does not carry its room for ever.
    constexpr size_t kLeastSpare = 2;
    constexpr size_t kSpareShare = 4;
    constexpr size_t kMostRoomTimes = 2;
    VertexCache& cache = *VertexCacheMgr::getInstance();
    const size_t quads = cache.recordedQuads();
    if (quads == 0) {
        m_room = m_drawnQuads = 0;
        return;
    }
    if (quads > m_room || m_room > quads * kMostRoomTimes + kLeastSpare) {
        const bool changedLength = m_drawnQuads != 0 && m_drawnQuads != quads;
        m_room = changedLength ? quads + std::max(kLeastSpare, quads / kSpareShare) : 0;
    }
    m_drawnQuads = quads;
    if (m_room > quads)
        cache.padRecording(m_room - quads);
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
