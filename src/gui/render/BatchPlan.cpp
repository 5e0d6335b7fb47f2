#include "gui/render/BatchPlan.h"

#include "base/math/UiMath.h"

#include <algorithm>

namespace qf {
namespace {

constexpr int32_t kNoEntry = -1;
/// Up to this many runs in a frame, what a run covers is found by looking at each run before it: a frame of a few
/// runs that each span most of the screen would fill most cells for every one of them.
constexpr uint32_t kFewRuns = 32;

} // namespace

bool BatchPlan::canShare(const Batch& batch, const GeometryRun& run, const ShaderUniforms* uniforms,
                         const RenderState& state) {
    const GeometryRun& first = *batch.first;
    return first.shader == run.shader && first.texture == run.texture && first.isGray == run.isGray &&
           std::fabs(first.gray - run.gray) <= UiMath::TOL && batch.renderState.isEqual(state) &&
           (batch.uniforms == uniforms || (batch.uniforms && uniforms && *batch.uniforms == *uniforms));
}

uint32_t BatchPlan::add(const GeometryRun& run, const ShaderUniforms* uniforms, const RenderState& state) {
    const auto fits = [&](const Batch& batch) {
        return canShare(batch, run, uniforms, state) && batch.vertexCount + run.vertexCount <= kMaxVertices;
    };
    uint32_t chosen = kNoBatch;
    if (m_order.empty()) {
        chosen = insertBatch(0, run, uniforms, state);
    } else if (fits(m_batches[m_order.back()])) {
        // The batch drawn last can always take more: nothing is drawn after it.
        chosen = m_order.back();
    } else {
        // Any batch of its kind from the last one that holds something the run covers will do: appended there, the
        // run is still drawn after all that it covers. Failing that, a new one goes right after what it covers.
        const int32_t covered = lastCovering(m_bounds.boundsOf(m_added));
        const auto from = static_cast<size_t>(std::max(covered, 0));
        const size_t to = std::min(m_order.size(), from + kLookAhead);
        for (size_t place = from; place < to && chosen == kNoBatch; ++place) {
            if (fits(m_batches[m_order[place]]))
                chosen = m_order[place];
        }
        if (chosen == kNoBatch)
            chosen = insertBatch(static_cast<uint32_t>(covered + 1), run, uniforms, state);
    }
    Batch& batch = m_batches[chosen];
    batch.vertexCount += run.vertexCount;
    batch.indexCount += run.indexCount;
    ++batch.runCount;
    m_placed.push_back(chosen);
    ++m_added;
    return chosen;
}

uint32_t BatchPlan::insertBatch(uint32_t place, const GeometryRun& run, const ShaderUniforms* uniforms,
                                const RenderState& state) {
    const auto id = static_cast<uint32_t>(m_batches.size());
    m_batches.push_back({.first = &run, .uniforms = uniforms, .renderState = state, .firstAdded = m_added});
    m_order.insert(m_order.begin() + place, id);
    for (auto at = place; at < m_order.size(); ++at)
        m_batches[m_order[at]].place = at;
    return id;
}

void BatchPlan::fillCells() {
    if (m_noted == 0)
        m_heads.fill(kNoEntry);
    for (; m_noted < m_placed.size(); ++m_noted)
        note(m_bounds.boundsOf(m_noted), m_placed[m_noted]);
}

std::pair<size_t, size_t> BatchPlan::layOut() {
    size_t vertices = 0;
    size_t indices = 0;
    for (const uint32_t id : m_order) {
        Batch& batch = m_batches[id];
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
    m_order.clear();
    m_placed.clear();
    m_entries.clear();
    m_added = 0;
    m_noted = 0;
}

BatchPlan::CellRange BatchPlan::cellsOf(const ClipBounds& bounds) {
    const auto cell = [](float at) {
        const float inside = std::fmin(std::fmax(at, -1.0f), 1.0f);
        return std::min(static_cast<int>((inside + 1) * 0.5f * kCells), kCells - 1);
    };
    return {cell(bounds.left), cell(bounds.top), cell(bounds.right), cell(bounds.bottom)};
}

int32_t BatchPlan::lastCovering(const ClipBounds& bounds) {
    int32_t last = -1;
    if (m_added <= kFewRuns) {
        for (uint32_t added = 0; added < m_added; ++added) {
            const auto place = static_cast<int32_t>(m_batches[m_placed[added]].place);
            if (place > last && m_bounds.boundsOf(added).meets(bounds))
                last = place;
        }
        return last;
    }
    fillCells();
    const auto [left, top, right, bottom] = cellsOf(bounds);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            for (int32_t at = m_heads[row * kCells + column]; at != kNoEntry; at = m_entries[at].next) {
                const Entry& entry = m_entries[at];
                const auto place = static_cast<int32_t>(m_batches[entry.batch].place);
                if (place > last && entry.bounds.meets(bounds))
                    last = place;
            }
        }
    }
    return last;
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
