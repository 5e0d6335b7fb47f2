#pragma once

#include "gui/render/Geometry.h"

#include <span>
#include <vector>

namespace qf {

/// Puts the runs of geometry of a frame, given in their drawing order, into draw calls in that order: a run joins the
/// batch before it when one call can draw both, and begins the next batch otherwise. The memory is kept from frame to
/// frame.
class BatchPlan {
public:
    /// One draw call.
    struct Batch {
        /// The run that began it, which all of its runs resemble.
        const GeometryRun* first = nullptr;
        const ShaderUniforms* uniforms = nullptr;
        RenderState renderState;
        uint32_t vertexCount = 0;
        uint32_t indexCount = 0;
        /// Where its geometry goes in the frame's arrays, and how far it has been filled.
        uint32_t firstVertex = 0;
        uint32_t firstIndex = 0;
        uint32_t filledVertices = 0;
        uint32_t filledIndices = 0;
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
    /// In the order in which they are drawn.
    std::span<Batch> batches() { return m_batches; }
    void clear();

private:
    static bool canShare(const Batch& batch, const GeometryRun& run, const ShaderUniforms* uniforms,
                         const RenderState& state);

    std::vector<Batch> m_batches;
    uint32_t m_added = 0;
};

} // namespace qf
