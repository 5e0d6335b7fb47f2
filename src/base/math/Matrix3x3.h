#pragma once

namespace qf {

/// Column-major; starts as the identity.
struct Matrix3x3 {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    constexpr bool operator==(const Matrix3x3&) const = default;
};

} // namespace qf
