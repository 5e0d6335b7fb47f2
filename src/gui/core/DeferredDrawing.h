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

/// Counts the windows of a layer whose drawing waits for its second pass (WINDOW_STATE_DRAW_LAST). A layer without
/// any skips that pass, which would only visit every window once more.
void beginLayer();
void noteDeferred();
bool anyDeferred();

} // namespace qf::DeferredDrawing
