#pragma once

#include "gui/render/Vertex.h"

#include <cstddef>
#include <span>
#include <vector>

namespace qf {

/// Geometry that a shader draws directly, in client memory (the default) or in GL buffer objects.
/// The owner sets it up before each draw; in GL buffers that costs nothing until it is marked `Dirty`.
class VertexBuffer {
public:
    enum class BUFFER_USAGE { Stream, Static, Dynamic };

    /// The work that the next set-up has to do.
    enum State : uint32_t {
        CreateVertices = 1,
        CreateIndices = 2,
        UploadVertices = 4,
        UploadIndices = 8,
        Create = CreateVertices | CreateIndices,
        Dirty = UploadVertices | UploadIndices,
    };

    VertexBuffer() = default;
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;
    ~VertexBuffer() { destroy(); }

    uint32_t getBufferState() const { return m_state; }
    /// Tells whether anything changed.
    bool setBufferState(uint32_t bits, bool on) {
        const uint32_t before = m_state;
        m_state = on ? m_state | bits : m_state & ~bits;
        return m_state != before;
    }

    /// `vertexSize` is the bytes of one vertex, which the shader that draws them must declare.
    void setupBuffers(std::span<const std::byte> vertices, size_t vertexSize, std::span<const uint16_t> indices,
                      BUFFER_USAGE vertexUsage = BUFFER_USAGE::Static, BUFFER_USAGE indexUsage = BUFFER_USAGE::Static);
    /// One quad of TexturedVertex.
    void setupRectVertexBuffers(const Quad& quad, const Vector4& color);
    /// One quad of bare positions.
    void setupRectVertexBuffers(const Vector3& position, const Vector3& size);

    /// Switches to or from GL buffer objects, dropping the data. False when it is in that mode already.
    bool setUseVBO(bool on);
    bool isUsingVBO() const { return m_useVbo; }

    void deleteVBO();
    void deleteBuffers();
    /// Back to an empty buffer in client memory.
    void destroy();

private:
    friend class IShader;

    std::vector<std::byte> m_vertices;
    std::vector<uint16_t> m_indices;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    /// The indices of the last set-up, which a draw of the GL buffers draws.
    uint32_t m_indexCount = 0;
    size_t m_vertexSize = 0;
    uint32_t m_state = Create | Dirty;
    bool m_useVbo = false;
};

} // namespace qf
