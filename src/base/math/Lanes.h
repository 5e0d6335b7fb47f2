#pragma once

#include "base/math/Vector4.h"

namespace qf {

/// Four floats in one SIMD register, for the few loops that run for every window in every frame.
/// The compiler would work on a Vector4 in two halves.
using Lanes = float __attribute__((vector_size(sizeof(Vector4))));

inline Lanes loadLanes(const float* from) {
    Lanes lanes;
    __builtin_memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

inline void storeLanes(Vector4& to, Lanes lanes) {
    __builtin_memcpy(&to, &lanes, sizeof to);
}

} // namespace qf
