/*
 * Records the draw calls of a frame and hands them out again ready to use. Storing goes through
 * add, which saves offsets and a copy of the uniforms instead of relying on pointers. callOf turns
 * those back into pointers and spans, and replaying, copying and comparing all read the calls
 * through it.
 */
#include "gui/render/KeptFrame.h"

#include "gui/render/ITexture.h"

#include <algorithm>
#include <cstring>

namespace qf {

void KeptFrame::clear() {
    m_calls.clear();
    m_vertices.clear();
    m_indices.clear();
}

void KeptFrame::add(const DrawCall& call, bool copy) {
    Kept& kept = m_calls.emplace_back(Kept{.call = call, .hasUniforms = call.uniforms != nullptr, .copied = copy});
    // The values are taken here because the caller's uniforms need not live until the replay. The
    // pointer still held in kept.call is replaced in callOf.
    if (call.uniforms)
        kept.uniforms = *call.uniforms;
    if (!copy)
        return;
    // Offsets stay right when the insertions below reallocate the arrays, where spans would
    // dangle. With 4 vertices already held, the next copied call starts at 4.
    kept.firstVertex = m_vertices.size();
    kept.firstIndex = m_indices.size();
    m_vertices.insert(m_vertices.end(), call.vertices.begin(), call.vertices.end());
    m_indices.insert(m_indices.end(), call.indices.begin(), call.indices.end());
}

DrawCall KeptFrame::callOf(const Kept& kept) const {
    DrawCall call = kept.call;
    // The result points into `kept` and, for copied geometry, into the frame's arrays, so it must
    // not be used after the frame is changed or destroyed.
    call.uniforms = kept.hasUniforms ? &kept.uniforms : nullptr;
    if (kept.copied) {
        call.vertices = std::span(m_vertices).subspan(kept.firstVertex, call.vertices.size());
        call.indices = std::span(m_indices).subspan(kept.firstIndex, call.indices.size());
    }
    return call;
}

size_t KeptFrame::vertexCount() const {
    size_t count = 0;
    for (const Kept& kept : m_calls)
        count += kept.call.vertices.size();
    return count;
}

KeptFrame KeptFrame::copied() const {
    KeptFrame copy;
    for (const Kept& kept : m_calls)
        copy.add(callOf(kept), true);
    return copy;
}

bool KeptFrame::texturesAreThere() const {
    return std::ranges::all_of(m_calls,
                               [](const Kept& kept) { return kept.call.texture->hasTexState(TextureState::Created); });
}

bool KeptFrame::operator==(const KeptFrame& other) const {
    return std::ranges::equal(m_calls, other.m_calls, [&](const Kept& mine, const Kept& theirs) {
        const DrawCall a = callOf(mine);
        const DrawCall b = other.callOf(theirs);
        // The vertex counts are compared before the bytes, so memcmp never reads past the shorter
        // run.
        return a.shader == b.shader && a.texture == b.texture && a.isGray == b.isGray && a.gray == b.gray &&
               a.renderState.isEqual(b.renderState) && (a.uniforms == nullptr) == (b.uniforms == nullptr) &&
               (!a.uniforms || *a.uniforms == *b.uniforms) && a.vertices.size() == b.vertices.size() &&
               std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size_bytes()) == 0 &&
               std::ranges::equal(a.indices, b.indices);
    });
}

} // namespace qf
