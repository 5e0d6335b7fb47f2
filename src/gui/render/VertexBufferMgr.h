#pragma once

#include <set>

namespace qf {

class VertexBuffer;

/// Knows the buffers that live in GL buffer objects, to renew them after a lost context.
class VertexBufferMgr {
public:
    static VertexBufferMgr* getInstance();

    bool initialize() { return true; }
    void terminate() {}

    bool addVertexBuffer(VertexBuffer* buffer);
    bool removeVertexBuffer(VertexBuffer* buffer);
    /// Makes each buffer's next set-up create and fill new GL buffers. Until then it draws nothing.
    void reloadVertexBuffers();

private:
    VertexBufferMgr() = default;

    std::set<VertexBuffer*> m_buffers;
};

} // namespace qf
