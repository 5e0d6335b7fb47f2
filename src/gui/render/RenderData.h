#pragma once

#include "base/math/Matrix4x4.h"
#include "gui/style/IStyle.h"

namespace qf {

/// What a window inherits for its drawing, handed down the tree.
struct RenderData {
    Matrix4x4 parentWorld;
    /// From the window's own space to view space.
    Matrix4x4 world;
    Matrix4x4 local;
    IStyle::STATE state = IStyle::STATE::Normal;
    Vector4 colorScale{1, 1, 1, 1};
    float grayScale = 1;
};

} // namespace qf
