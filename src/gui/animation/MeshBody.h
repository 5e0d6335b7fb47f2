#pragma once

#include "base/StreamReader.h"
#include "base/math/Vector3.h"

#include <optional>
#include <string>
#include <vector>

namespace qf {

/// What a binary mesh file holds. docs/animation.md has the format.
struct MeshBody {
    struct Piece {
        std::string name;
        int32_t materialId = 0;
        std::vector<std::byte> vertices;
        /// A list of triangles.
        std::vector<uint16_t> indices;
    };

    /// Nothing for a file that is no mesh, is cut short, or has an index that names no vertex of `vertexSize` bytes.
    /// With a `vertexSize` of 0 (no layout known) the pieces come without vertices or indices.
    static std::optional<MeshBody> read(StreamReader& reader, size_t vertexSize);

    /// The width and height of the bounding box.
    Vector3 size;
    std::vector<Piece> pieces;
};

} // namespace qf
