#pragma once

#include "gui/render/Geometry.h"

#include <array>
#include <span>
#include <vector>

namespace qf {

/// Puts the runs of geometry of a frame, given in their drawing order, into as few draw calls as that order allows.
/// Only geometry that meets on the screen must keep its order: a run joins a batch of its kind that is drawn no
/// earlier than the last of what it covers, or begins one right after that, maybe before batches begun earlier. The
/// memory is kept from frame to frame.
class BatchPlan {
public:
    /// Where the plan finds the bounds of the runs that it was given, by the count of `add` calls before each.
    /// It asks only once runs must be kept in order, which most frames of a screen of one sheet never need.
    class RunBounds {
    public:
        virtual ~RunBounds() = default;
        virtual const ClipBounds& boundsOf(uint32_t added) = 0;
    };

    explicit BatchPlan(RunBounds& bounds) : m_bounds(bounds) {}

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
        /// How many runs it takes, and which call of `add` gave the first of them.
        uint32_t runCount = 0;
        uint32_t firstAdded = 0;

        /// A batch of one run is drawn from where that run lies, and takes no room in the frame's arrays.
        bool isOneRun() const { return runCount == 1; }
    };

    /// What 16-bit indices can address.
    static constexpr uint32_t kMaxVertices = 1 << 16;

    /// Finds the run a batch, and tells its index.
    uint32_t add(const GeometryRun& run, const ShaderUniforms* uniforms, const RenderState& state);
    /// Places the batches of several runs one after another. Tells how many vertices and indices they take in all.
    std::pair<size_t, size_t> layOut();
    /// By index.
    std::span<Batch> batches() { return m_batches; }
    /// The indices of the batches in the order in which they are drawn.
    std::span<const uint32_t> order() const { return m_order; }
    void clear();

private:
    /// Clip space is cut into this many columns and as many rows, to find quickly what a run meets.
    static constexpr int kCells = 16;
    /// How many batches a run looks through for one of its kind, from the last that holds something it covers.
    static constexpr size_t kLookAhead = 64;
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
    /// The last place in the order of drawing of anything that meets the bounds, or -1.
    int32_t lastCovering(const ClipBounds& bounds);
    uint32_t insertBatch(uint32_t place, const GeometryRun& run, const ShaderUniforms* uniforms,
                         const RenderState& state);
    void note(const ClipBounds& bounds, uint32_t batch);

    /// Takes in the runs placed since it last did, which it does only when a run is not simply added to the last
    /// batch: most runs never need the cells.
    void fillCells();

    std::vector<Batch> m_batches;
    std::vector<uint32_t> m_order;
    RunBounds& m_bounds;
    /// The batch of each run so far.
    std::vector<uint32_t> m_placed;
    std::vector<Entry> m_entries;
    std::array<int32_t, kCells * kCells> m_heads;
    uint32_t m_added = 0;
    /// How many of the runs the cells hold.
    uint32_t m_noted = 0;
};

} // namespace qf
