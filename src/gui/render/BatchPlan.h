#pragma once

#include "gui/render/Geometry.h"

#include <array>
#include <span>
#include <vector>

namespace qf {

/// Puts the runs of geometry of a frame, given in their drawing order, into as few draw calls as that order allows.
/// Only geometry that meets on the screen must keep its order: a run joins any batch of its kind that is drawn after
/// everything it covers, or begins one right after that, maybe before batches begun earlier. The memory is kept from
/// frame to frame.
class BatchPlan {
public:
    /// One draw call.
    struct Batch {
        /// The run that began it, which all of its runs resemble.
        const GeometryRun* first = nullptr;
        const ShaderUniforms* uniforms = nullptr;
        /// What it is drawn under, which may leave out a clip rectangle that cuts nothing off.
        RenderState renderState;
        uint32_t vertexCount = 0;
        uint32_t indexCount = 0;
        /// Where its geometry goes in the frame's arrays, and how far it has been filled.
        uint32_t firstVertex = 0;
        uint32_t firstIndex = 0;
        uint32_t filledVertices = 0;
        uint32_t filledIndices = 0;
        /// In the order of drawing.
        uint32_t place = 0;
    };

    /// What 16-bit indices can address.
    static constexpr uint32_t kMaxVertices = 1 << 16;

    /// Finds the run a batch, and tells its index.
    uint32_t add(const GeometryRun& run, const ShaderUniforms* uniforms, const RenderState& state);
    /// Places the batches one after another. Tells how many vertices and indices they take in all.
    std::pair<size_t, size_t> layOut();
    /// By index.
    std::span<Batch> batches() { return m_batches; }
    /// The indices of the batches in the order in which they are drawn.
    std::span<const uint32_t> order() const { return m_order; }
    void clear();

private:
    /// Clip space is cut into this many columns and as many rows, to find quickly what a run meets.
    static constexpr int kCells = 16;
    /// How many batches back a run looks for one of its kind.
    static constexpr size_t kLookBack = 64;
    static constexpr uint32_t kNoBatch = ~0u;

    struct Entry {
        ClipBounds bounds;
        uint32_t batch;
        int32_t next;
    };
    struct CellRange {
        int left, top, right, bottom;
    };

    static bool canShare(const Batch& batch, const GeometryRun& run, const ShaderUniforms* uniforms,
                         const RenderState& state);
    static CellRange cellsOf(const ClipBounds& bounds);
    /// Whether anything drawn after the place meets the bounds.
    bool isCoveredAfter(const ClipBounds& bounds, int32_t place);
    /// The last place in the order of drawing of anything that meets the bounds, or -1.
    int32_t lastCovering(const ClipBounds& bounds);
    uint32_t insertBatch(uint32_t place, const GeometryRun& run, const ShaderUniforms* uniforms,
                         const RenderState& state);
    void note(const ClipBounds& bounds, uint32_t batch);

    /// The runs so far, which the cells take in only once a run first looks back past the latest batch: most
    /// frames never need them.
    struct Placed {
        ClipBounds bounds;
        uint32_t batch;
    };

    void fillCells();

    std::vector<Batch> m_batches;
    std::vector<uint32_t> m_order;
    std::vector<Placed> m_placed;
    std::vector<Entry> m_entries;
    std::array<int32_t, kCells * kCells> m_heads;
    bool m_cellsFilled = false;
};

} // namespace qf
