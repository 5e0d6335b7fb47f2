/*
 * Reads a mesh body from arbitrary bytes and traps if an index reaches past its own piece's
 * vertices.
 */
#include "gui/animation/MeshBody.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kVertexSize = 20;
    qf::StreamReader reader(data, size);
    const qf::MeshBody body = qf::MeshBody::read(reader, kVertexSize).value_or(qf::MeshBody());
    // GL would read every vertex that an index names.
    for (const auto& piece : body.pieces) {
        for (const uint16_t index : piece.indices) {
            // Index 2 needs (2 + 1) * 20 = 60 bytes of vertices.
            if ((index + 1) * kVertexSize > piece.vertices.size())
                __builtin_trap();
        }
    }
    return 0;
}
