/*
 * A pair of floats with value semantics: the operators return new vectors, and the compound ones
 * are built on them.
 */
#pragma once

namespace qf {

/// A texture coordinate or a flat size.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(const Vector2& other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(const Vector2& other) const { return {x - other.x, y - other.y}; }
    /// Component by component.
    constexpr Vector2 operator*(const Vector2& other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // A zero divisor is not checked: at run time it gives infinities or NaN.
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }

    // The sum is complete before it is assigned, so a vector may be added to itself.
    constexpr Vector2& operator+=(const Vector2& other) { return *this = *this + other; }
    constexpr Vector2& operator-=(const Vector2& other) { return *this = *this - other; }
    constexpr Vector2& operator*=(const Vector2& other) { return *this = *this * other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }

    // Exact comparison without a tolerance: results that differ by rounding are unequal, and a NaN
    // equals nothing.
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator*(float factor, const Vector2& vector) {
    return vector * factor;
}

} // namespace qf
