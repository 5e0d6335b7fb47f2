#pragma once

#include "gui/render/IRenderSystem.h"
#include "gui/render/RenderData.h"
#include "gui/render/VertexCache.h"
#include "gui/style/ColorStyle.h"

namespace qf {

/// The usual paint of a picture in a state: brighter when down, gray when disabled. It is empty, and
/// draws nothing, while the texture is missing or still loading.
[[gnu::always_inline]] inline Paint statePaint(ITexture* texture, IStyle::STATE state, const RenderData& data) {
    if (!VertexCacheMgr::getInstance()->isReady(texture))
        return {};
    return {.shader = IRenderSystem::getInstance()->createShaderByState(state),
            .texture = texture,
            .color = ColorStyle::getStateColor(state, data.colorScale),
            .state = state,
            .gray = data.grayScale,
            .takesFills = true};
}

} // namespace qf
