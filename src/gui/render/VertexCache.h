#pragma once

#include "base/math/Matrix4x4.h"
#include "gui/render/RenderState.h"
#include "gui/render/Vertex.h"
#include "gui/style/IStyle.h"

#include <span>
#include <vector>

namespace qf {

class IShader;
class ITexture;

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
};

/// Gathers geometry, transformed on the CPU, into one draw call for as long as the paint and the render
/// state stay the same. `transform` is the whole way to clip space: projection times world.
class VertexCache {
public:
    bool addRect(const Paint& paint, const Matrix4x4& transform, const Quad& quad);
    /// The positions' w is ignored. Adds nothing unless there is one uv for each position.
    bool addVerts(const Paint& paint, const Matrix4x4& transform, std::span<const Vector4> positions,
                  std::span<const Vector2> uvs, std::span<const uint16_t> indices);

    /// Draws the batch and empties it.
    void flush();
    /// Empties the batch undrawn.
    void reset();

private:
    /// Readies the batch for this much more geometry, drawing what it holds if the two cannot share a call.
    void merge(const Paint& paint, size_t vertexCount, size_t indexCount);
    void beginBatch(const Paint& paint);
    void grow(size_t vertexCount, size_t indexCount);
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

} // namespace qf
