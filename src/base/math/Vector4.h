/*
 * Four floats with componentwise arithmetic in which w is treated like the other three. `Lanes`
 * takes its size from this struct and is copied over it byte by byte, so its four floats must stay
 * adjacent and in order, with nothing added.
 */
#pragma once

namespace qf {

/// A homogeneous position, or a colour as red, green, blue and alpha from 0 to 1.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    // With w at 0 a matrix leaves its translation out; a position needs w set to 1.
    float w = 0;

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(const Vector4& other) const {
        return {x + other.x, y + other.y, z + other.z, w + other.w};
    }
    constexpr Vector4 operator-(const Vector4& other) const {
        return {x - other.x, y - other.y, z - other.z, w - other.w};
    }
    /// Component by component.
    constexpr Vector4 operator*(const Vector4& other) const {
        // Tinting one colour by another multiplies alpha as well: 0.5 by 0.5 gives 0.25.
        return {x * other.x, y * other.y, z * other.z, w * other.w};
    }
    // Scales w too, so a colour fades along with its brightness.
    constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }

    constexpr Vector4& operator+=(const Vector4& other) { return *this = *this + other; }
    constexpr Vector4& operator-=(const Vector4& other) { return *this = *this - other; }
    constexpr Vector4& operator*=(const Vector4& other) { return *this = *this * other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr bool operator==(const Vector4&) const = default;
};

constexpr Vector4 operator*(float factor, const Vector4& vector) {
    return vector * factor;
}

} // namespace qf
