#include "gui/render/VertexCache.h"

#include "base/Log.h"
#include "gui/render/IShader.h"
#include "gui/render/ITexture.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace qf {
namespace {

/// Most runs are a quad or two, for which a call of memcpy costs more than the copy.
void copyVertices(const TexturedVertex* from, uint32_t count, TexturedVertex* to) {
    constexpr uint32_t kSmall = 16;
    if (count > kSmall) {
        std::memcpy(to, from, count * sizeof(TexturedVertex));
        return;
    }
    for (uint32_t at = 0; at < count; ++at)
        __builtin_memcpy_inline(&to[at], &from[at], sizeof(TexturedVertex));
}

/// The corners of a movable recording's quads, drawn with `transforms`, into its own vertices.
void writeCorners(Geometry& geometry, std::span<const Matrix4x4> transforms) {
    for (size_t index = 0; index < geometry.quadCount; ++index) {
        const MovableQuad& quad = geometry.quads[index];
        Lanes corners[Quad::kCorners];
        quadCorners(transforms[quad.transform], quad.position, quad.size, corners);
        TexturedVertex* const out = &geometry.vertices[quad.firstVertex];
        for (int corner = 0; corner < Quad::kCorners; ++corner)
            storeLanes(out[corner].position, corners[corner]);
    }
}

/// The vertices of a movable recording's quads, drawn with `transforms`, written whole from what it noted of them
/// into `vertices`, which stand for its own from the vertex `first` on.
void writeQuads(const Geometry& geometry, std::span<const Matrix4x4> transforms, TexturedVertex* vertices,
                uint32_t first) {
    for (size_t index = 0; index < geometry.quadCount; ++index) {
        const MovableQuad& quad = geometry.quads[index];
        Lanes corners[Quad::kCorners];
        quadCorners(transforms[quad.transform], quad.position, quad.size, corners);
        // As `Quad::uv` gives them.
        const Vector2 uvs[Quad::kCorners] = {
            quad.uvFrom, {quad.uvFrom.x, quad.uvTo.y}, quad.uvTo, {quad.uvTo.x, quad.uvFrom.y}};
        const Lanes color = loadLanes(&quad.color.x);
        TexturedVertex* const out = vertices + (quad.firstVertex - first);
        for (int corner = 0; corner < Quad::kCorners; ++corner) {
            storeLanes(out[corner].position, corners[corner]);
            out[corner].uv = uvs[corner];
            storeLanes(out[corner].color, color);
        }
    }
}

/// Whether the indices of a drawing, counted from `base`, differ anywhere from those that stand in the frame. Most of
/// a drawing's indices are compared eight at a time, in one SIMD register; the loop is too short for the compiler to
/// find that worth it.
bool indicesDiffer(const uint16_t* made, uint16_t base, const uint16_t* standing, uint32_t count) {
    using IndexLanes = uint16_t __attribute__((vector_size(16)));
    constexpr uint32_t kLanes = sizeof(IndexLanes) / sizeof(uint16_t);
    IndexLanes differs{};
    uint32_t at = 0;
    for (; at + kLanes <= count; at += kLanes) {
        IndexLanes mine;
        IndexLanes theirs;
        __builtin_memcpy(&mine, made + at, sizeof mine);
        __builtin_memcpy(&theirs, standing + at, sizeof theirs);
        differs |= (mine + base) ^ theirs;
    }
    uint16_t rest = 0;
    for (; at < count; ++at)
        rest |= static_cast<uint16_t>(static_cast<uint16_t>(made[at] + base) ^ standing[at]);
    uint64_t halves[2];
    __builtin_memcpy(halves, &differs, sizeof halves);
    return (halves[0] | halves[1] | rest) != 0;
}

/// Where the positions of clip space fall on the screen.
ClipBounds measure(std::span<const TexturedVertex> vertices) {
    ClipBounds bounds;
    for (const TexturedVertex& vertex : vertices) {
        const Vector4& at = vertex.position;
        const float x = at.x / at.w;
        const float y = at.y / at.w;
        // Behind the eye, or not a number: it could be anywhere.
        if (!(at.w > 0) || x != x || y != y)
            return ClipBounds::everywhere();
        bounds.add({x, y, x, y});
    }
    return bounds;
}

} // namespace

GeometryRun& VertexCache::beginRun(Geometry& geometry, const Paint& paint) {
    GeometryRun& run = geometry.runs.emplace_back(GeometryRun{
        .shader = paint.shader,
        .texture = paint.texture,
        .isGray = paint.isGray(),
        .takesFills = paint.takesFills,
        .gray = paint.gray,
        .renderState = IRenderSystem::getInstance()->getRenderState(),
        .firstVertex = static_cast<uint32_t>(geometry.vertexCount),
        .firstIndex = static_cast<uint32_t>(geometry.indexCount),
    });
    if (paint.uniforms) {
        // Pushed from a copy: they may be an element of the vector, which can move as it grows.
        if (geometry.uniformCount == geometry.uniforms.size())
            geometry.uniforms.push_back(ShaderUniforms(*paint.uniforms));
        else
            geometry.uniforms[geometry.uniformCount] = *paint.uniforms;
        run.uniforms = static_cast<uint32_t>(geometry.uniformCount++);
    }
    if (&geometry == &m_frame)
        enqueue(geometry, static_cast<uint32_t>(geometry.runs.size() - 1));
    return run;
}

bool VertexCache::canJoin(const GeometryRun& open, const GeometryRun& run, const ShaderUniforms* uniforms) const {
    const bool isLast = m_queue.back().geometry == &m_frame && m_queue.back().run == m_frame.runs.size() - 1;
    if (!isLast || open.shader != run.shader || open.texture != run.texture || open.isGray != run.isGray ||
        open.takesFills != run.takesFills || open.gray != run.gray ||
        open.vertexCount + run.vertexCount > BatchPlan::kMaxVertices || !open.renderState.isEqual(run.renderState))
        return false;
    const ShaderUniforms* openUniforms = m_frame.uniformsOf(open);
    return openUniforms == uniforms || (openUniforms && uniforms && *openUniforms == *uniforms);
}

bool VertexCache::copyIntoFrame(const Geometry& kept, std::span<const Matrix4x4> transforms) {
    const GeometryRun& from = kept.runs.front();
    if (m_recording || from.vertexCount == 0)
        return false;
    const ShaderUniforms* uniforms = kept.uniformsOf(from);
    GeometryRun* run = m_frame.runs.empty() ? nullptr : &m_frame.runs.back();
    if (!run || !canJoin(*run, from, uniforms)) {
        // Under the render state that it was made in, which its keeper has found to be the current one.
        run = &m_frame.runs.emplace_back(GeometryRun{.shader = from.shader,
                                                     .texture = from.texture,
                                                     .isGray = from.isGray,
                                                     .takesFills = from.takesFills,
                                                     .gray = from.gray,
                                                     .renderState = from.renderState,
                                                     .firstVertex = static_cast<uint32_t>(m_frame.vertexCount),
                                                     .firstIndex = static_cast<uint32_t>(m_frame.indexCount)});
        if (uniforms) {
            if (m_frame.uniformCount == m_frame.uniforms.size())
                m_frame.uniforms.push_back(*uniforms);
            else
                m_frame.uniforms[m_frame.uniformCount] = *uniforms;
            run->uniforms = static_cast<uint32_t>(m_frame.uniformCount++);
        }
        enqueue(m_frame, static_cast<uint32_t>(m_frame.runs.size() - 1));
    }
    if (m_frame.vertexCount + from.vertexCount > m_frame.vertices.size() ||
        m_frame.indexCount + from.indexCount > m_frame.indices.size()) [[unlikely]]
        grow(m_frame, m_frame.vertexCount + from.vertexCount, m_frame.indexCount + from.indexCount);
    if (m_patchLead && m_frame.vertexCount == 0 && copyInPlace(kept, transforms, *run))
        return true;

    notePlaced(kept, m_patchBase.firstVertex + static_cast<uint32_t>(m_frame.vertexCount), transforms.empty());
    TexturedVertex* const copy = &m_frame.vertices[m_frame.vertexCount];
    if (transforms.empty())
        copyVertices(&kept.vertices[from.firstVertex], from.vertexCount, copy);
    else
        writeQuads(kept, transforms, copy, from.firstVertex);
    const uint16_t* indices = &kept.indices[from.firstIndex];
    uint16_t* to = &m_frame.indices[m_frame.indexCount];
    for (uint32_t at = 0; at < from.indexCount; ++at)
        to[at] = static_cast<uint16_t>(indices[at] + run->vertexCount);
    m_frame.vertexCount += from.vertexCount;
    m_frame.indexCount += from.indexCount;
    run->vertexCount += from.vertexCount;
    run->indexCount += from.indexCount;
    return true;
}

void VertexCache::grow(Geometry& geometry, size_t vertexCount, size_t indexCount) {
    geometry.vertices.resize(std::max(geometry.vertices.size(), vertexCount * 2));
    geometry.indices.resize(std::max(geometry.indices.size(), indexCount * 2));
}

bool VertexCache::addVerts(const Paint& paint, const Matrix4x4& transform, std::span<const Vector4> positions,
                           std::span<const Vector2> uvs, std::span<const uint16_t> indices) {
    if (!paint) {
        noteSkipped();
        return true;
    }
    if (positions.size() != uvs.size())
        return true;
    if (!QF_ASSERT(positions.size() <= BatchPlan::kMaxVertices))
        return false;
    Geometry& geometry = target();
    // Its vertices are not quads that a move could write again.
    geometry.movable = false;
    const auto vertexCount = static_cast<uint32_t>(positions.size());
    GeometryRun& run = runFor(geometry, paint, vertexCount, static_cast<uint32_t>(indices.size()));

    addIndices(geometry, run, indices);
    noteWritten(geometry, static_cast<uint32_t>(geometry.vertexCount), vertexCount);
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector4& at = positions[i];
        geometry.vertices[geometry.vertexCount++] = {transform * Vector4{at.x, at.y, at.z, 1}, uvs[i], paint.color};
    }
    run.vertexCount += vertexCount;
    return true;
}

const GeometryRun* VertexCache::lastRun() const {
    if (m_recording)
        return m_recording->runs.empty() ? nullptr : &m_recording->runs.back();
    return m_queue.empty() ? nullptr : &m_queue.back().geometry->runs[m_queue.back().run];
}

bool VertexCache::addFill(const Paint& paint, const Matrix4x4& transform, const Vector3& position,
                          const Vector3& size) {
    const GeometryRun* last = lastRun();
    if (last && last->takesFills && last->texture->getWhiteTexel() && last->isGray == paint.isGray() &&
        std::fabs(last->gray - paint.gray) <= UiMath::TOL && last->texture->hasTexState(TextureState::Created)) {
        // The uniforms may lie in the geometry that the fill goes into: a run that it begins copies them first.
        const Geometry& geometry = m_recording ? *m_recording : *m_queue.back().geometry;
        // Made field by field: a copy of the whole paint would read back at once what its maker has just written a
        // field at a time, and wait for it.
        const Paint joined{.shader = last->shader,
                           .texture = last->texture,
                           .color = paint.color,
                           .state = paint.state,
                           .gray = paint.gray,
                           .uniforms = geometry.uniformsOf(*last),
                           .takesFills = true};
        return addRect(
            joined, transform,
            {.position = position, .size = size, .uvPosition = *joined.texture->getWhiteTexel(), .uvSize = {}});
    }
    if (!paint.texture || !paint.texture->getWhiteTexel())
        return addRect(paint, transform, {.position = position, .size = size});
    return addRect(paint, transform,
                   {.position = position, .size = size, .uvPosition = *paint.texture->getWhiteTexel(), .uvSize = {}});
}

void VertexCache::keepForCheck(const Geometry& kept) {
    m_checked.clear();
    m_checked.vertices.assign(kept.vertices.begin(), kept.vertices.begin() + kept.vertexCount);
    m_checked.indices.assign(kept.indices.begin(), kept.indices.begin() + kept.indexCount);
    m_checked.runs = kept.runs;
    m_checked.uniforms.assign(kept.uniforms.begin(), kept.uniforms.begin() + kept.uniformCount);
    m_checked.vertexCount = kept.vertexCount;
    m_checked.indexCount = kept.indexCount;
    m_checked.uniformCount = kept.uniformCount;
}

void VertexCache::checkAgainstKept(const Geometry& made) {
    const Geometry& kept = m_checked;
    const auto sameRun = [&](const GeometryRun& was, const GeometryRun& is) {
        const ShaderUniforms* wasUniforms = kept.uniformsOf(was);
        const ShaderUniforms* isUniforms = made.uniformsOf(is);
        return was.shader == is.shader && was.texture == is.texture && was.isGray == is.isGray && was.gray == is.gray &&
               was.renderState.isEqual(is.renderState) && was.firstVertex == is.firstVertex &&
               was.vertexCount == is.vertexCount && was.firstIndex == is.firstIndex &&
               was.indexCount == is.indexCount && (wasUniforms == nullptr) == (isUniforms == nullptr) &&
               (!wasUniforms || *wasUniforms == *isUniforms);
    };
    const bool sameRuns = kept.vertexCount == made.vertexCount && kept.indexCount == made.indexCount &&
                          std::ranges::equal(kept.runs, made.runs, sameRun);
    const bool sameVertices =
        sameRuns && (made.vertexCount == 0 || std::memcmp(kept.vertices.data(), made.vertices.data(),
                                                          made.vertexCount * sizeof(TexturedVertex)) == 0);
    const bool same = sameVertices && std::ranges::equal(std::span(kept.indices).first(kept.indexCount),
                                                         std::span(made.indices).first(made.indexCount));
    if (!same) {
        const std::string texture = made.runs.empty() ? "nothing" : made.runs.front().texture->getName();
        logError("a kept drawing (of %s) came out with other %s when made again, with nothing changed that it knows of",
                 texture.c_str(),
                 !sameRuns       ? "runs"
                 : !sameVertices ? "vertices"
                                 : "indices");
    }
}

void VertexCache::checkStanding(const TexturedVertex* made, TexturedVertex* standing) {
    if (std::memcmp(made, standing, Quad::kCorners * sizeof(TexturedVertex)) != 0)
        logError("a quad of a kept drawing that was made again was left standing with other vertices than it has");
    std::copy_n(made, Quad::kCorners, standing);
}

void VertexCache::checkPlaced(const Geometry& kept, const TexturedVertex* place) {
    const GeometryRun& from = kept.runs.front();
    const uint32_t end = from.firstVertex + from.vertexCount;
    const auto differs = [&](uint32_t first, uint32_t last) {
        return first < last && std::memcmp(&kept.vertices[first], place + (first - from.firstVertex),
                                           (last - first) * sizeof(TexturedVertex)) != 0;
    };
    if (differs(from.firstVertex, std::min(end, kept.writtenFrom)) ||
        differs(std::max(from.firstVertex, kept.writtenTo), end))
        logError("a kept drawing stood otherwise in the kept frame than where its last drawing left it");
}

void VertexCache::beginRecording(Geometry& geometry, std::span<const Matrix4x4> transforms) {
    QF_ASSERT(!m_recording);
    // Geometry that waits to be drawn must stay as it was queued.
    if (geometry.queuedAt == m_flushes)
        flush();
    // What it drew last time stands in its vertices, as its notes say, where it was all quads and is drawn with the
    // same matrices again.
    const bool sameMatrices =
        geometry.movable && geometry.moveTransforms == transforms.size() &&
        std::ranges::equal(transforms, std::span(geometry.writtenWith).first(transforms.size()),
                           [](const Matrix4x4& is, const Matrix4x4& was) {
                               return is.hasAxesOf(was) &&
                                      __builtin_memcmp(is.m + Matrix4x4::kOrigin, was.m + Matrix4x4::kOrigin,
                                                       sizeof(Lanes)) == 0;
                           });
    const size_t standing = sameMatrices ? geometry.quadCount : 0;
    geometry.clear();
    m_recording = &geometry;
    m_recordingQueued = 0;
    m_moveTransformCount = std::min(transforms.size(), m_moveTransforms.size());
    std::copy_n(transforms.begin(), m_moveTransformCount, m_moveTransforms.begin());
    geometry.movable = m_moveTransformCount > 0 && transforms.size() <= m_moveTransforms.size();
    geometry.moveTransforms = static_cast<uint32_t>(m_moveTransformCount);
    if (geometry.movable) {
        std::copy_n(transforms.begin(), m_moveTransformCount, geometry.writtenWith.begin());
        geometry.standingQuads = standing;
    }
}

uint32_t VertexCache::moveTransformOf(Geometry& geometry, const Matrix4x4& transform) {
    if (!geometry.movable)
        return kNotMovable;
    const auto* const begin = m_moveTransforms.begin();
    const auto* const end = begin + m_moveTransformCount;
    // Column by column, which is compiled inline.
    const auto* const found = std::find_if(begin, end, [&](const Matrix4x4& known) {
        return known.hasAxesOf(transform) &&
               __builtin_memcmp(known.m + Matrix4x4::kOrigin, transform.m + Matrix4x4::kOrigin, sizeof(Lanes)) == 0;
    });
    if (found == end) {
        geometry.movable = false;
        return kNotMovable;
    }
    return static_cast<uint32_t>(found - begin);
}

void VertexCache::padRecording(size_t quads) {
    Geometry* const geometry = m_recording;
    // Only the last run can take them, and only while it is not queued yet.
    if (quads == 0 || recordedQuads() == 0 || geometry->runs.size() <= m_recordingQueued)
        return;
    GeometryRun& run = geometry->runs.back();
    if (run.vertexCount + quads * Quad::kCorners > BatchPlan::kMaxVertices || run.vertexCount == 0)
        return;
    if (geometry->vertexCount + quads * Quad::kCorners > geometry->vertices.size() ||
        geometry->indexCount + quads * std::size(Quad::kIndices) > geometry->indices.size())
        grow(*geometry, geometry->vertexCount + quads * Quad::kCorners,
             geometry->indexCount + quads * std::size(Quad::kIndices));
    // By the arithmetic of a move, so that moved they come out as drawn anew.
    const MovableQuad last = geometry->quads[geometry->quadCount - 1];
    Lanes corners[Quad::kCorners];
    quadCorners(m_moveTransforms[last.transform], last.position, {}, corners);
    const TexturedVertex like = geometry->vertices[geometry->vertexCount - 1];
    for (size_t pad = 0; pad < quads; ++pad) {
        const auto first = static_cast<uint32_t>(geometry->vertexCount);
        // Each corner takes the uv and colour of the last vertex.
        const size_t at = geometry->quadCount++;
        if (at == geometry->quads.size())
            geometry->quads.emplace_back();
        const bool standing = geometry->quads[at].noteOver(at < geometry->standingQuads, last.position, {}, first,
                                                           last.transform, like.uv, like.uv, like.color);
        if (!standing || m_checkingKept) {
            TexturedVertex made[Quad::kCorners];
            TexturedVertex* const out = standing ? made : &geometry->vertices[first];
            for (int corner = 0; corner < Quad::kCorners; ++corner) {
                out[corner] = like;
                storeLanes(out[corner].position, corners[corner]);
            }
            if (standing)
                checkStanding(made, &geometry->vertices[first]);
            else
                noteWritten(*geometry, first, Quad::kCorners);
        }
        writeQuadIndices(&geometry->indices[geometry->indexCount], static_cast<uint16_t>(run.vertexCount));
        geometry->indexCount += std::size(Quad::kIndices);
        run.indexCount += static_cast<uint32_t>(std::size(Quad::kIndices));
        geometry->vertexCount += Quad::kCorners;
        run.vertexCount += Quad::kCorners;
    }
}

void VertexCache::moveRecorded(Geometry& geometry, std::span<const Matrix4x4> transforms) {
    if (!QF_ASSERT(geometry.movable && transforms.size() >= geometry.moveTransforms))
        return;
    // Geometry that waits to be drawn must stay as it was queued.
    if (geometry.queuedAt == m_flushes)
        flush();
    writeCorners(geometry, transforms);
    std::copy_n(transforms.begin(), geometry.moveTransforms, geometry.writtenWith.begin());
    notePlaced(geometry, 0, false);
}

void VertexCache::queueRecorded() {
    ++m_foreignRuns;
    m_recording->queuedAt = m_flushes;
    notePlaced(*m_recording, 0, false);
    for (; m_recordingQueued < m_recording->runs.size(); ++m_recordingQueued)
        enqueue(*m_recording, static_cast<uint32_t>(m_recordingQueued));
}

bool VertexCache::endRecording() {
    if (!QF_ASSERT(m_recording))
        return false;
    // Nothing of it is queued yet: a flush during the recording drew what it held and emptied it.
    Geometry& recorded = *std::exchange(m_recording, nullptr);
    handOn(recorded);
    return recorded.complete;
}

void VertexCache::flush() {
    if (m_patching) {
        // Nothing is drawn while a patch is gathered: whatever wanted it drawn now makes the frame be drawn anew.
        m_patchSpoilt = true;
        return;
    }
    if (m_recording)
        queueRecorded();
    if (m_keepingFrame)
        m_keptRuns.assign(m_frame.runs.size(), {});
    if (m_queue.empty())
        return clearQueue();

    m_batchOfQueued.resize(m_queue.size());
    for (size_t index = 0; index < m_queue.size(); ++index) {
        const Geometry& geometry = *m_queue[index].geometry;
        const GeometryRun& run = geometry.runs[m_queue[index].run];
        m_batchOfQueued[index] = m_plan.add(run, geometry.uniformsOf(run), run.renderState);
    }
    const auto [vertexCount, indexCount] = m_plan.layOut();
    if (m_vertices.size() < vertexCount)
        m_vertices.resize(vertexCount);
    if (m_indices.size() < indexCount)
        m_indices.resize(indexCount);

    const std::span<BatchPlan::Batch> batches = m_plan.batches();
    for (size_t index = 0; index < m_queue.size(); ++index) {
        const Geometry& geometry = *m_queue[index].geometry;
        const GeometryRun& run = geometry.runs[m_queue[index].run];
        BatchPlan::Batch& batch = batches[m_batchOfQueued[index]];
        if (batch.isOneRun()) {
            if (m_keepingFrame && &geometry == &m_frame)
                keepRun(run, &m_frame.vertices[run.firstVertex]);
            continue;
        }
        TexturedVertex* const drawnFrom = &m_vertices[batch.firstVertex + batch.filledVertices];
        if (m_keepingFrame && &geometry == &m_frame)
            keepRun(run, drawnFrom);
        copyVertices(&geometry.vertices[run.firstVertex], run.vertexCount, drawnFrom);
        const uint16_t* from = &geometry.indices[run.firstIndex];
        uint16_t* to = &m_indices[batch.firstIndex + batch.filledIndices];
        const auto base = static_cast<uint16_t>(batch.filledVertices);
        for (uint32_t at = 0; at < run.indexCount; ++at)
            to[at] = static_cast<uint16_t>(from[at] + base);
        batch.filledVertices += run.vertexCount;
        batch.filledIndices += run.indexCount;
    }

    // Whatever the frame kept may lie in the arrays that this flush writes.
    m_hasKeptFrame = false;
    if (m_keepingFrame)
        m_keptFrame.clear();

    size_t drawnVertices = 0;
    for (const BatchPlan::Batch& batch : batches) {
        drawnVertices += batch.vertexCount;
        if (!batch.isOneRun()) {
            drawBatch(batch, std::span(m_vertices).subspan(batch.firstVertex, batch.vertexCount),
                      std::span(m_indices).subspan(batch.firstIndex, batch.indexCount), false);
            continue;
        }
        const Geometry& geometry = *m_queue[batch.firstAdded].geometry;
        drawBatch(batch, std::span(geometry.vertices).subspan(batch.first->firstVertex, batch.vertexCount),
                  std::span(geometry.indices).subspan(batch.first->firstIndex, batch.indexCount),
                  &geometry != &m_frame);
    }
    m_lastDrawnVertices = drawnVertices;
    clearQueue();
}

void VertexCache::drawBatch(const BatchPlan::Batch& batch, std::span<const TexturedVertex> vertices,
                            std::span<const uint16_t> indices, bool copyIfKept) {
    if (batch.vertexCount == 0 || batch.indexCount == 0)
        return;
    const GeometryRun& run = *batch.first;
    const DrawCall call{.shader = run.shader,
                        .texture = run.texture,
                        .isGray = run.isGray,
                        .gray = run.gray,
                        .uniforms = batch.uniforms,
                        .renderState = batch.renderState,
                        .vertices = vertices,
                        .indices = indices};
    draw(call);
    // A window may let go of what it keeps, the frame's own arrays only change when it is drawn anew.
    if (m_keepingFrame)
        m_keptFrame.add(call, copyIfKept);
}

void VertexCache::draw(const DrawCall& call) {
    IRenderSystem& system = *IRenderSystem::getInstance();
    system.pushRenderState();
    system.setRenderState(call.renderState);

    IShader& shader = *call.shader;
    shader.beginRender(false);
    shader.setMatrix4x4(IShader::U_MAT_MODEL_VIEW_PROJ, UiMath::MAT4_IDENTITY);
    shader.setTexture(IShader::U_TEXTURE, call.texture, 0);
    if (call.isGray)
        shader.setFloat(IShader::U_GRAY_SCALE, call.gray);
    if (call.uniforms)
        call.uniforms->apply(shader);
    shader.drawTriangleList(call.vertices, call.indices);
    shader.endRender();

    system.popRenderState();
}

void VertexCache::beginFrame() {
    flush();
    m_inFrame = true;
    m_frameComplete = true;
    m_keptPatchable = false;
    m_spanFrame = ++m_frameNumber;
}

void VertexCache::endFrame() {
    const IRenderSystem& system = *IRenderSystem::getInstance();
    // Anything drawn before, past the cache or in a flush of its own, would be missing from what is kept.
    m_keepingFrame = m_inFrame && m_frameComplete && system.getDrawCallsSoFar() == 0;
    m_inFrame = false;
    if (m_keepingFrame && m_queue.empty())
        m_keptFrame.clear();
    flush();
    m_hasKeptFrame = std::exchange(m_keepingFrame, false) && m_keptFrame.texturesAreThere();
    m_keptNumber = m_hasKeptFrame ? m_frameNumber : 0;
    m_spanFrame = 0;
}

void VertexCache::keepRun(const GeometryRun& run, TexturedVertex* drawnFrom) {
    const auto index = static_cast<size_t>(&run - m_frame.runs.data());
    KeptRun& kept = m_keptRuns[index];
    kept.run = run;
    kept.drawnFrom = drawnFrom;
    kept.hasUniforms = run.uniforms != GeometryRun::kNoUniforms;
    if (kept.hasUniforms)
        kept.uniforms = m_frame.uniforms[run.uniforms];
}

const VertexCache::KeptRun* VertexCache::keptRunAt(uint32_t vertex) const {
    const auto after =
        std::ranges::upper_bound(m_keptRuns, vertex, {}, [](const KeptRun& kept) { return kept.run.firstVertex; });
    if (after == m_keptRuns.begin())
        return nullptr;
    const KeptRun& kept = *std::prev(after);
    const bool holds = kept.drawnFrom && vertex < kept.run.firstVertex + kept.run.vertexCount;
    return holds ? &kept : nullptr;
}

bool VertexCache::beginPatches() {
    if (!canPatch() || m_recording || m_patching || !m_queue.empty())
        return false;
    // The parts are gathered where the frame's own geometry would be, which is set aside until the end.
    std::swap(m_frame, m_patch);
    std::swap(m_queue, m_patchQueue);
    m_patching = true;
    m_patchSpoilt = false;
    return true;
}

void VertexCache::endPatches() {
    if (!std::exchange(m_patching, false))
        return;
    std::swap(m_frame, m_patch);
    std::swap(m_queue, m_patchQueue);
    m_patchQueue.clear();
    m_patchBase = {};
    m_patchLead = nullptr;
    m_spanFrame = 0;
}

bool VertexCache::beginPatch(const FrameSpan& span) {
    if (!m_patching || span.frame == 0 || span.frame != m_keptNumber)
        return false;
    m_frame.clear();
    m_queue.clear();
    m_patchSpan = span;
    m_patchLead = nullptr;
    m_patchedInPlace = {};
    m_frameComplete = true;
    m_patchBase = {.firstVertex = span.firstVertex, .firstIndex = span.firstIndex};
    m_spanFrame = m_keptNumber;
    // What the span begins with joins the run that it joined before, as in a frame drawn anew.
    if (const KeptRun* kept = span.vertexCount > 0 ? keptRunAt(span.firstVertex) : nullptr) {
        GeometryRun& lead = m_frame.runs.emplace_back(kept->run);
        lead.firstVertex = lead.vertexCount = lead.firstIndex = lead.indexCount = 0;
        lead.uniforms = GeometryRun::kNoUniforms;
        if (kept->hasUniforms) {
            if (m_frame.uniforms.empty())
                m_frame.uniforms.push_back(kept->uniforms);
            else
                m_frame.uniforms.front() = kept->uniforms;
            m_frame.uniformCount = 1;
            lead.uniforms = 0;
        }
        enqueue(m_frame, 0);
        m_patchLead = kept;
    }
    return true;
}

bool VertexCache::copyInPlace(const Geometry& kept, std::span<const Matrix4x4> transforms, GeometryRun& run) {
    const GeometryRun& from = kept.runs.front();
    const GeometryRun& old = m_patchLead->run;
    const FrameSpan& span = m_patchSpan;
    // Only the first part of the lead, and where neither other draw calls nor a clip rectangle ask for its bounds.
    const uint32_t at = span.firstVertex;
    if (&run != &m_frame.runs.front() || from.vertexCount > span.vertexCount || from.indexCount > span.indexCount ||
        at + from.vertexCount > old.firstVertex + old.vertexCount || m_keptFrame.size() > 1 ||
        old.renderState.has(RenderState::Clip))
        return false;
    // Its indices stand as they were, counted from the old run's first vertex; the paint is the lead's.
    const auto base = static_cast<uint16_t>(at - old.firstVertex);
    if (indicesDiffer(&kept.indices[from.firstIndex], base, &m_patch.indices[span.firstIndex], from.indexCount))
        return false;

    TexturedVertex* const place = &m_patch.vertices[at];
    TexturedVertex* const drawn = m_patchLead->drawnFrom + (at - old.firstVertex);
    if (transforms.empty()) {
        // Where it stood in the kept frame as it stood in the drawing, only what its last drawing wrote goes there.
        uint32_t first = from.firstVertex;
        uint32_t end = from.firstVertex + from.vertexCount;
        if (kept.placedIn == m_keptNumber && kept.placedAt == at) {
            if (m_checkingKept)
                checkPlaced(kept, place);
            else {
                first = std::max(first, kept.writtenFrom);
                end = std::min(end, kept.writtenTo);
            }
        }
        if (first < end) {
            copyVertices(&kept.vertices[first], end - first, place + (first - from.firstVertex));
            if (drawn != place)
                copyVertices(&kept.vertices[first], end - first, drawn + (first - from.firstVertex));
        }
    } else {
        writeQuads(kept, transforms, place, from.firstVertex);
        if (drawn != place)
            copyVertices(place, from.vertexCount, drawn);
    }
    notePlaced(kept, at, transforms.empty());
    // Gathered as if it had been copied, for the shape of the whole part.
    m_frame.vertexCount += from.vertexCount;
    m_frame.indexCount += from.indexCount;
    run.vertexCount += from.vertexCount;
    run.indexCount += from.indexCount;
    m_patchedInPlace = {.vertices = from.vertexCount, .indices = from.indexCount};
    return true;
}

bool VertexCache::endPatch() {
    if (!QF_ASSERT(m_patching))
        return false;
    const FrameSpan& span = m_patchSpan;
    m_patchBase = {};
    m_spanFrame = 0;
    const KeptRun* const lead = std::exchange(m_patchLead, nullptr);
    // Gathered in the frame's own place, while the kept frame's geometry is set aside.
    const Geometry& made = m_frame;
    Geometry& kept = m_patch;
    // What was queued refers to the frame's own geometry by its place.
    const bool onlyOwn = std::ranges::all_of(m_queue, [&](const Queued& queued) { return queued.geometry == &made; });
    if (m_patchSpoilt || !m_frameComplete || !onlyOwn || !m_hasKeptFrame || !fitsInPlace(span, made, kept, lead))
        return false;

    // What was written in place already is not copied again.
    uint32_t at = span.firstVertex + m_patchedInPlace.vertices;
    uint32_t skipped = m_patchedInPlace.vertices;
    for (const GeometryRun& piece : made.runs) {
        const uint32_t left = piece.vertexCount - std::min(skipped, piece.vertexCount);
        const uint32_t first = piece.firstVertex + (piece.vertexCount - left);
        skipped -= piece.vertexCount - left;
        if (left == 0)
            continue;
        const KeptRun& run = *keptRunAt(at);
        const TexturedVertex* from = &made.vertices[first];
        copyVertices(from, left, &kept.vertices[at]);
        TexturedVertex* drawn = run.drawnFrom + (at - run.run.firstVertex);
        if (drawn != &kept.vertices[at])
            copyVertices(from, left, drawn);
        at += left;
    }
    return true;
}

bool VertexCache::fitsInPlace(const FrameSpan& span, const Geometry& made, const Geometry& kept,
                              const KeptRun* lead) const {
    if (made.vertexCount != span.vertexCount || made.indexCount != span.indexCount)
        return false;
    // Where other draw calls or a clip rectangle could meet it, its geometry must stay within what it covered.
    const bool manyCalls = m_keptFrame.size() > 1;
    uint32_t at = span.firstVertex;
    uint32_t indexAt = span.firstIndex;
    for (const GeometryRun& piece : made.runs) {
        if (piece.vertexCount == 0 && piece.indexCount == 0)
            continue;
        const KeptRun* keptRun = keptRunAt(at);
        if (!keptRun || at + piece.vertexCount > keptRun->run.firstVertex + keptRun->run.vertexCount)
            return false;
        const GeometryRun& old = keptRun->run;
        const ShaderUniforms* uniforms = made.uniformsOf(piece);
        // The lead was begun with the paint of the run that it joins, and took nothing of another paint since.
        const bool isLead = &piece == &made.runs.front() && keptRun == lead;
        const bool samePaint =
            isLead || (piece.shader == old.shader && piece.texture == old.texture && piece.isGray == old.isGray &&
                       piece.gray == old.gray && piece.takesFills == old.takesFills &&
                       piece.renderState.isEqual(old.renderState) && (uniforms != nullptr) == keptRun->hasUniforms &&
                       (!uniforms || *uniforms == keptRun->uniforms));
        if (!samePaint)
            return false;
        // The indices stand as they were, counted from the old run's first vertex; those of what was written in
        // place were compared then.
        const auto base = static_cast<uint16_t>(at - old.firstVertex);
        const uint32_t compared = &piece == &made.runs.front() ? m_patchedInPlace.indices : 0;
        if (indicesDiffer(made.indices.data() + piece.firstIndex + compared, base,
                          kept.indices.data() + indexAt + compared,
                          piece.indexCount - std::min(compared, piece.indexCount)))
            return false;
        if (manyCalls || old.renderState.has(RenderState::Clip)) {
            const ClipBounds was = measure(std::span(&kept.vertices[at], piece.vertexCount));
            const ClipBounds is = measure(std::span(&made.vertices[piece.firstVertex], piece.vertexCount));
            if (is.left < was.left || is.top < was.top || is.right > was.right || is.bottom > was.bottom)
                return false;
        }
        at += piece.vertexCount;
        indexAt += piece.indexCount;
    }
    return true;
}

bool VertexCache::drawKeptFrame() {
    if (!m_hasKeptFrame || !m_queue.empty() || !m_keptFrame.texturesAreThere())
        return false;
    m_keptFrame.drawEach([](const DrawCall& call) { draw(call); });
    return true;
}

void VertexCache::keepFrameForCheck() {
    m_hasCheckedFrame = m_hasKeptFrame;
    if (m_hasKeptFrame)
        m_checkedFrame = m_keptFrame.copied();
}

void VertexCache::checkAgainstKeptFrame() {
    if (std::exchange(m_hasCheckedFrame, false) && m_hasKeptFrame && !(m_checkedFrame == m_keptFrame))
        logError("a frame drawn anew came out otherwise than the one kept, with no window marked for redrawing (%zu "
                 "draw calls of %zu vertices, against %zu of %zu)",
                 m_keptFrame.size(), m_keptFrame.vertexCount(), m_checkedFrame.size(), m_checkedFrame.vertexCount());
}

void VertexCache::reset() {
    clearQueue();
    m_hasKeptFrame = false;
}

void VertexCache::clearQueue() {
    if (m_recording) {
        // What was recorded so far is drawn or dropped now, and whatever follows may be drawn past the cache: the
        // recording cannot stand for the whole drawing.
        m_recording->clear();
        m_recording->complete = false;
        m_recordingQueued = 0;
    }
    m_frame.clear();
    m_queue.clear();
    m_plan.clear();
    ++m_flushes;
}

} // namespace qf
