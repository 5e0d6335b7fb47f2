#pragma once

#include "base/math/Matrix4x4.h"
#include "base/math/UiMath.h"
#include "gui/style/IStyle.h"

namespace qf {

/// What a window inherits for its drawing, handed down the tree.
/// The parent's world matrix and the window's local matrix are pointed to, not copied: they outlive the walk that
/// hands the data down. Whatever keeps a copy past that walk keeps them too.
struct RenderData {
    const Matrix4x4* parentWorld = &UiMath::MAT4_IDENTITY;
    /// From the window's own space to view space.
    Matrix4x4 world;
    const Matrix4x4* local = &UiMath::MAT4_IDENTITY;
    IStyle::STATE state = IStyle::STATE::Normal;
    Vector4 colorScale{1, 1, 1, 1};
    float grayScale = 1;
};

} // namespace qf
