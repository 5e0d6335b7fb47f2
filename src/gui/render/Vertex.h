#pragma once

#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "base/math/Vector4.h"

#include <cstdint>

namespace qf {

/// The layout that every shader used with the vertex cache declares.
struct TexturedVertex {
    Vector4 position;
    Vector2 uv;
    Vector4 color;
};

/// A rectangle, and the part of a texture that is stretched over it.
struct Quad {
    /// The corners go top left, bottom left, bottom right, top right.
    static constexpr int kCorners = 4;
    static constexpr uint16_t kIndices[] = {0, 1, 2, 0, 2, 3};

    Vector3 position;
    Vector3 size;
    Vector3 uvPosition;
    Vector3 uvSize{1, 1, 0};

    constexpr Vector4 corner(int index) const {
        return {isRight(index) ? position.x + size.x : position.x, isBottom(index) ? position.y + size.y : position.y,
                position.z, 1};
    }
    constexpr Vector2 uv(int index) const {
        return {isRight(index) ? uvPosition.x + uvSize.x : uvPosition.x,
                isBottom(index) ? uvPosition.y + uvSize.y : uvPosition.y};
    }

private:
    static constexpr bool isRight(int index) { return index >= 2; }
    static constexpr bool isBottom(int index) { return index == 1 || index == 2; }
};

} // namespace qf
