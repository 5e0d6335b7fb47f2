#pragma once

#include "base/math/Lanes.h"
#include "base/math/Vector3.h"
#include "base/math/Vector4.h"

namespace qf {

/// A transform in OpenGL's conventions: row r of column c is m[c * 4 + r], points are multiplied on the
/// right, and `a * b` applies b first. Starts as the identity.
struct Matrix4x4 {
    /// Where the last column, the translation, starts.
    static constexpr int kOrigin = 12;

    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr Vector4 operator*(const Vector4& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
                m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
                m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
    }

    /// Transforms a point (w is 1), with no perspective division.
    constexpr Vector3 operator*(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }

    constexpr Matrix4x4 operator*(const Matrix4x4& other) const {
        Matrix4x4 product;
        for (int column = 0; column < 16; column += 4) {
            const float* c = other.m + column;
            for (int row = 0; row < 4; ++row)
                product.m[column + row] = m[row] * c[0] + m[4 + row] * c[1] + m[8 + row] * c[2] + m[12 + row] * c[3];
        }
        return product;
    }

    constexpr Matrix4x4& operator*=(const Matrix4x4& other) { return *this = *this * other; }
    constexpr bool operator==(const Matrix4x4&) const = default;

    /// Whether the two differ in nothing but their last column.
    bool hasAxesOf(const Matrix4x4& other) const {
        // Column by column, the comparison is compiled inline.
        const auto same = [&](int at) { return __builtin_memcmp(m + at, other.m + at, sizeof(Lanes)) == 0; };
        return same(0) && same(4) && same(8);
    }

    /// `*this * other` for a quarter of the work, given any matrix whose axes are those of the product.
    Matrix4x4 times(const Matrix4x4& other, const Matrix4x4& axes) const {
        const float* by = other.m + kOrigin;
        const Lanes origin = column(0) * by[0] + column(1) * by[1] + column(2) * by[2] + column(3) * by[3];
        Matrix4x4 product = axes;
        __builtin_memcpy(product.m + kOrigin, &origin, sizeof origin);
        return product;
    }

    Lanes column(int index) const { return loadLanes(m + index * 4); }

    /// Inverts in place. A (nearly) singular matrix becomes the identity.
    Matrix4x4& invert();
};

} // namespace qf
