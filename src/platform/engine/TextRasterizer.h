#pragma once

#include "platform/engine/Image.h"

#include <memory>
#include <string_view>
#include <vector>

namespace qf {

class Typeface;

struct TextFormat {
    enum class Align { Left, Center, Right };

    /// The height of the em, in pixels.
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Align align = Align::Left;
    /// The width of the box in which lines break and align; 0 fits the box to the longest line.
    int wrapWidth = 0;
};

/// Draws UTF-8 text in the device's sans-serif font. Both operations use one layout, so a text
/// measures exactly as it is drawn. GL thread only.
class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();

    PixelSize measure(std::string_view text, const TextFormat& format);
    /// White on a clear ground. Nothing for an empty text, one too large for a texture, or without a font.
    std::optional<Image> rasterize(std::string_view text, const TextFormat& format);

private:
    struct Layout {
        std::vector<std::u32string> lines;
        PixelSize size;
    };

    std::optional<Layout> layOut(std::string_view text, const TextFormat& format);
    void wrap(std::u32string_view paragraph, int width, std::vector<std::u32string>& lines) const;

    std::unique_ptr<Typeface> m_typeface;
};

} // namespace qf
