#pragma once

#include "base/math/Matrix4x4.h"
#include "gui/render/RenderState.h"
#include "gui/render/ShaderUniforms.h"
#include "gui/render/Vertex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <vector>

namespace qf {

class IShader;
class ITexture;

/// A rectangle of clip space.
struct ClipBounds {
    /// What no geometry can be drawn beside.
    static constexpr float kEverywhere = 1e30f;

    float left = kEverywhere;
    float top = kEverywhere;
    float right = -kEverywhere;
    float bottom = -kEverywhere;

    void add(const ClipBounds& other) {
        left = std::fmin(left, other.left);
        top = std::fmin(top, other.top);
        right = std::fmax(right, other.right);
        bottom = std::fmax(bottom, other.bottom);
    }
    static constexpr ClipBounds everywhere() { return {-kEverywhere, -kEverywhere, kEverywhere, kEverywhere}; }
};

/// Geometry that one draw call can take whole: all of it shares the paint (but its colours) and the render state.
struct GeometryRun {
    IShader* shader = nullptr;
    ITexture* texture = nullptr;
    bool isGray = false;
    /// Whether fills may be drawn with its paint (see `Paint`).
    bool takesFills = false;
    float gray = 1;
    /// An index into the geometry's uniforms, or kNoUniforms.
    uint32_t uniforms = kNoUniforms;
    RenderState renderState;
    /// Indices count from the run's first vertex.
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;

    static constexpr uint32_t kNoUniforms = ~0u;
};

/// A quad of a recording, with the place and size that it had before it was transformed, so that the recording can be
/// moved by writing its corners again.
struct MovableQuad {
    Vector3 position;
    Vector3 size;
    uint32_t firstVertex = 0;
    /// Which of the matrices that the recording may be moved with drew it.
    uint32_t transform = 0;
    /// The uvs of its top left and bottom right corners, and its colour: what it needs to be written anew whole,
    /// without reading the vertices that it was first written as.
    Vector2 uvFrom;
    Vector2 uvTo;
    Vector4 color;

    /// Writes a note over this one, and tells whether the two were alike already, bit for bit (so written as the
    /// same vertices by the same matrix); without `compare`, only writes it. The note is put together in registers,
    /// a quarter of the record at a time, as it lies in memory: made field by field on the stack and read back whole,
    /// its reading would wait for the narrower writes to land, once for every quad of every text drawn again.
    [[gnu::always_inline]] bool noteOver(bool compare, const Vector3& atPosition, const Vector3& ofSize, uint32_t first,
                                         uint32_t withTransform, const Vector2& from, const Vector2& to,
                                         const Vector4& inColor) {
        using Quarter = uint32_t __attribute__((vector_size(kQuarter)));
        const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
        const Quarter made[kQuarters] = {{bits(atPosition.x), bits(atPosition.y), bits(atPosition.z), bits(ofSize.x)},
                                         {bits(ofSize.y), bits(ofSize.z), first, withTransform},
                                         {bits(from.x), bits(from.y), bits(to.x), bits(to.y)},
                                         {bits(inColor.x), bits(inColor.y), bits(inColor.z), bits(inColor.w)}};
        auto* const bytes = reinterpret_cast<unsigned char*>(this);
        if (compare) {
            Quarter differs{};
            for (size_t quarter = 0; quarter < kQuarters; ++quarter) {
                Quarter was;
                __builtin_memcpy(&was, bytes + quarter * kQuarter, kQuarter);
                differs |= was ^ made[quarter];
            }
            uint64_t halves[2];
            __builtin_memcpy(halves, &differs, sizeof halves);
            if ((halves[0] | halves[1]) == 0)
                return true;
        }
        for (size_t quarter = 0; quarter < kQuarters; ++quarter)
            __builtin_memcpy(bytes + quarter * kQuarter, &made[quarter], kQuarter);
        return false;
    }

    static constexpr size_t kQuarters = 4;
    static constexpr size_t kQuarter = 16;
};
// Compared as bytes, so it has none that no field holds, and its quarters are made as its fields lie.
static_assert(sizeof(MovableQuad) ==
              2 * sizeof(Vector3) + 2 * sizeof(uint32_t) + 2 * sizeof(Vector2) + sizeof(Vector4));
static_assert(offsetof(MovableQuad, size) == 12 && offsetof(MovableQuad, firstVertex) == 24 &&
              offsetof(MovableQuad, transform) == 28 && offsetof(MovableQuad, uvFrom) == 32 &&
              offsetof(MovableQuad, uvTo) == 40 && offsetof(MovableQuad, color) == 48 &&
              sizeof(MovableQuad) == MovableQuad::kQuarters * MovableQuad::kQuarter);

/// Transformed vertices in runs, as the vertex cache takes them: either made for one frame, or kept by a window from
/// frame to frame. The vectors only grow; the counts say how much of them is used.
struct Geometry {
    std::vector<TexturedVertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<GeometryRun> runs;
    std::vector<ShaderUniforms> uniforms;
    size_t vertexCount = 0;
    size_t indexCount = 0;
    size_t uniformCount = 0;
    /// False when some of what was to be drawn was skipped, or drawn past the cache.
    bool complete = true;
    /// In a recording: every vertex lies in one of `quads`, drawn with one of the matrices that the recording was
    /// begun with, so that it can be moved without being drawn again.
    bool movable = false;
    /// How many matrices it was begun with.
    uint32_t moveTransforms = 0;
    std::vector<MovableQuad> quads;
    size_t quadCount = 0;
    /// The cache's count of flushes when it was last queued, which it must outlast unchanged.
    uint64_t queuedAt = 0;
    /// How many of `quads` stand in the vertices as they were written with `writtenWith`: a recording made again
    /// over them with the same matrices leaves a quad that comes out alike as it stands.
    size_t standingQuads = 0;
    /// The vertices that its last drawing wrote, from the first to the end of the last; the rest stood as they were.
    uint32_t writtenFrom = kNoVertex;
    uint32_t writtenTo = 0;
    /// The number of the frame in which its first run was last copied into the frame's vertices as it stands, and
    /// where (its first vertex there); 0 when it may stand otherwise there. The cache notes it as it copies.
    mutable uint32_t placedIn = 0;
    mutable uint32_t placedAt = 0;
    static constexpr uint32_t kNoVertex = ~0u;
    /// The matrices that the corners of `quads` were last written with; only a recording looks at them.
    static constexpr size_t kMostMoveTransforms = 2;
    std::array<Matrix4x4, kMostMoveTransforms> writtenWith{};

    void clear() {
        runs.clear();
        vertexCount = indexCount = uniformCount = quadCount = standingQuads = writtenTo = 0;
        writtenFrom = kNoVertex;
        complete = true;
        movable = false;
    }
    /// Asks ahead for the notes of its first quads, a cache line each, which a drawing made again over them or a move
    /// reads one after another: a window that changed was last touched a frame ago, and they have mostly left the
    /// cache since.
    void prefetchQuads() const {
        constexpr size_t kCacheLine = 64;
        constexpr size_t kMostLines = 32;
        const auto* const from = reinterpret_cast<const char*>(quads.data());
        const size_t bytes = std::min(quadCount * sizeof(MovableQuad), kMostLines * kCacheLine);
        for (size_t offset = 0; offset < bytes; offset += kCacheLine)
            __builtin_prefetch(from + offset);
        if (bytes > 0)
            __builtin_prefetch(from + bytes - 1);
    }
    const ShaderUniforms* uniformsOf(const GeometryRun& run) const {
        return run.uniforms == GeometryRun::kNoUniforms ? nullptr : &uniforms[run.uniforms];
    }
};

} // namespace qf
