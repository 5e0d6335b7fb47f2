/*
 * Holds what masks of every hole shape share: the touch test and the frame around drawing the
 * shade. A render draws the window first, then a subclass's renderShade opens the shader with
 * beginShade, adds its hole's uniforms and closes with endShade.
 */
#include "game/tutorial/view/IMask.h"

#include "gui/core/CoordinateUtil.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/IShader.h"
#include "gui/render/RenderData.h"
#include "gui/render/Vertex.h"

namespace qf {

IMask::IMask(MASK_TYPE type) : m_type(type) {
    setPosition(Vector3{});
    setSize(CoordinateUtil::getDeviceSizeInDesignSpace());
}

bool IMask::isOnMe(const Vector3& point) const {
    if (hasWindowState(WINDOW_STATE_NO_TOUCH) || !isVisible())
        return false;
    return !holeContains(point);
}

void IMask::render(const RenderData& data) {
    IWindow::render(data);
    if (m_shade.w > 0)
        renderShade(data);
}

// After a null return nothing is open and endShade must not be called; after any other, endShade
// must follow, since it ends the render begun here.
IShader* IMask::beginShade(const RenderData& data, std::string_view shaderFile) const {
    IRenderSystem& system = *IRenderSystem::getInstance();
    IShader* shader = system.createShader(shaderFile);
    // Beginning draws what was batched, which lies beneath the shade.
    if (!shader || !shader->beginRender(true))
        return nullptr;
    shader->setMatrix4x4(IShader::U_MAT_MODEL_VIEW_PROJ, system.project(data.world));
    shader->setVector4(IShader::U_COLOR, m_shade * data.colorScale);
    return shader;
}

void IMask::endShade(IShader& shader) const {
    // The quad spans the hole too; leaving the hole clear is up to the shader and the uniforms set
    // before this call.
    const Quad cover{.size = getSize()};
    const Vector4 corners[] = {cover.corner(0), cover.corner(1), cover.corner(2), cover.corner(3)};
    shader.drawTriangleList(corners, Quad::kIndices);
    shader.endRender();
}

} // namespace qf
