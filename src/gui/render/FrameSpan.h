#pragma once

#include <cstdint>

namespace qf {

/// Where a window's subtree lies in the frame that the vertex cache keeps: the vertices and indices that it added,
/// one after another, to the frame's own geometry. A window whose subtree changed writes its new geometry over
/// these in place, where it has the same shape.
struct FrameSpan {
    /// The frame drawn anew that it lies in; 0 where the subtree cannot be found in any, as when some of it was drawn
    /// from geometry of its own, or past the cache.
    uint32_t frame = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Whether the window's parent walked it as a plain window walks its children, handing it the data that it
    /// got, so that its subtree may be drawn again on its own.
    bool alone = false;
};

/// What a span begins with, to be ended once the subtree has been drawn.
struct FrameSpanStart {
    uint32_t frame = 0;
    uint32_t firstVertex = 0;
    uint32_t firstIndex = 0;
    uint64_t flushes = 0;
    uint64_t foreignRuns = 0;
};

} // namespace qf
