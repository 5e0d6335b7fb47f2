#pragma once

#include <cstdint>

namespace qf {

enum class TextAlignH { Left = 1, Center, Right };
enum class TextAlignV { Top = 1, Center, Bottom };

/// Where something starts that leaves `spare` room over. An unknown alignment is left, or top.
constexpr float alignedOffset(TextAlignH align, float spare) {
    return align == TextAlignH::Center ? spare / 2 : align == TextAlignH::Right ? spare : 0;
}
constexpr float alignedOffset(TextAlignV align, float spare) {
    return align == TextAlignV::Center ? spare / 2 : align == TextAlignV::Bottom ? spare : 0;
}

/// The style bits of a text.
struct TextStyle {
    enum : uint32_t {
        Bold = 0x1,
        Italic = 0x2,
        Underline = 0x4,
        Wrap = 0x8,      ///< breaks lines at the width of the box
        Ellipsis = 0x10, ///< rich text only: ends what does not fit in three dots
    };
};

} // namespace qf
