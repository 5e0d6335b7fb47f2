#pragma once

namespace qf {

/// A rotation; w is the scalar part.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr bool operator==(const Quaternion&) const = default;
};

} // namespace qf
