#pragma once

#include <cstdint>

namespace qf {

enum class TextAlignH { Left = 1, Center, Right };
enum class TextAlignV { Top = 1, Center, Bottom };

/// The style bits of a text.
struct TextStyle {
    enum : uint32_t {
        Bold = 0x1,
        Italic = 0x2,
        Underline = 0x4,
        Wrap = 0x8, ///< breaks lines at the width of the box
    };
};

} // namespace qf
