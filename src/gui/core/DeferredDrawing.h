#pragma once

#include "gui/render/RenderData.h"

namespace qf {

/// What the main pass hands a window drawn last (WINDOW_STATE_DRAW_LAST), kept for the second pass together with the
/// matrices that it points to.
struct DeferredRenderData {
    RenderData data;
    Matrix4x4 parentWorld;
    Matrix4x4 local;

    void keep(const RenderData& given) {
        data = given;
        parentWorld = *given.parentWorld;
        local = *given.local;
        data.parentWorld = &parentWorld;
        data.local = &local;
    }
};

} // namespace qf

namespace qf::DeferredDrawing {

/// Counts the windows of a layer drawn in its second pass (WINDOW_STATE_DRAW_LAST). A layer with any is not drawn in
/// one span, so it cannot be patched in place.
void beginLayer();
void noteDeferred();
bool anyDeferred();

} // namespace qf::DeferredDrawing
