#include "gui/render/VertexCache.h"

#include "base/Log.h"
#include "base/math/UiMath.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/IShader.h"

#include <algorithm>

namespace qf {
namespace {

/// What 16-bit indices can address.
constexpr size_t kMaxVertices = 1 << 16;

bool isGray(const Paint& paint) {
    return paint.state == IStyle::STATE::Disabled;
}

bool canShareDrawCall(const Paint& a, const Paint& b) {
    return a.shader == b.shader && a.texture == b.texture && isGray(a) == isGray(b) &&
           std::fabs(a.gray - b.gray) <= UiMath::TOL;
}

} // namespace

// Every picture of every frame comes through here, so the rare cases are kept out of line.
[[gnu::always_inline]] inline void VertexCache::merge(const Paint& paint, size_t vertexCount, size_t indexCount) {
    if (!canShareDrawCall(m_paint, paint) || m_vertexCount + vertexCount > kMaxVertices ||
        !m_renderState.isEqual(IRenderSystem::getInstance()->getRenderState())) [[unlikely]]
        beginBatch(paint);
    if (m_vertexCount + vertexCount > m_vertices.size() || m_indexCount + indexCount > m_indices.size()) [[unlikely]]
        grow(m_vertexCount + vertexCount, m_indexCount + indexCount);
}

void VertexCache::beginBatch(const Paint& paint) {
    flush();
    m_paint = paint;
    m_renderState = IRenderSystem::getInstance()->getRenderState();
}

void VertexCache::grow(size_t vertexCount, size_t indexCount) {
    m_vertices.resize(std::max(m_vertices.size(), vertexCount * 2));
    m_indices.resize(std::max(m_indices.size(), indexCount * 2));
}

/// The indices count from the next vertex to be added.
inline void VertexCache::addIndices(std::span<const uint16_t> indices) {
    uint16_t* out = m_indices.data() + m_indexCount;
    for (const uint16_t index : indices)
        *out++ = static_cast<uint16_t>(m_vertexCount + index);
    m_indexCount += indices.size();
}

bool VertexCache::addRect(const Paint& paint, const Matrix4x4& transform, const Quad& quad) {
    if (!paint)
        return true;
    merge(paint, Quad::kCorners, std::size(Quad::kIndices));

    // One corner and the two edges give the other three for an addition each.
    const Vector4 origin = transform * quad.corner(0);
    const Vector4 across = transform.column(0) * quad.size.x;
    const Vector4 down = transform.column(1) * quad.size.y;
    const Vector2 uvs[] = {quad.uv(0), quad.uv(1), quad.uv(2), quad.uv(3)};
    const Vector4 color = paint.color;

    TexturedVertex* out = m_vertices.data() + m_vertexCount;
    out[0] = {origin, uvs[0], color};
    out[1] = {origin + down, uvs[1], color};
    out[2] = {origin + down + across, uvs[2], color};
    out[3] = {origin + across, uvs[3], color};
    addIndices(Quad::kIndices);
    m_vertexCount += Quad::kCorners;
    return true;
}

bool VertexCache::addVerts(const Paint& paint, const Matrix4x4& transform, std::span<const Vector4> positions,
                           std::span<const Vector2> uvs, std::span<const uint16_t> indices) {
    if (!paint || positions.size() != uvs.size())
        return true;
    if (!QF_ASSERT(positions.size() <= kMaxVertices))
        return false;
    merge(paint, positions.size(), indices.size());

    addIndices(indices);
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector4& at = positions[i];
        m_vertices[m_vertexCount++] = {transform * Vector4{at.x, at.y, at.z, 1}, uvs[i], paint.color};
    }
    return true;
}

void VertexCache::flush() {
    if (m_vertexCount > 0 && m_indexCount > 0) {
        IRenderSystem& system = *IRenderSystem::getInstance();
        system.pushRenderState();
        system.setRenderState(m_renderState);

        IShader& shader = *m_paint.shader;
        shader.beginRender(false);
        shader.setMatrix4x4(IShader::U_MAT_MODEL_VIEW_PROJ, UiMath::MAT4_IDENTITY);
        shader.setTexture(IShader::U_TEXTURE, m_paint.texture, 0);
        if (isGray(m_paint))
            shader.setFloat(IShader::U_GRAY_SCALE, m_paint.gray);
        shader.drawTriangleList(std::as_bytes(std::span(m_vertices).first(m_vertexCount)),
                                std::span(m_indices).first(m_indexCount));
        shader.endRender();

        system.popRenderState();
    }
    reset();
}

void VertexCache::reset() {
    m_paint = {};
    m_renderState.reset();
    m_vertexCount = 0;
    m_indexCount = 0;
}

} // namespace qf
