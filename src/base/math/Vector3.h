/*
 * Three floats with componentwise arithmetic and the products that the camera and scale code is
 * built on. `normalized` rests on `length`, and `length` on `dot`.
 */
#pragma once

#include <cmath>

namespace qf {

/// A position, a size (z is 0 for a flat one), a scale or three Euler angles.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(const Vector3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(const Vector3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    /// Component by component.
    constexpr Vector3 operator*(const Vector3& other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }

    constexpr Vector3& operator+=(const Vector3& other) { return *this = *this + other; }
    constexpr Vector3& operator-=(const Vector3& other) { return *this = *this - other; }
    // Scales each axis by its own factor, whereas the overload below scales all three alike.
    constexpr Vector3& operator*=(const Vector3& other) { return *this = *this * other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr bool operator==(const Vector3&) const = default;

    constexpr float dot(const Vector3& other) const { return x * other.x + y * other.y + z * other.z; }
    // Right-handed, and the order matters: x cross y is (0, 0, 1), y cross x is (0, 0, -1).
    // Parallel vectors give zero.
    constexpr Vector3 cross(const Vector3& other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    // (3, 4, 0) has length 5. The squares are floats, so components below about 1e-23 vanish and
    // the length becomes 0.
    float length() const { return std::sqrt(dot(*this)); }
    /// The same direction at length 1. The zero vector stays as it is.
    Vector3 normalized() const {
        const float size = length();
        // The test prevents a division by zero, so callers can get a vector back whose length is
        // not 1.
        return size > 0 ? *this / size : *this;
    }
};

constexpr Vector3 operator*(float factor, const Vector3& vector) {
    return vector * factor;
}

} // namespace qf
