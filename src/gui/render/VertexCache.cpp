#include "gui/render/VertexCache.h"

#include "base/Log.h"
#include "gui/render/IShader.h"

#include <algorithm>

namespace qf {

void VertexCache::beginBatch(const Paint& paint) {
    flush();
    m_paint = paint;
    m_renderState = IRenderSystem::getInstance()->getRenderState();
}

void VertexCache::grow(size_t vertexCount, size_t indexCount) {
    m_vertices.resize(std::max(m_vertices.size(), vertexCount * 2));
    m_indices.resize(std::max(m_indices.size(), indexCount * 2));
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
        if (m_paint.isGray())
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
