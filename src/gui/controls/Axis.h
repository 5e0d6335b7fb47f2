#pragma once

#include "base/math/Vector3.h"

#include <algorithm>

namespace qf {

/// Picks a component, so that one rule serves both directions: `size.*axis`.
using Axis = float Vector3::*;
inline constexpr Axis kAxisX = &Vector3::x;
inline constexpr Axis kAxisY = &Vector3::y;

constexpr Axis across(Axis axis) {
    return axis == kAxisX ? kAxisY : kAxisX;
}

constexpr Vector3 withComponent(Vector3 vector, Axis axis, float value) {
    vector.*axis = value;
    return vector;
}

/// How many whole cells fit into a length, rounded toward zero. 0 for a cell without a size.
constexpr int wholeCells(float length, float cell) {
    constexpr float kMost = 1e9f;
    return cell > 0 ? static_cast<int>(std::clamp(length / cell, -kMost, kMost)) : 0;
}

} // namespace qf
