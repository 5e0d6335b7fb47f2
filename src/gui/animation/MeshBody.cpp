/*
 * Reads a binary mesh from front to back: a header with two corners and the piece count, then a
 * fixed-size record for each piece, then the vertices and indices of the pieces in the same order.
 * The lengths in the records are kept aside until their data is reached. A failed read gives up
 * the whole mesh, not just one piece.
 */
#include "gui/animation/MeshBody.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qf {
namespace {

constexpr std::array<char, 8> kMagic{'M', 'E', 'S', 'H', 100, 0, 0, 0};
constexpr size_t kNameSize = 40;
constexpr size_t kUnusedSize = 8;

struct PieceLengths {
    uint32_t vertexBytes = 0;
    uint32_t indexCount = 0;
};

bool readVector(StreamReader& reader, Vector3& vector) {
    return reader.read(vector.x) && reader.read(vector.y) && reader.read(vector.z);
}

bool readRecord(StreamReader& reader, MeshBody::Piece& piece, PieceLengths& lengths) {
    // The extra byte stays zero, so a name that fills all 40 bytes still ends.
    char name[kNameSize + 1] = {};
    const bool complete = reader.read(name, kNameSize) && reader.read(piece.materialId) && reader.skip(kUnusedSize) &&
                          reader.read(lengths.vertexBytes) && reader.read(lengths.indexCount) &&
                          reader.skip(kUnusedSize);
    piece.name = name;
    return complete;
}

/// Allocates no more than the file holds.
template <class T>
bool readArray(StreamReader& reader, size_t count, std::vector<T>& elements) {
    // Dividing the size, rather than multiplying the count, cannot overflow.
    if (count > reader.getSize() / sizeof(T))
        return false;
    elements.resize(count);
    return count == 0 || reader.read(elements.data(), count * sizeof(T));
}

} // namespace

std::optional<MeshBody> MeshBody::read(StreamReader& reader, size_t vertexSize) {
    std::array<char, kMagic.size()> magic{};
    Vector3 first, second;
    int32_t pieceCount = 0;
    if (!reader.read(magic.data(), magic.size()) || magic != kMagic || !readVector(reader, first) ||
        !readVector(reader, second) || !reader.read(pieceCount))
        return std::nullopt;

    MeshBody body{.size = {std::fabs(second.x - first.x), std::fabs(second.y - first.y), 0}};
    if (!std::isfinite(body.size.x) || !std::isfinite(body.size.y))
        return std::nullopt;

    std::vector<PieceLengths> lengths;
    // A count of zero or less gives a mesh without pieces; one too large fails at the first record
    // that the file cannot fill.
    for (int32_t index = 0; index < pieceCount; ++index) {
        if (!readRecord(reader, body.pieces.emplace_back(), lengths.emplace_back()))
            return std::nullopt;
    }
    for (size_t index = 0; index < lengths.size(); ++index) {
        Piece& piece = body.pieces[index];
        // Read even when no layout is known, since the next piece's data starts where this one's
        // ends.
        if (!readArray(reader, lengths[index].vertexBytes, piece.vertices) ||
            !readArray(reader, lengths[index].indexCount, piece.indices))
            return std::nullopt;
        if (vertexSize == 0) {
            // Vertices of no known layout cannot be drawn from.
            piece.vertices.clear();
            piece.indices.clear();
            continue;
        }
        // Rounds down: 100 bytes at 32 a vertex make 3 vertices, so indices 0 to 2 pass and 3
        // fails the mesh.
        const size_t vertexCount = lengths[index].vertexBytes / vertexSize;
        if (std::ranges::any_of(piece.indices, [&](uint16_t vertex) { return vertex >= vertexCount; }))
            return std::nullopt;
    }
    return body;
}

} // namespace qf
