/*
 * Holds vertices and indices in client memory, copied at each set-up, or in GL buffers, where
 * state bits decide what a set-up does. A Create bit makes a new name and fills it, a Dirty bit
 * alone refills the existing one, and the set-up then clears both. Mode changes go through
 * destroy, which keeps the manager's list in step with the mode.
 */
#include "gui/render/VertexBuffer.h"

#include "gui/render/VertexBufferMgr.h"
#include "platform/gl/Gl.h"

namespace qf {
namespace {

GLenum toGlUsage(VertexBuffer::BUFFER_USAGE usage) {
    switch (usage) {
    case VertexBuffer::BUFFER_USAGE::Stream: return GL_STREAM_DRAW;
    case VertexBuffer::BUFFER_USAGE::Dynamic: return GL_DYNAMIC_DRAW;
    default: return GL_STATIC_DRAW;
    }
}

void upload(GLenum target, GLuint buffer, std::span<const std::byte> data, VertexBuffer::BUFFER_USAGE usage) {
    gl.BindBuffer(target, buffer);
    gl.BufferData(target, static_cast<GLsizeiptr>(data.size()), data.data(), toGlUsage(usage));
    gl.BindBuffer(target, 0);
}

} // namespace

void VertexBuffer::setupBuffers(std::span<const std::byte> vertices, size_t vertexSize,
                                std::span<const uint16_t> indices, BUFFER_USAGE vertexUsage, BUFFER_USAGE indexUsage) {
    m_vertexSize = vertexSize;
    // This path leaves the state bits alone: with none set, the rectangle set-ups would return
    // early and miss new geometry.
    if (!m_useVbo) {
        m_vertices.assign(vertices.begin(), vertices.end());
        m_indices.assign(indices.begin(), indices.end());
        return;
    }

    // After a lost context this overwrites the old name without deleting it.
    if (m_state & CreateVertices)
        gl.GenBuffers(1, &m_vertexBuffer);
    if (m_state & (CreateVertices | UploadVertices))
        upload(GL_ARRAY_BUFFER, m_vertexBuffer, vertices, vertexUsage);
    if (m_state & CreateIndices)
        gl.GenBuffers(1, &m_indexBuffer);
    if (m_state & (CreateIndices | UploadIndices))
        upload(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer, std::as_bytes(indices), indexUsage);
    m_indexCount = static_cast<uint32_t>(indices.size());
    setBufferState(Create | Dirty, false);
}

void VertexBuffer::setupRectVertexBuffers(const Quad& quad, const Vector4& color) {
    // With no work pending, the corners need not be computed; changed geometry gets through only
    // once a bit is set.
    if (m_state == 0)
        return;
    TexturedVertex vertices[Quad::kCorners];
    for (int corner = 0; corner < Quad::kCorners; ++corner)
        vertices[corner] = {quad.corner(corner), quad.uv(corner), color};
    setupBuffers(std::as_bytes(std::span(vertices)), sizeof(TexturedVertex), Quad::kIndices);
}

void VertexBuffer::setupRectVertexBuffers(const Vector3& position, const Vector3& size) {
    if (m_state == 0)
        return;
    const Quad quad{position, size};
    const Vector4 vertices[] = {quad.corner(0), quad.corner(1), quad.corner(2), quad.corner(3)};
    setupBuffers(std::as_bytes(std::span(vertices)), sizeof(Vector4), Quad::kIndices);
}

bool VertexBuffer::setUseVBO(bool on) {
    if (on == m_useVbo)
        return false;
    // Runs while the flag still tells the old mode, which decides whether the manager has to
    // forget this buffer.
    destroy();
    if (on)
        VertexBufferMgr::getInstance()->addVertexBuffer(this);
    m_useVbo = on;
    return true;
}

void VertexBuffer::deleteVBO() {
    // A name that awaits creation belonged to a lost context, and may be somebody else's by now.
    if (m_vertexBuffer && !(m_state & CreateVertices))
        gl.DeleteBuffers(1, &m_vertexBuffer);
    if (m_indexBuffer && !(m_state & CreateIndices))
        gl.DeleteBuffers(1, &m_indexBuffer);
    m_vertexBuffer = m_indexBuffer = 0;
    // Without these bits the next set-up would upload to name 0.
    setBufferState(Create, true);
}

void VertexBuffer::deleteBuffers() {
    // Assigning a new vector frees the memory, which clear() would keep as capacity.
    m_vertices = std::vector<std::byte>();
    m_indices = std::vector<uint16_t>();
}

void VertexBuffer::destroy() {
    deleteVBO();
    deleteBuffers();
    if (m_useVbo)
        VertexBufferMgr::getInstance()->removeVertexBuffer(this);
    m_useVbo = false;
}

} // namespace qf
