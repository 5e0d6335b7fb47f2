#include "gui/animation/MeshData.h"

#include "base/IFileUtil.h"
#include "base/StringUtil.h"
#include "base/XmlUtil.h"
#include "gui/animation/MeshBody.h"
#include "gui/animation/XmlAttributes.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/IShader.h"
#include "gui/render/ITexture.h"
#include "gui/render/ShaderFile.h"

namespace qf {
namespace {

constexpr std::string_view kTextureGroup = "mesh_texture";

/// The mesh shader declares the layout of the vertices; 0 without it. The shader itself is built when a mesh is
/// first drawn.
size_t getVertexSize() {
    const auto layout = readShaderLayout(std::string(IShader::SHADER_MESH));
    return layout ? static_cast<size_t>(layout->getStride()) : 0;
}

} // namespace

MeshData::~MeshData() {
    for (const auto& [id, material] : m_materials) {
        if (material.texture)
            IRenderSystem::getInstance()->recycleTexture(material.texture);
    }
}

bool MeshData::loadFromFile(std::string_view path) {
    m_filePath = path;
    return reload();
}

bool MeshData::reload() {
    m_size = {};
    m_pieces.clear();
    m_materials.clear();

    IFileUtil& files = *IFileUtil::getInstance();
    std::string text, body;
    TiXmlDocument document;
    const TiXmlElement* root =
        files.readFileIntoString(text, m_filePath) ? XmlUtil::parseQuietly(document, text) : nullptr;
    if (!XmlAttributes(root).read("mesh", body))
        return false;
    // A body outside the folder is not read; like every other failure to load, it is not logged.
    if (!StringUtil::isInsideFolder(body))
        return false;
    const std::string folder = StringUtil::getFileDir(m_filePath);
    return parseMeshFile(files.readFileIntoStream(StringUtil::getFileFullPath(folder, body)).get()) &&
           parseMaterials(folder, root);
}

bool MeshData::parseMeshFile(StreamReader* reader) {
    const size_t vertexSize = getVertexSize();
    const auto body = reader ? MeshBody::read(*reader, vertexSize) : std::nullopt;
    if (!body)
        return false;
    m_size = body->size;
    for (const MeshBody::Piece& piece : body->pieces) {
        // A reload fills the piece's buffer again, in a new GL context.
        if (m_pieces.size() == m_vertexBuffers.size())
            m_vertexBuffers.emplace_back(std::make_unique<VertexBuffer>())->setUseVBO(true);
        VertexBuffer& buffer = *m_vertexBuffers[m_pieces.size()];
        m_pieces.push_back({piece.name, piece.materialId});
        buffer.setBufferState(VertexBuffer::Create, true);
        buffer.setupBuffers(piece.vertices, vertexSize, piece.indices);
    }
    return true;
}

bool MeshData::parseMaterials(std::string_view folder, const TiXmlElement* root) {
    forEachChild(root, "Material", [&](const XmlAttributes& attributes) {
        MATERIAL_tag material{.vertattr = attributes.get<int>("vertattr")};
        // A picture outside the folder is not read: the material draws without one.
        if (std::string image; attributes.read("texture0", image) && StringUtil::isInsideFolder(image))
            material.texturePath = StringUtil::getFileFullPath(folder, image);
        m_materials.emplace(attributes.get<int>("id"), std::move(material));
    });
    return root != nullptr;
}

ITexture* MeshData::getTexture(int materialId) {
    const auto found = m_materials.find(materialId);
    if (found == m_materials.end())
        return nullptr;
    MATERIAL_tag& material = found->second;
    if (!material.texture && !material.texturePath.empty())
        material.texture = IRenderSystem::getInstance()->createTexture2D(material.texturePath, kTextureGroup);
    return material.texture;
}

} // namespace qf
