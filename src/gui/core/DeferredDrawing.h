#pragma once

namespace qf::DeferredDrawing {

/// Counts the windows of a layer whose drawing waits for its second pass (WINDOW_STATE_DRAW_LAST). A layer without
/// any skips that pass, which would only visit every window once more.
void beginLayer();
void noteDeferred();
bool anyDeferred();

} // namespace qf::DeferredDrawing
