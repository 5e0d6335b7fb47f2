/*
 * Merges neighbouring runs of geometry into batches without changing their drawing order. add
 * compares each run with the last batch alone, and layOut then gives the merged batches their
 * places in shared arrays. Batches keep pointers to their runs and uniforms, which must stay valid
 * until clear.
 */
#include "gui/render/BatchPlan.h"

#include "base/math/UiMath.h"

#include <cmath>

namespace qf {

bool BatchPlan::canShare(const Batch& batch, const GeometryRun& run, const ShaderUniforms* uniforms,
                         const RenderState& state) {
    const GeometryRun& first = *batch.first;
    // Measuring against the batch's first run keeps small differences in gray from adding up along
    // it.
    return first.shader == run.shader && first.texture == run.texture && first.isGray == run.isGray &&
           std::fabs(first.gray - run.gray) <= UiMath::TOL && batch.renderState.isEqual(state) &&
           (batch.uniforms == uniforms || (batch.uniforms && uniforms && *batch.uniforms == *uniforms));
}

uint32_t BatchPlan::add(const GeometryRun& run, const ShaderUniforms* uniforms, const RenderState& state) {
    // Only the batch drawn last can take more: geometry drawn after another batch must be drawn after it.
    if (m_batches.empty() || !canShare(m_batches.back(), run, uniforms, state) ||
        m_batches.back().vertexCount + run.vertexCount > kMaxVertices)
        m_batches.push_back({.first = &run, .uniforms = uniforms, .renderState = state, .firstAdded = m_added});
    Batch& batch = m_batches.back();
    batch.vertexCount += run.vertexCount;
    batch.indexCount += run.indexCount;
    ++batch.runCount;
    ++m_added;
    return static_cast<uint32_t>(m_batches.size() - 1);
}

std::pair<size_t, size_t> BatchPlan::layOut() {
    // After batches of 4 vertices in one run, 8 in two and 12 in three, the last two start at 0
    // and 8, and the total is 20.
    size_t vertices = 0;
    size_t indices = 0;
    for (Batch& batch : m_batches) {
        if (batch.isOneRun())
            continue;
        batch.firstVertex = static_cast<uint32_t>(vertices);
        batch.firstIndex = static_cast<uint32_t>(indices);
        batch.filledVertices = batch.filledIndices = 0;
        vertices += batch.vertexCount;
        indices += batch.indexCount;
    }
    return {vertices, indices};
}

void BatchPlan::clear() {
    m_batches.clear();
    m_added = 0;
}

} // namespace qf
