#pragma once

#include "base/math/Lanes.h"
#include "base/math/UiMath.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/Vertex.h"
#include "gui/style/IStyle.h"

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

    /// Without a shader or a texture, nothing is drawn.
    explicit operator bool() const { return shader && texture; }
    bool isGray() const { return state == IStyle::STATE::Disabled; }
    bool canShareDrawCall(const Paint& other) const {
        return shader == other.shader && texture == other.texture && isGray() == other.isGray() &&
               std::fabs(gray - other.gray) <= UiMath::TOL;
    }
};

/// Gathers geometry, transformed on the CPU, into one draw call for as long as the paint and the render
/// state stay the same. `transform` is the whole way to clip space: projection times world.
class VertexCache {
public:
    [[gnu::always_inline]] bool addRect(const Paint& paint, const Matrix4x4& transform, const Quad& quad);
    /// The positions' w is ignored. Adds nothing unless there is one uv for each position.
    bool addVerts(const Paint& paint, const Matrix4x4& transform, std::span<const Vector4> positions,
                  std::span<const Vector2> uvs, std::span<const uint16_t> indices);

    /// Draws the batch and empties it.
    void flush();
    /// Empties the batch undrawn.
    void reset();

private:
    /// What 16-bit indices can address.
    static constexpr size_t kMaxVertices = 1 << 16;

    /// Readies the batch for this much more geometry, drawing what it holds if the two cannot share a call.
    [[gnu::always_inline]] void merge(const Paint& paint, size_t vertexCount, size_t indexCount);
    [[gnu::cold]] void beginBatch(const Paint& paint);
    [[gnu::cold]] void grow(size_t vertexCount, size_t indexCount);
    void addIndices(std::span<const uint16_t> indices);

    Paint m_paint;
    RenderState m_renderState;
    // The vectors only grow; the counts say how much of them the batch fills.
    std::vector<TexturedVertex> m_vertices;
    std::vector<uint16_t> m_indices;
    size_t m_vertexCount = 0;
    size_t m_indexCount = 0;
};

/// The cache that the whole UI draws through.
class VertexCacheMgr : public VertexCache {
public:
    static VertexCacheMgr* getInstance() {
        static auto* const instance = new VertexCacheMgr;
        return instance;
    }
};

// Every picture of every frame comes through here, so the common case is inline and the rare ones are not.

inline void VertexCache::merge(const Paint& paint, size_t vertexCount, size_t indexCount) {
    if (!m_paint.canShareDrawCall(paint) || m_vertexCount + vertexCount > kMaxVertices ||
        !m_renderState.isEqual(IRenderSystem::getInstance()->getRenderState())) [[unlikely]]
        beginBatch(paint);
    if (m_vertexCount + vertexCount > m_vertices.size() || m_indexCount + indexCount > m_indices.size()) [[unlikely]]
        grow(m_vertexCount + vertexCount, m_indexCount + indexCount);
}

/// The indices count from the next vertex to be added.
inline void VertexCache::addIndices(std::span<const uint16_t> indices) {
    uint16_t* out = m_indices.data() + m_indexCount;
    for (const uint16_t index : indices)
        *out++ = static_cast<uint16_t>(m_vertexCount + index);
    m_indexCount += indices.size();
}

inline bool VertexCache::addRect(const Paint& paint, const Matrix4x4& transform, const Quad& quad) {
    if (!paint)
        return true;
    merge(paint, Quad::kCorners, std::size(Quad::kIndices));

    // One corner and the two edges give the other three for an addition each.
    const Vector3& at = quad.position;
    const Lanes origin =
        transform.column(0) * at.x + transform.column(1) * at.y + transform.column(2) * at.z + transform.column(3);
    const Lanes across = transform.column(0) * quad.size.x;
    const Lanes down = transform.column(1) * quad.size.y;
    const Lanes color = loadLanes(&paint.color.x);
    const Vector2 uvs[] = {quad.uv(0), quad.uv(1), quad.uv(2), quad.uv(3)};

    TexturedVertex* const out = m_vertices.data() + m_vertexCount;
    const auto write = [&](int corner, Lanes position) {
        storeLanes(out[corner].position, position);
        out[corner].uv = uvs[corner];
        storeLanes(out[corner].color, color);
    };
    write(0, origin);
    write(1, origin + down);
    write(2, origin + down + across);
    write(3, origin + across);
    addIndices(Quad::kIndices);
    m_vertexCount += Quad::kCorners;
    return true;
}

} // namespace qf
