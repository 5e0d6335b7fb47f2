#pragma once

#include "platform/engine/Image.h"

#include <optional>
#include <span>

namespace qf {

/// How well a text stands out from what is around it, measured in two pictures of the screen: one as it is shown, and
/// one drawn alike but without the text's letters. The pixels that differ are the letters, with their outline; the
/// second picture holds what really lies behind them, a picture or a frame as much as a plain fill.
namespace text_contrast {

/// The contrast ratio below which a text is hard to read: WCAG 2's level for large text, as the game's are.
inline constexpr double kLeastRatio = 3;

/// A rectangle of device pixels, its right and bottom edges outside it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// WCAG 2's relative luminance of an sRGB colour, from 0 for black to 1 for white.
double luminance(Rgba colour);
/// WCAG 2's contrast ratio of two luminances, from 1 to 21.
double ratio(double first, double second);

/// One run of a text in one colour.
struct Run {
    /// Where its letters may draw, each letter's cell widened by the room that an outline takes.
    std::span<const PixelBox> cells;
    /// The colour that its style gives its letters.
    Rgba colour;
};

/// The ratio by which the run's letters stand out from what lies behind them, or from their own outline where they do
/// not melt into what is behind; none where too few of its pixels show to judge, as for a text hidden under a box.
std::optional<double> measure(const Image& shown, const Image& bare, const Run& run);

} // namespace text_contrast

} // namespace qf
