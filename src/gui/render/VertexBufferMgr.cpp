/*
 * Registers GL-backed vertex buffers by raw pointer without owning them; each adds itself in
 * setUseVBO and leaves in destroy.
 */
#include "gui/render/VertexBufferMgr.h"

#include "base/Log.h"
#include "gui/render/VertexBuffer.h"

namespace qf {

VertexBufferMgr* VertexBufferMgr::getInstance() {
    static auto* const instance = new VertexBufferMgr;
    return instance;
}

bool VertexBufferMgr::addVertexBuffer(VertexBuffer* buffer) {
    m_buffers.insert(buffer);
    return true;
}

bool VertexBufferMgr::removeVertexBuffer(VertexBuffer* buffer) {
    m_buffers.erase(buffer);
    return true;
}

void VertexBufferMgr::reloadVertexBuffers() {
    logDebug("reload vertex buffers");
    // Create is enough by itself, since a set-up fills whatever it creates.
    for (VertexBuffer* buffer : m_buffers)
        buffer->setBufferState(VertexBuffer::Create, true);
}

} // namespace qf
