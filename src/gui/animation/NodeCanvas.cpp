/*
 * Turns the quads of engine nodes into vertices for the UI's vertex cache. The constructor saves
 * the render state and sets up a projection over the device's size; beginBatch then picks
 * blending, shader and texture, and the addQuad calls after it use that choice. The destructor
 * restores what was saved, blending included.
 */
#include "gui/animation/NodeCanvas.h"

#include "gui/core/CoordinateUtil.h"
#include "gui/core/UiSystem.h"

#include <algorithm>

namespace qf {
namespace {

constexpr std::string_view kTextureGroup = "node_texture";

} // namespace

NodeCanvas::NodeCanvas() {
    const Vector3 device = CoordinateUtil::getDeviceSizeInDesignSpace() * CoordinateUtil::getScale();
    UiMath::buildOrthoMatrix(m_projection, 0, device.x, 0, device.y, -1, 1);
    m_system.pushRenderState();
    m_system.disableDepthTest();
    m_system.setCullMode(RenderState::CULL_MODE::None);
}

NodeCanvas::~NodeCanvas() {
    m_system.popRenderState();
}

Vector2 NodeCanvas::toEnginePoint(const Vector2& viewPoint) {
    const Vector3 middle = UiSystem::getInstance()->getDesignSize() / 2;
    // View space has its origin in the middle and its y the other way: with a design size of 960 x
    // 640, (10, 20) becomes (490, 300) before the change to device units.
    const Vector3 point = CoordinateUtil::toDevicePos({middle.x + viewPoint.x, middle.y - viewPoint.y, 0});
    return {point.x, point.y};
}

void NodeCanvas::beginBatch(std::string_view imagePath, bool additive) {
    m_system.setBlendMode(additive ? RenderState::BLEND_MODE::Additive : RenderState::BLEND_MODE::Alpha);
    ITexture* texture = m_system.createTexture2D(imagePath, kTextureGroup);
    m_paint = {.shader = m_system.createShaderByState(IStyle::STATE::Normal),
               .texture = texture && texture->makeAvaiableNow() ? texture : nullptr};
}

void NodeCanvas::addQuad(const NodeQuad& quad) {
    Vector4 positions[Quad::kCorners];
    std::ranges::transform(quad.positions, positions, [](const Vector2& at) { return Vector4{at.x, at.y, 0, 1}; });
    m_paint.color = quad.color;
    VertexCacheMgr::getInstance()->addVerts(m_paint, m_projection, positions, quad.uvs, Quad::kIndices);
}

} // namespace qf
