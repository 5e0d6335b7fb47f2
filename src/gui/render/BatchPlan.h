#pragma once

#include "gui/render/Geometry.h"

#include <array>
#include <span>
#include <vector>

namespace qf {

/// Puts the runs of geometry of a frame, in their drawing order, into as few draw calls as that order allows. A run
/// may join an earlier batch of its kind when nothing that is drawn between them meets it on the screen, for then
/// the order of the two cannot be seen. The memory is kept from frame to frame.
class BatchPlan {
public:
    /// One draw call.
    struct Batch {
        /// The run that began it, which all of its runs resemble.
        const GeometryRun* first = nullptr;
        const ShaderUniforms* uniforms = nullptr;
        uint32_t vertexCount = 0;
        uint32_t indexCount = 0;
        /// Where its geometry goes in the frame's arrays, and how far it has been filled.
        uint32_t firstVertex = 0;
        uint32_t firstIndex = 0;
        uint32_t filledVertices = 0;
        uint32_t filledIndices = 0;
    };

    /// What 16-bit indices can address.
    static constexpr uint32_t kMaxVertices = 1 << 16;

    /// Finds the run a batch, and tells its index.
    uint32_t add(const GeometryRun& run, const ShaderUniforms* uniforms);
    /// Places the batches one after another. Tells how many vertices and indices they take in all.
    std::pair<size_t, size_t> layOut();
    std::span<Batch> batches() { return m_batches; }
    void clear();

private:
    /// Clip space is cut into this many columns and as many rows, to find quickly what a run meets.
    static constexpr int kCells = 16;
    /// How many batches back a run looks for one of its kind.
    static constexpr size_t kLookBack = 24;

    struct Entry {
        ClipBounds bounds;
        uint32_t batch;
        int32_t next;
    };
    struct CellRange {
        int left, top, right, bottom;
    };

    static bool canShare(const Batch& batch, const GeometryRun& run, const ShaderUniforms* uniforms);
    static CellRange cellsOf(const ClipBounds& bounds);
    /// Whether anything of a batch after `batch` meets the bounds.
    bool isCoveredAfter(const ClipBounds& bounds, uint32_t batch);
    void note(const ClipBounds& bounds, uint32_t batch);

    /// The runs so far, which the cells take in only once a run first looks back past the latest batch: most
    /// frames never need them.
    struct Placed {
        ClipBounds bounds;
        uint32_t batch;
    };

    void fillCells();

    std::vector<Batch> m_batches;
    std::vector<Placed> m_placed;
    std::vector<Entry> m_entries;
    std::array<int32_t, kCells * kCells> m_heads;
    bool m_cellsFilled = false;
};

} // namespace qf
