/*
 * Builds the matrices that place one space inside another, as when Mesh moves its model to the
 * window's centre.
 */
#pragma once

#include "base/math/UiMath.h"

namespace qf {

inline Matrix4x4 translation(const Vector3& by) {
    Matrix4x4 matrix;
    UiMath::buildTranslateMatrix(matrix, by);
    return matrix;
}

/// Turns, then scales, then moves.
inline Matrix4x4 placement(const Vector3& position, const Vector3& scale, const Vector3& rotation) {
    Matrix4x4 scaled, turned;
    UiMath::buildScaleMatrix(scaled, scale);
    UiMath::buildRotationXYZMatrix(turned, rotation);
    // The rightmost factor acts on a point first.
    return translation(position) * scaled * turned;
}

} // namespace qf
