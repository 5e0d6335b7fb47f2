/*
 * Draws the shade of a mask with a rectangular hole and tells whether a point lies in that hole,
 * both from the centre and size that storeHole() keeps.
 */
#include "game/tutorial/view/MaskRect.h"

#include "gui/core/Panel.h"
#include "gui/render/IShader.h"

#include <cmath>

namespace qf {

MaskRect::MaskRect() : IMask(MASK_TYPE::Rect) {
    auto* background = createChild<Panel>();
    background->setTouchable(false);
    background->setBgStyle(kBackgroundStyle);
}

bool MaskRect::isInHole(const Vector3& fromCenter) const {
    // Strict, so the edge is outside: a hole 100 wide takes x offsets between -50 and 50, and a
    // hole without width or height takes none.
    const Vector3& size = getHoleSize();
    return std::fabs(fromCenter.x) < size.x / 2 && std::fabs(fromCenter.y) < size.y / 2;
}

void MaskRect::renderShade(const RenderData& data) {
    IShader* shader = beginShade(data, IShader::SHADER_MASK_RECT);
    if (!shader)
        return;
    const Vector3 half = getHoleSize() / 2;
    shader->setVector2(IShader::U_CENTER_POS, getHoleCenter().x, getHoleCenter().y);
    shader->setVector2(IShader::U_SIZE_MIN, half.x, half.y);
    shader->setVector2(IShader::U_SIZE_MAX, half.x + kShadeFeather, half.y + kShadeFeather);
    endShade(*shader);
}

} // namespace qf
