/*
 * Draws a loaded mesh inside a window. The mesh is shared and belongs to MeshDataMgr; the window
 * holds a plain pointer to it beside its own tints, piece mask and texture offset, so two windows
 * can show one mesh differently. Textures are fetched piece by piece while drawing.
 */
#include "gui/animation/Mesh.h"

#include "gui/animation/MeshDataMgr.h"
#include "gui/animation/Placement.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/IShader.h"
#include "gui/render/ITexture.h"
#include "gui/render/RenderData.h"
#include "gui/style/ColorStyle.h"

#include <algorithm>

namespace qf {
namespace {

constexpr Vector3 kSizeWithoutData{100, 100, 0};
// One for each bit of the piece mask: shifting a 32-bit value by 32 or more is undefined, so later
// pieces are not drawn.
constexpr size_t kMaxDrawnPieces = 32;

} // namespace

bool Mesh::setMeshData(const std::string& path) {
    m_meshFile = path;
    m_data = path.empty() ? nullptr : MeshDataMgr::getInstance()->createMeshData(path);
    if (m_data)
        updateAutoSize();
    return m_data != nullptr;
}

Vector4 Mesh::getPieceColorScale(std::string_view piece) const {
    const auto found = m_pieceColors.find(piece);
    return found != m_pieceColors.end() ? found->second : UiMath::VEC4_ONE;
}

Vector3 Mesh::getBestSize() {
    return m_data ? m_data->getSize() : kSizeWithoutData;
}

void Mesh::render(const RenderData& data) {
    IWindow::render(data);
    IRenderSystem& system = *IRenderSystem::getInstance();
    IShader* shader = m_data ? system.createShader(IShader::SHADER_MESH) : nullptr;
    if (!shader)
        return;

    system.pushRenderState();
    system.setCullMode(RenderState::CULL_MODE::Back);
    shader->beginRender(true);
    // The shift by half the size acts before the window's own matrix: in a window of 200 x 100 the
    // model's origin lands at (100, 50).
    shader->setMatrix4x4(IShader::U_MAT_MODEL_VIEW_PROJ, system.project(data.world * translation(getSize() / 2)));
    shader->setMatrix4x4(IShader::U_MAT_MODEL_VIEW, data.world);
    shader->setVector2(IShader::U_TEX_OFFSET, m_texOffset);

    const Vector4 color = ColorStyle::getStateColor(data.state, data.colorScale);
    const auto& pieces = m_data->getPieces();
    for (size_t index = 0; index < std::min(pieces.size(), kMaxDrawnPieces); ++index) {
        ITexture* texture = m_data->getTexture(pieces[index].materialId);
        // A mask of 5 lets pieces 0 and 2 through. A piece whose texture is missing or not ready
        // is left out and tried again at the next render.
        if ((m_pieceMask >> index & 1) == 0 || !texture || !texture->makeAvaiable())
            continue;
        shader->setVector4(IShader::U_COLOR, color * getPieceColorScale(pieces[index].name));
        shader->setTexture(IShader::U_TEXTURE, texture, 0);
        shader->drawTriangleList(m_data->getVertexBuffer(index));
    }
    shader->endRender();
    system.popRenderState();
}

} // namespace qf
