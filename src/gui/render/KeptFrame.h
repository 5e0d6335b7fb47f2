#pragma once

#include "gui/render/RenderState.h"
#include "gui/render/ShaderUniforms.h"
#include "gui/render/Vertex.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qf {

class IShader;
class ITexture;

/// One draw call of the vertex cache, as it was made.
struct DrawCall {
    IShader* shader = nullptr;
    ITexture* texture = nullptr;
    bool isGray = false;
    float gray = 1;
    /// Null when the shader needs none of its own.
    const ShaderUniforms* uniforms = nullptr;
    RenderState renderState;
    std::span<const TexturedVertex> vertices;
    std::span<const uint16_t> indices;
};

/// The draw calls of the last frame, so that a frame in which nothing changed makes them again as they stand. The
/// vertices stay where the cache drew them from, in arrays that only the next frame drawn anew writes; those that
/// lay in a window's own keeping are copied, since the window may let go of them.
class KeptFrame {
public:
    void clear();
    /// With `copy`, the geometry is copied into the frame's own arrays.
    void add(const DrawCall& call, bool copy);
    /// Whether every texture that it draws with is there to be drawn, as it was.
    bool texturesAreThere() const;
    /// Makes its calls through `draw` in order.
    template <class Draw>
    void drawEach(Draw&& draw) const {
        for (const Kept& kept : m_calls)
            draw(callOf(kept));
    }
    /// The same calls, with all of their geometry copied: for a frame that must outlast the next one.
    KeptFrame copied() const;
    /// Whether the two would draw the same.
    bool operator==(const KeptFrame& other) const;
    size_t size() const { return m_calls.size(); }
    size_t vertexCount() const;

private:
    struct Kept {
        DrawCall call;
        ShaderUniforms uniforms;
        bool hasUniforms = false;
        /// Where copied geometry lies in the frame's own arrays, which may move while they are filled.
        bool copied = false;
        size_t firstVertex = 0;
        size_t firstIndex = 0;
    };
    DrawCall callOf(const Kept& kept) const;

    std::vector<Kept> m_calls;
    std::vector<TexturedVertex> m_vertices;
    std::vector<uint16_t> m_indices;
};

} // namespace qf
