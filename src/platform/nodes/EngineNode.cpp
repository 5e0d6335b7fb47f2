/*
 * Builds a 2D transform from a position, a scale and an angle.
 */
#include "platform/nodes/EngineNode.h"

#include "base/math/UiMath.h"

#include <cmath>

namespace qf {

// Scale (2, 3) at 90 degrees gives about 0, -2, 3, 0, then the position.
Affine2D Affine2D::place(const Vector2& position, const Vector2& scale, float degrees) {
    const float sine = std::sin(UiMath::radians(degrees));
    const float cosine = std::cos(UiMath::radians(degrees));
    return {scale.x * cosine, -scale.x * sine, scale.y * sine, scale.y * cosine, position.x, position.y};
}

} // namespace qf
