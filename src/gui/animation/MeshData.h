#pragma once

#include "base/math/Vector3.h"
#include "gui/render/VertexBuffer.h"

#include <map>
#include <memory>
#include <string>

class TiXmlElement;

namespace qf {

class ITexture;
class StreamReader;

/// A loaded mesh: its pieces in GL buffers, and its materials.
class MeshData {
public:
    struct PIECE_INFO_tag {
        std::string name;
        int materialId = 0;
    };

    MeshData() = default;
    MeshData(const MeshData&) = delete;
    ~MeshData();

    /// Takes the path of the XML file, which names the body.
    bool loadFromFile(std::string_view path);
    /// Reads both files again; each piece's vertex buffer is kept and filled again.
    bool reload();

    const Vector3& getSize() const { return m_size; }
    const std::vector<PIECE_INFO_tag>& getPieces() const { return m_pieces; }
    const VertexBuffer& getVertexBuffer(size_t piece) const { return *m_vertexBuffers[piece]; }
    /// Null without such a material, or while its image cannot be loaded.
    ITexture* getTexture(int materialId);

private:
    struct MATERIAL_tag {
        int vertattr = 0;
        std::string texturePath;
        ITexture* texture = nullptr;
    };

    bool parseMeshFile(StreamReader* reader);
    bool parseMaterials(std::string_view folder, const TiXmlElement* root);
    void destroyVertexBuffers() { m_vertexBuffers.clear(); }

    std::string m_filePath;
    Vector3 m_size;
    std::vector<PIECE_INFO_tag> m_pieces;
    std::vector<std::unique_ptr<VertexBuffer>> m_vertexBuffers;
    std::map<int, MATERIAL_tag> m_materials;
};

} // namespace qf
