#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace qf {

/// The GL state that a draw asks for.
struct RenderState {
    /// Layouts carry these numbers. Any other leaves the blend function as it is.
    enum class BLEND_MODE : int32_t { None = 0, Alpha = 1, Additive = 2 };
    enum class CULL_MODE : int32_t { None = 0, Front = 1, Back = 2 };
    enum Bits : uint32_t { Clip = 1, DepthTest = 2 };

    /// In device pixels, from the bottom left.
    struct ClipRect {
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;

        bool operator==(const ClipRect&) const = default;
    };

    ClipRect clipRect;
    BLEND_MODE blendMode = BLEND_MODE::Alpha;
    CULL_MODE cullMode = CULL_MODE::None;
    /// Wide enough to round the record up to 32 bytes, which are copied and compared without stalls.
    uint64_t bits = 0;

    void reset() { *this = {}; }
    bool has(Bits bit) const { return (bits & bit) != 0; }

    /// Tells whether anything changed.
    bool setRenderState(uint64_t mask, bool on) {
        const uint64_t before = bits;
        bits = on ? bits | mask : bits & ~mask;
        return bits != before;
    }

    /// The rectangle counts even while clipping is off.
    bool isClipRectEqual(const RenderState& other) const {
        return has(Clip) == other.has(Clip) && clipRect == other.clipRect;
    }
    /// Asked for every quad; the record has no padding, so its bytes decide.
    bool isEqual(const RenderState& other) const { return std::memcmp(this, &other, sizeof(RenderState)) == 0; }
};

static_assert(std::has_unique_object_representations_v<RenderState>);

} // namespace qf
