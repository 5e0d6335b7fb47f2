#include "gui/render/BatchPlan.h"

#include "base/math/UiMath.h"

#include <algorithm>

namespace qf {
namespace {

constexpr int32_t kNoEntry = -1;

} // namespace

bool BatchPlan::canShare(const Batch& batch, const GeometryRun& run, const ShaderUniforms* uniforms) {
    const GeometryRun& first = *batch.first;
    return first.shader == run.shader && first.texture == run.texture && first.isGray == run.isGray &&
           std::fabs(first.gray - run.gray) <= UiMath::TOL && first.renderState.isEqual(run.renderState) &&
           (batch.uniforms == uniforms || (batch.uniforms && uniforms && *batch.uniforms == *uniforms));
}

uint32_t BatchPlan::add(const GeometryRun& run, const ShaderUniforms* uniforms) {
    const auto count = static_cast<uint32_t>(m_batches.size());
    uint32_t chosen = count;
    for (uint32_t back = 0; back < std::min<size_t>(count, kLookBack); ++back) {
        const uint32_t index = count - 1 - back;
        const Batch& batch = m_batches[index];
        if (!canShare(batch, run, uniforms))
            continue;
        // Only the latest batch of its kind will do: whatever covers the run lies after the earlier ones too.
        if (batch.vertexCount + run.vertexCount <= kMaxVertices && (back == 0 || !isCoveredAfter(run.bounds, index)))
            chosen = index;
        break;
    }
    if (chosen == count)
        m_batches.push_back({.first = &run, .uniforms = uniforms});
    Batch& batch = m_batches[chosen];
    batch.vertexCount += run.vertexCount;
    batch.indexCount += run.indexCount;
    if (m_cellsFilled)
        note(run.bounds, chosen);
    else
        m_placed.push_back({run.bounds, chosen});
    return chosen;
}

void BatchPlan::fillCells() {
    m_heads.fill(kNoEntry);
    for (const auto& [bounds, batch] : m_placed)
        note(bounds, batch);
    m_cellsFilled = true;
}

std::pair<size_t, size_t> BatchPlan::layOut() {
    size_t vertices = 0;
    size_t indices = 0;
    for (Batch& batch : m_batches) {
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
    m_placed.clear();
    m_entries.clear();
    m_cellsFilled = false;
}

BatchPlan::CellRange BatchPlan::cellsOf(const ClipBounds& bounds) {
    const auto cell = [](float at) {
        const float inside = std::fmin(std::fmax(at, -1.0f), 1.0f);
        return std::min(static_cast<int>((inside + 1) * 0.5f * kCells), kCells - 1);
    };
    return {cell(bounds.left), cell(bounds.top), cell(bounds.right), cell(bounds.bottom)};
}

bool BatchPlan::isCoveredAfter(const ClipBounds& bounds, uint32_t batch) {
    if (!m_cellsFilled)
        fillCells();
    const auto [left, top, right, bottom] = cellsOf(bounds);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            for (int32_t at = m_heads[row * kCells + column]; at != kNoEntry; at = m_entries[at].next) {
                const Entry& entry = m_entries[at];
                if (entry.batch > batch && entry.bounds.meets(bounds))
                    return true;
            }
        }
    }
    return false;
}

void BatchPlan::note(const ClipBounds& bounds, uint32_t batch) {
    const auto [left, top, right, bottom] = cellsOf(bounds);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            int32_t& head = m_heads[row * kCells + column];
            m_entries.push_back({bounds, batch, head});
            head = static_cast<int32_t>(m_entries.size() - 1);
        }
    }
}

} // namespace qf
