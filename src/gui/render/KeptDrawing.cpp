#include "gui/render/KeptDrawing.h"

#include <algorithm>

namespace qf {

bool KeptDrawing::texturesAreThere() const {
    // A texture that was released to save memory comes back only when it is drawn again.
    return std::ranges::all_of(m_geometry.runs,
                               [](const GeometryRun& run) { return run.texture->hasTexState(TextureState::Created); });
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
