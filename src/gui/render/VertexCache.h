#pragma once

#include "base/math/Lanes.h"
#include "base/math/UiMath.h"
#include "gui/render/BatchPlan.h"
#include "gui/render/FrameSpan.h"
#include "gui/render/Geometry.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/IShader.h"
#include "gui/render/KeptFrame.h"
#include "gui/style/IStyle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <vector>

namespace qf {

/// What batched geometry is drawn with. Only the colour may vary within one draw call.
struct Paint {
    IShader* shader = nullptr;
    ITexture* texture = nullptr;
    Vector4 color{1, 1, 1, 1};
    IStyle::STATE state = IStyle::STATE::Normal;
    /// How far the disabled state is drained of colour, from 0 to 1.
    float gray = 1;
    /// Null when the shader needs none of its own. Copied: it need only live during the call.
    const ShaderUniforms* uniforms = nullptr;
    /// Whether a flat colour drawn with it through the texture's white texel comes out as its own colour, so that
    /// fills beside it can join its batch.
    bool takesFills = false;

    /// Without a shader or a texture, nothing is drawn.
    explicit operator bool() const { return shader && texture; }
    bool isGray() const { return state == IStyle::STATE::Disabled; }
};

/// Gathers the geometry of a frame, transformed on the CPU, and draws it in as few calls as its order allows: runs
/// of the same paint and render state share a call, also across other geometry that they do not meet on the screen.
/// `transform` is the whole way to clip space: projection times world.
///
/// What it is given is drawn at the next flush, which the frame's end brings, as does any draw past the cache.
/// Geometry may also be recorded into a window's own keeping, and handed on again in later frames (`KeptDrawing`).
class VertexCache {
public:
    [[gnu::always_inline]] bool addRect(const Paint& paint, const Matrix4x4& transform, const Quad& quad);
    /// Quads of one paint but for their colours, one colour a quad, as the glyphs of a text: the paint is looked at
    /// once for all of them, and they come out as one `addRect` a quad would make them.
    /// `quadAt(index, quad, color)` gives the quads in order.
    template <class QuadAt>
    void addRects(const Paint& paint, const Matrix4x4& transform, size_t count, QuadAt&& quadAt);
    /// A flat colour, through the white texel of the paint's texture, or with the paint of what was drawn just before
    /// it where that takes fills, so that the colour joins its batch.
    bool addFill(const Paint& paint, const Matrix4x4& transform, const Vector3& position, const Vector3& size);
    /// The positions' w is ignored. Adds nothing unless there is one uv for each position.
    bool addVerts(const Paint& paint, const Matrix4x4& transform, std::span<const Vector4> positions,
                  std::span<const Vector2> uvs, std::span<const uint16_t> indices);

    /// In a recording that holds nothing yet, begins a run of the paint without geometry, so that a fill added next
    /// takes the paint, and what follows in it joins the same run.
    void leadWith(const Paint& paint) {
        if (m_recording && m_recording->runs.empty() && paint)
            beginRun(*m_recording, paint);
    }

    /// Draws everything that was given and empties the cache.
    void flush();
    /// Empties it undrawn.
    void reset();

    /// Whether a texture can be drawn now. Drawing code that skips a texture because of this tells a recording
    /// that it is incomplete, so that it is made again until everything is there.
    bool isReady(ITexture* texture) {
        const bool ready = texture && (texture->hasTexState(TextureState::Created) || texture->makeAvaiable());
        if (!ready)
            noteSkipped();
        return ready;
    }
    /// Something that was to be drawn could not be, yet.
    void noteSkipped() {
        m_frameComplete = false;
        if (m_recording)
            m_recording->complete = false;
    }

    /// Until endRecording, what is added goes into `geometry`, which is cleared first. Where all of it is drawn as
    /// quads with one of `transforms` (at most kMostMoveTransforms), it can be moved later (`moveRecorded`).
    void beginRecording(Geometry& geometry, std::span<const Matrix4x4> transforms = {});
    /// Writes the corners of a movable recording again with `transforms`, which stand in the places of those that it
    /// was begun with, as if it had been drawn with them.
    void moveRecorded(Geometry& geometry, std::span<const Matrix4x4> transforms);
    /// Hands a movable recording on as `moveRecorded` would have moved it, and tells whether it could: a small
    /// drawing of one run is copied into the frame with its corners written where they now stand, and what was
    /// recorded is left as it was. Its keeper moves it before it hands it on as it stands again.
    bool handOnMoved(const Geometry& geometry, std::span<const Matrix4x4> transforms) {
        return geometry.movable && transforms.size() >= geometry.moveTransforms && isCopied(geometry) &&
               copyIntoFrame(geometry, transforms);
    }
    static constexpr size_t kMostMoveTransforms = Geometry::kMostMoveTransforms;
    /// How many quads the recording holds, where it is whole and all of it can be moved as quads; 0 otherwise.
    size_t recordedQuads() const {
        const Geometry* recording = m_recording;
        const bool allQuads = recording && recording->movable && recording->complete &&
                              recording->quadCount * Quad::kCorners == recording->vertexCount;
        return allQuads ? recording->quadCount : 0;
    }
    /// Adds this many quads of no size, which are drawn as nothing, to the end of such a recording, where its last
    /// quad begins: a later drawing of as many quads more then has the same shape and can go in its place. They move
    /// with it.
    void padRecording(size_t quads);
    /// Queues what was recorded. Tells whether all of it went through the cache and can be handed on again.
    bool endRecording();
    bool isRecording() const { return m_recording != nullptr; }
    /// Queues geometry that was recorded earlier. A small drawing of one run is copied into the frame instead, where
    /// it joins the run of its neighbours and takes no room in the batch plan.
    void handOn(Geometry& geometry) {
        if (isCopied(geometry) && copyIntoFrame(geometry, {})) [[likely]]
            return;
        ++m_foreignRuns;
        geometry.queuedAt = m_flushes;
        notePlaced(geometry, 0, false);
        for (uint32_t run = 0; run < geometry.runs.size(); ++run)
            enqueue(geometry, run);
    }

    /// While checking, a kept drawing that would be handed on is made again and compared with what was kept, and a
    /// difference is logged as an error: whatever it is made from changed without telling it. Debug builds, which
    /// the tests run, check from the start.
    void setCheckingKept(bool on) { m_checkingKept = on; }
    bool isCheckingKept() const { return m_checkingKept; }
    /// Copies what is about to be made again.
    void keepForCheck(const Geometry& kept);
    /// Compares it with what was made again.
    void checkAgainstKept(const Geometry& made);

    /// Of the last flush that drew anything.
    size_t getLastDrawnVertices() const { return m_lastDrawnVertices; }

    // A frame in which nothing changed draws what the last one drew, as it stands.

    /// Begins a frame: what is drawn until `endFrame` is the whole frame.
    void beginFrame();
    /// Draws what the frame gathered. A frame that drew all of it here, with every texture there, is kept.
    void endFrame();
    /// Draws the kept frame again, and tells whether there was one to draw.
    bool drawKeptFrame();
    bool hasKeptFrame() const { return m_hasKeptFrame; }
    const KeptFrame& getKeptFrame() const { return m_keptFrame; }
    /// Whatever a kept frame was drawn from may have gone, as after a lost context.
    void dropKeptFrame() { m_hasKeptFrame = false; }
    /// While checking: sets the kept frame aside before the frame is drawn anew, and then compares the two. A
    /// difference is logged as an error: something changed without marking its window.
    void keepFrameForCheck();
    void checkAgainstKeptFrame();

    // A frame in which some windows changed has them draw again over their old geometry, where it keeps its shape.

    /// The frame's geometry so far, where a window's subtree begins.
    [[gnu::always_inline]] FrameSpanStart beginSpan() const {
        return {.frame = m_recording ? 0 : m_spanFrame,
                .firstVertex = static_cast<uint32_t>(m_frame.vertexCount) + m_patchBase.firstVertex,
                .firstIndex = static_cast<uint32_t>(m_frame.indexCount) + m_patchBase.firstIndex,
                .flushes = m_flushes,
                .foreignRuns = m_foreignRuns};
    }
    /// What the subtree added since: a span of the frame, if all of it went into the frame's own geometry.
    [[gnu::always_inline]] FrameSpan endSpan(const FrameSpanStart& start) const {
        if (start.frame == 0 || start.flushes != m_flushes || start.foreignRuns != m_foreignRuns) [[unlikely]]
            return {};
        return {.frame = start.frame,
                .firstVertex = start.firstVertex,
                .vertexCount = static_cast<uint32_t>(m_frame.vertexCount) + m_patchBase.firstVertex - start.firstVertex,
                .firstIndex = start.firstIndex,
                .indexCount = static_cast<uint32_t>(m_frame.indexCount) + m_patchBase.firstIndex - start.firstIndex};
    }
    /// Whether the kept frame may be drawn over in parts, as the caller knows: a frame drawn in two passes may not.
    void setKeptFramePatchable(bool patchable) { m_keptPatchable = patchable; }
    /// Whether a frame is kept that a span may lie in.
    bool canPatch() const { return m_hasKeptFrame && m_keptPatchable; }
    /// The frame that spans of the kept frame name, or 0 where none can be patched.
    uint32_t getPatchableFrame() const { return canPatch() ? m_keptNumber : 0; }
    /// Until `endPatches`, the kept frame is drawn over in parts: nothing is drawn meanwhile, and a flush only spoils
    /// the part being gathered. False where the kept frame cannot be patched.
    bool beginPatches();
    void endPatches();
    /// Between the two: until `endPatch`, what is added is gathered apart, to stand in the span's place. False if the
    /// span is not of the kept frame. The span is copied: it may be written anew meanwhile.
    bool beginPatch(const FrameSpan& span);
    /// Writes what was gathered over the span, and tells whether it could: it must have the span's shape, the same
    /// vertices and indices in runs of the same paint, all of it complete, and, where order or clipping could depend
    /// on it, lie within the old geometry's bounds. Otherwise the kept frame is left as it stood, and the frame must
    /// be drawn anew.
    bool endPatch();

private:
    struct Queued {
        Geometry* geometry;
        uint32_t run;
    };
    /// Made in its place: a record put together on the stack first and copied whole is read back before its two
    /// halves have been written out, which stalls the copy.
    void enqueue(Geometry& geometry, uint32_t run) {
        Queued& queued = m_queue.emplace_back();
        queued.geometry = &geometry;
        queued.run = run;
    }

    /// Up to this, copying a kept run into the frame costs less than planning it as a run of its own, which is
    /// mostly copied into a batch anyway.
    static constexpr uint32_t kMostCopiedVertices = 256;

    /// Where additions go.
    Geometry& target() { return m_recording ? *m_recording : m_frame; }
    /// What was added last: within a recording, only what it holds itself, so that it is made alike in any frame.
    const GeometryRun* lastRun() const;
    /// The run that takes this much more geometry of the paint, begun if need be.
    [[gnu::always_inline]] GeometryRun& runFor(Geometry& geometry, const Paint& paint, uint32_t vertexCount,
                                               uint32_t indexCount);
    [[gnu::cold]] GeometryRun& beginRun(Geometry& geometry, const Paint& paint);
    [[gnu::cold]] static void grow(Geometry& geometry, size_t vertexCount, size_t indexCount);
    [[gnu::always_inline]] bool canExtend(const Geometry& geometry, const GeometryRun& run, const Paint& paint,
                                          uint32_t vertexCount) const;
    /// Whether a kept drawing is copied into the frame rather than queued.
    static bool isCopied(const Geometry& geometry) {
        return geometry.runs.size() == 1 && geometry.runs.front().vertexCount <= kMostCopiedVertices;
    }
    /// False when it must be queued as it is: while recording, or with nothing to copy. With `transforms`, the
    /// corners of its quads are written again with them, as `moveRecorded` writes them.
    bool copyIntoFrame(const Geometry& kept, std::span<const Matrix4x4> transforms);
    /// Whether the frame's open run is the last thing queued, and can take this one whole.
    bool canJoin(const GeometryRun& open, const GeometryRun& run, const ShaderUniforms* uniforms) const;
    void addIndices(Geometry& geometry, GeometryRun& run, std::span<const uint16_t> indices);
    /// Which of the matrices that the recording may be moved with is `transform`, or kNotMovable, which also leaves
    /// the recording unmovable.
    uint32_t moveTransformOf(Geometry& geometry, const Matrix4x4& transform);
    static constexpr uint32_t kNotMovable = ~0u;
    /// Notes a quad of the recording, in its own space, for a move, drawn with the matrix that `moveTransformOf` found.
    /// Tells whether it stands in the vertices already, as the recording that the geometry held last wrote it.
    bool noteQuad(Geometry& geometry, uint32_t transform, const Quad& quad, const Vector4& color, uint32_t firstVertex);
    /// While checking: a quad found standing is written all the same, and logged where it stood otherwise.
    void checkStanding(const TexturedVertex* made, TexturedVertex* standing);
    /// While checking: what a kept drawing did not write must stand in the kept frame as in the drawing.
    void checkPlaced(const Geometry& kept, const TexturedVertex* place);
    /// Widens what the geometry's last drawing wrote to take in these vertices.
    static void noteWritten(Geometry& geometry, uint32_t first, uint32_t count) {
        geometry.writtenFrom = std::min(geometry.writtenFrom, first);
        geometry.writtenTo = std::max(geometry.writtenTo, first + count);
    }
    /// Notes where a kept drawing's first run now stands in the frame as it stands in the drawing, or that it does
    /// not.
    void notePlaced(const Geometry& kept, uint32_t at, bool asItStands) const {
        kept.placedIn = asItStands ? m_spanFrame : 0;
        kept.placedAt = at;
    }
    void queueRecorded();
    void clearQueue();
    void drawBatch(const BatchPlan::Batch& batch, std::span<const TexturedVertex> vertices,
                   std::span<const uint16_t> indices, bool copyIfKept);
    static void draw(const DrawCall& call);

    /// A run of the kept frame's own geometry, and where its vertices were drawn from.
    struct KeptRun {
        GeometryRun run;
        ShaderUniforms uniforms;
        bool hasUniforms = false;
        TexturedVertex* drawnFrom = nullptr;
    };
    void keepRun(const GeometryRun& run, TexturedVertex* drawnFrom);
    /// The kept run that holds the vertex, or null.
    const KeptRun* keptRunAt(uint32_t vertex) const;
    /// `lead` is the kept run whose paint the part began with, if any.
    bool fitsInPlace(const FrameSpan& span, const Geometry& made, const Geometry& kept, const KeptRun* lead) const;
    /// During a patch, writes a kept drawing that begins the span straight into its place in the kept frame, where
    /// it fits there as `fitsInPlace` would find, and tells whether it did.
    bool copyInPlace(const Geometry& kept, std::span<const Matrix4x4> transforms, GeometryRun& run);

    Geometry m_frame;
    Geometry* m_recording = nullptr;
    /// What the recording may be moved with.
    std::array<Matrix4x4, kMostMoveTransforms> m_moveTransforms;
    size_t m_moveTransformCount = 0;
    /// How many of the recording's runs are queued already.
    size_t m_recordingQueued = 0;
    std::vector<Queued> m_queue;
    std::vector<uint32_t> m_batchOfQueued;
    BatchPlan m_plan;
    std::vector<TexturedVertex> m_vertices;
    std::vector<uint16_t> m_indices;
    /// Counts the flushes, so that geometry queued since the last one is known.
    uint64_t m_flushes = 1;
    size_t m_lastDrawnVertices = 0;
    Geometry m_checked;
    KeptFrame m_keptFrame;
    KeptFrame m_checkedFrame;
    bool m_hasKeptFrame = false;
    bool m_hasCheckedFrame = false;
    bool m_keptPatchable = false;
    /// Counts the frames drawn anew: spans name the frame that they lie in.
    uint32_t m_frameNumber = 0;
    uint32_t m_keptNumber = 0;
    /// The frame that spans begun now lie in, or 0 outside a frame and a patch.
    uint32_t m_spanFrame = 0;
    /// Counts the runs queued from geometry other than the frame's own.
    uint64_t m_foreignRuns = 0;
    std::vector<KeptRun> m_keptRuns;
    /// During a patch: where the gathered geometry will stand, and the frame's own, set aside meanwhile while the
    /// parts are gathered where the frame's own would be.
    struct {
        uint32_t firstVertex = 0;
        uint32_t firstIndex = 0;
    } m_patchBase;
    Geometry m_patch;
    std::vector<Queued> m_patchQueue;
    /// The span being patched, the kept run that it begins in, and how much of the part gathered for it, from its
    /// start, was written into its place already.
    FrameSpan m_patchSpan;
    const KeptRun* m_patchLead = nullptr;
    struct {
        uint32_t vertices = 0;
        uint32_t indices = 0;
    } m_patchedInPlace;
    /// Between `beginPatches` and `endPatches`.
    bool m_patching = false;
    /// Something in the patch flushed: what it gathered cannot stand for its subtree.
    bool m_patchSpoilt = false;
    /// Between `beginFrame` and `endFrame`.
    bool m_inFrame = false;
    /// In the flush at the end of a frame that may be kept.
    bool m_keepingFrame = false;
    /// Nothing of the frame was skipped so far.
    bool m_frameComplete = true;
#ifdef NDEBUG
    bool m_checkingKept = false;
#else
    bool m_checkingKept = true;
#endif
};

/// The cache that the whole UI draws through.
class VertexCacheMgr : public VertexCache {
public:
    /// Asked several times for each window drawn: the check of the instance is inline, its making is not.
    [[gnu::always_inline]] static VertexCacheMgr* getInstance() {
        static auto* const instance = make();
        return instance;
    }

private:
    [[gnu::cold, gnu::noinline]] static VertexCacheMgr* make() { return new VertexCacheMgr; }
};

// Every picture of every frame comes through here, so the common case is inline and the rare ones are not.

inline bool VertexCache::canExtend(const Geometry& geometry, const GeometryRun& run, const Paint& paint,
                                   uint32_t vertexCount) const {
    // A run of the frame's own geometry grows only while it is the last thing queued, which keeps the order.
    const bool isLast = m_recording ? geometry.runs.size() > m_recordingQueued
                                    : !m_queue.empty() && m_queue.back().geometry == &geometry &&
                                          m_queue.back().run == geometry.runs.size() - 1;
    if (!isLast || run.shader != paint.shader || run.texture != paint.texture || run.isGray != paint.isGray() ||
        std::fabs(run.gray - paint.gray) > UiMath::TOL || run.vertexCount + vertexCount > BatchPlan::kMaxVertices ||
        !run.renderState.isEqual(IRenderSystem::getInstance()->getRenderState()))
        return false;
    const ShaderUniforms* uniforms = geometry.uniformsOf(run);
    return uniforms == paint.uniforms || (uniforms && paint.uniforms && *uniforms == *paint.uniforms);
}

inline GeometryRun& VertexCache::runFor(Geometry& geometry, const Paint& paint, uint32_t vertexCount,
                                        uint32_t indexCount) {
    GeometryRun* run = geometry.runs.empty() ? nullptr : &geometry.runs.back();
    if (!run || !canExtend(geometry, *run, paint, vertexCount)) [[unlikely]]
        run = &beginRun(geometry, paint);
    if (geometry.vertexCount + vertexCount > geometry.vertices.size() ||
        geometry.indexCount + indexCount > geometry.indices.size()) [[unlikely]]
        grow(geometry, geometry.vertexCount + vertexCount, geometry.indexCount + indexCount);
    return *run;
}

namespace quad_indices {

constexpr int kIndexBits = 16;
/// The indices that the first store writes; the second writes the rest.
constexpr size_t kHead = 4;
constexpr size_t kTail = std::size(Quad::kIndices) - kHead;

/// Indices `from` to `from + count` of a quad side by side in one word, lowest first, as they lie in memory.
template <typename Word>
constexpr Word packed(size_t from, size_t count, bool ones) {
    Word word = 0;
    for (size_t at = 0; at < count; ++at)
        word |= static_cast<Word>(ones ? 1 : Quad::kIndices[from + at]) << (at * kIndexBits);
    return word;
}

} // namespace quad_indices

/// `Quad::kIndices` counted from `first`, in two stores rather than six. No index of a run passes 16 bits, so no
/// lane carries into the next.
[[gnu::always_inline]] inline void writeQuadIndices(uint16_t* out, uint16_t first) {
    using namespace quad_indices;
    static_assert(std::endian::native == std::endian::little && kHead * kIndexBits == 64 && kTail * kIndexBits == 32);
    const uint64_t head = first * packed<uint64_t>(0, kHead, true) + packed<uint64_t>(0, kHead, false);
    const uint32_t tail = first * packed<uint32_t>(kHead, kTail, true) + packed<uint32_t>(kHead, kTail, false);
    std::memcpy(out, &head, sizeof(head));
    std::memcpy(out + kHead, &tail, sizeof(tail));
}

/// The corners of a quad in the order of `Quad::corner`. A recording that is moved has its corners written again by
/// the same arithmetic, so that they come out as if drawn anew.
[[gnu::always_inline]] inline void quadCorners(const Matrix4x4& transform, const Vector3& at, const Vector3& size,
                                               Lanes (&corners)[Quad::kCorners]) {
    // One corner and the two edges give the other three for an addition each.
    const Lanes origin =
        transform.column(0) * at.x + transform.column(1) * at.y + transform.column(2) * at.z + transform.column(3);
    const Lanes across = transform.column(0) * size.x;
    const Lanes down = transform.column(1) * size.y;
    corners[0] = origin;
    corners[1] = origin + down;
    corners[2] = origin + down + across;
    corners[3] = origin + across;
}

template <class QuadAt>
void VertexCache::addRects(const Paint& paint, const Matrix4x4& transform, size_t count, QuadAt&& quadAt) {
    if (!paint) {
        noteSkipped();
        return;
    }
    Geometry& geometry = target();
    // One matrix draws them all: it is looked up once for the notes of a move.
    const uint32_t moveTransform = m_recording ? moveTransformOf(geometry, transform) : kNotMovable;
    size_t done = 0;
    while (done < count) {
        // As many as the run can take, as one quad at a time would fill it before beginning the next.
        GeometryRun& run = runFor(geometry, paint, Quad::kCorners, std::size(Quad::kIndices));
        const size_t room = (BatchPlan::kMaxVertices - run.vertexCount) / Quad::kCorners;
        const size_t taken = std::min(count - done, std::max<size_t>(room, 1));
        if (geometry.vertexCount + taken * Quad::kCorners > geometry.vertices.size() ||
            geometry.indexCount + taken * std::size(Quad::kIndices) > geometry.indices.size()) [[unlikely]]
            grow(geometry, geometry.vertexCount + taken * Quad::kCorners,
                 geometry.indexCount + taken * std::size(Quad::kIndices));
        for (size_t index = done; index < done + taken; ++index) {
            Quad quad;
            Vector4 color;
            quadAt(index, quad, color);
            const auto first = static_cast<uint32_t>(geometry.vertexCount);
            writeQuadIndices(geometry.indices.data() + geometry.indexCount, static_cast<uint16_t>(run.vertexCount));
            geometry.indexCount += std::size(Quad::kIndices);
            run.indexCount += static_cast<uint32_t>(std::size(Quad::kIndices));
            geometry.vertexCount += Quad::kCorners;
            run.vertexCount += Quad::kCorners;
            // A quad that comes out as the last drawing left it stands as it is: a text that changed a letter
            // writes only the letters that moved or changed.
            const bool standing = moveTransform != kNotMovable && noteQuad(geometry, moveTransform, quad, color, first);
            if (standing && !m_checkingKept) [[likely]]
                continue;
            Lanes corners[Quad::kCorners];
            quadCorners(transform, quad.position, quad.size, corners);
            const Lanes lanes = loadLanes(&color.x);
            TexturedVertex made[Quad::kCorners];
            TexturedVertex* const out = standing ? made : geometry.vertices.data() + first;
            for (int corner = 0; corner < Quad::kCorners; ++corner) {
                storeLanes(out[corner].position, corners[corner]);
                out[corner].uv = quad.uv(corner);
                storeLanes(out[corner].color, lanes);
            }
            if (standing) [[unlikely]]
                checkStanding(made, geometry.vertices.data() + first);
            else
                noteWritten(geometry, first, Quad::kCorners);
        }
        done += taken;
    }
}

[[gnu::always_inline]] inline bool VertexCache::noteQuad(Geometry& geometry, uint32_t transform, const Quad& quad,
                                                         const Vector4& color, uint32_t firstVertex) {
    constexpr int kTopLeft = 0;
    constexpr int kBottomRight = 2;
    const size_t at = geometry.quadCount++;
    if (at == geometry.quads.size()) [[unlikely]]
        geometry.quads.emplace_back();
    return geometry.quads[at].noteOver(at < geometry.standingQuads, quad.position, quad.size, firstVertex, transform,
                                       quad.uv(kTopLeft), quad.uv(kBottomRight), color);
}

/// The indices count from the next vertex to be added.
inline void VertexCache::addIndices(Geometry& geometry, GeometryRun& run, std::span<const uint16_t> indices) {
    uint16_t* out = geometry.indices.data() + geometry.indexCount;
    for (const uint16_t index : indices)
        *out++ = static_cast<uint16_t>(run.vertexCount + index);
    geometry.indexCount += indices.size();
    run.indexCount += static_cast<uint32_t>(indices.size());
}

inline bool VertexCache::addRect(const Paint& paint, const Matrix4x4& transform, const Quad& quad) {
    if (!paint) {
        noteSkipped();
        return true;
    }
    Geometry& geometry = target();
    GeometryRun& run = runFor(geometry, paint, Quad::kCorners, std::size(Quad::kIndices));

    const auto first = static_cast<uint32_t>(geometry.vertexCount);
    bool standing = false;
    if (m_recording) [[unlikely]] {
        if (const uint32_t moveTransform = moveTransformOf(geometry, transform); moveTransform != kNotMovable)
            standing = noteQuad(geometry, moveTransform, quad, paint.color, first);
    }
    if (!standing || m_checkingKept) {
        Lanes corners[Quad::kCorners];
        quadCorners(transform, quad.position, quad.size, corners);
        const Lanes color = loadLanes(&paint.color.x);
        const Vector2 uvs[] = {quad.uv(0), quad.uv(1), quad.uv(2), quad.uv(3)};
        TexturedVertex made[Quad::kCorners];
        TexturedVertex* const out = standing ? made : geometry.vertices.data() + first;
        for (int corner = 0; corner < Quad::kCorners; ++corner) {
            storeLanes(out[corner].position, corners[corner]);
            out[corner].uv = uvs[corner];
            storeLanes(out[corner].color, color);
        }
        if (standing)
            checkStanding(made, geometry.vertices.data() + first);
        else
            noteWritten(geometry, first, Quad::kCorners);
    }

    writeQuadIndices(geometry.indices.data() + geometry.indexCount, static_cast<uint16_t>(run.vertexCount));
    geometry.indexCount += std::size(Quad::kIndices);
    run.indexCount += static_cast<uint32_t>(std::size(Quad::kIndices));
    geometry.vertexCount += Quad::kCorners;
    run.vertexCount += Quad::kCorners;
    return true;
}

} // namespace qf
