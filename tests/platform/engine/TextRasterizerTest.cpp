/*
 * Checks the size, wrapping, alignment and refusal of drawn text without reference pictures:
 * results are compared with measure, with other drawings of the same rasterizer, or by where their
 * ink lies.
 */
#include "platform/engine/TextRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qf {
namespace {

/// The first column with any ink in the given row of lines, or the image's width.
int leftmostInk(const Image& image, int top, int bottom) {
    // Columns are the outer loop, so the first ink met is the leftmost; the row at bottom is not
    // looked at.
    for (int x = 0; x < image.size().width; ++x) {
        for (int y = top; y < bottom; ++y) {
            if (image.pixel(x, y).a > 0)
                return x;
        }
    }
    return image.size().width;
}

TEST(TextRasterizer, DrawsEveryScriptAtTheMeasuredSize) {
    TextRasterizer text;
    for (const TextFormat format : {TextFormat{.size = 18}, TextFormat{.size = 31, .bold = true, .italic = true}}) {
        // A private-use character that fonts seldom have: a sample drawn like it would show only
        // the mark for a missing glyph.
        const auto unknown = text.rasterize("\U0010FFFD", format);
        for (const char* sample : {"Q", "Ж", "龍", "あ", "한", "Two\nlines 龍", "bad \xFF byte"}) {
            SCOPED_TRACE(sample);
            const auto image = text.rasterize(sample, format);
            ASSERT_TRUE(image);
            EXPECT_EQ(image->size(), text.measure(sample, format));
            EXPECT_NE(image, unknown);
            EXPECT_TRUE(std::ranges::any_of(image->pixels(), [](Rgba pixel) { return pixel.a > 128; }));
            // Red is full in transparent pixels too; the shape of the glyphs shows in alpha.
            EXPECT_TRUE(std::ranges::all_of(image->pixels(), [](Rgba pixel) { return pixel.r == 255; }));
        }
    }
}

TEST(TextRasterizer, WrapsAtSpacesBetweenIdeographsAndInsideOverlongWords) {
    TextRasterizer text;
    const PixelSize box = text.measure("mmm mm", {.size = 20});
    const TextFormat format{.size = 20, .wrapWidth = box.width};
    // Each flowing text must draw the same image as its hand-broken twin. The box fits five m and
    // a space, so seven m in a row split into five and two.
    const std::pair<const char*, const char*> cases[] = {
        {"mmm mm   ", "mmm mm"},
        {"mmm mmm m", "mmm\nmmm m"},
        {"mmmmmmm", "mmmmm\nmm"},
        {"m 龍龍龍龍龍", "m 龍龍龍\n龍龍"},
    };
    for (const auto& [flowing, broken] : cases) {
        SCOPED_TRACE(flowing);
        EXPECT_EQ(text.measure(flowing, format).width, box.width);
        EXPECT_TRUE(text.rasterize(flowing, format) == text.rasterize(broken, format));
    }
}

TEST(TextRasterizer, AlignsEachLineInTheBox) {
    TextRasterizer text;
    const PixelSize letter = text.measure("H", {.size = 20});
    // The box has 100 pixels to spare, so centring moves the ink by 50 and right alignment by 100.
    // Indents are compared with the left one because the letter may have a blank edge of its own.
    const auto indent = [&](TextFormat::Align align) {
        return leftmostInk(*text.rasterize("H", {.size = 20, .align = align, .wrapWidth = letter.width + 100}), 0,
                           letter.height);
    };
    EXPECT_EQ(indent(TextFormat::Align::Center), indent(TextFormat::Align::Left) + 50);
    EXPECT_EQ(indent(TextFormat::Align::Right), indent(TextFormat::Align::Left) + 100);
}

TEST(TextRasterizer, RefusesWhatNoTextureCanHold) {
    TextRasterizer text;
    EXPECT_FALSE(text.rasterize("", {.size = 20}));
    EXPECT_FALSE(text.rasterize("a", {.size = 0}));
    EXPECT_FALSE(text.rasterize(std::string(1000, '\n'), {.size = 20}));
}

} // namespace
} // namespace qf
