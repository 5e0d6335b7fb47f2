/*
 * Gives the mask a round hole, using one radius for both the touch test and the shade so that the
 * two agree.
 */
#include "game/tutorial/view/MaskCircle.h"

#include "gui/render/IShader.h"

#include <algorithm>

namespace qf {

MaskCircle::MaskCircle() : IMask(MASK_TYPE::Circle) {}

float MaskCircle::getRadius() const {
    // A hole size of 80 by 120 gives a radius of 60.
    return std::max(getHoleSize().x, getHoleSize().y) / 2;
}

bool MaskCircle::isInHole(const Vector3& fromCenter) const {
    // A point exactly on the edge is outside the hole, so the mask takes its touch.
    return fromCenter.length() < getRadius();
}

void MaskCircle::renderShade(const RenderData& data) {
    IShader* shader = beginShade(data, IShader::SHADER_MASK_CIRCLE);
    if (!shader)
        return;
    const float radius = getRadius();
    // For a radius of 60 the shader gets 60 and 72, the inner and outer ends of the fade.
    shader->setVector4(IShader::U_CENTER_POS_AND_RADIUS, getHoleCenter().x, getHoleCenter().y, radius,
                       radius + kShadeFeather);
    endShade(*shader);
}

} // namespace qf
