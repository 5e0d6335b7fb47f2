#pragma once

#include "base/math/Matrix4x4.h"
#include "gui/render/Vertex.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace qf {

/// The least that drawing quads can cost: a loop that transforms each corner and writes the vertices of a batch,
/// with nothing to decide. What a frame costs is measured against it.
class PlainQuadLoop {
public:
    PlainQuadLoop(std::vector<Quad> quads, const Matrix4x4& transform)
        : m_quads(std::move(quads)), m_transform(transform), m_vertices(m_quads.size() * Quad::kCorners) {}

    size_t quadCount() const { return m_quads.size(); }

    void operator()() {
        const Matrix4x4 matrix = m_transform;
        TexturedVertex* out = m_vertices.data();
        for (const Quad& quad : m_quads) {
#pragma unroll // Left rolled, the loop branches on the corner and flatters the frame.
            for (int corner = 0; corner < Quad::kCorners; ++corner)
                *out++ = {matrix * quad.corner(corner), quad.uv(corner), {1, 1, 1, 1}};
        }
        benchmark::DoNotOptimize(out);
    }

private:
    std::vector<Quad> m_quads;
    Matrix4x4 m_transform;
    std::vector<TexturedVertex> m_vertices;
};

} // namespace qf
