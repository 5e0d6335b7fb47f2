#include "tests/journeys/TextContrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace qf::text_contrast {
namespace {

/// A pixel whose channels move by more than this between the two pictures is one that the text draws: less is the
/// rounding of blended edges.
constexpr int kChangedLevel = 24;
/// With fewer drawn pixels than this, a text is too small or too hidden to judge.
constexpr size_t kFewestPixels = 24;
/// The share of the drawn pixels nearest the text's colour that are taken for its letters' cores; the rest are their
/// blended rims and their outline.
constexpr double kCoreShare = 0.3;
/// The share of the drawn pixels farthest from the text's colour that are taken for its outline, where it has one.
constexpr double kEdgeShare = 0.3;
/// A drawn pixel that lies farther than this from every blend of the text's colour and what is behind it is one of
/// an outline or a shadow; a nearer one is the soft rim of a letter.
constexpr double kBlendReach = 48;
/// The share of those farthest pixels that must be outline for the text to have one.
constexpr double kOutlinedShare = 0.5;
/// Outlined letters that stand out from what is behind them by less than this are hollow rings: gold figures outlined
/// in black on parchment measure 1.0, a cream caption outlined on a gold button 1.3.
constexpr double kHollowRatio = 1.2;
/// The share of the letters' pixels that may stand out less than the rest, such as where a spark or a picture's
/// stroke passes behind one letter: a text is judged by the remainder.
constexpr double kNoiseShare = 0.2;

/// WCAG 2's sRGB curve for one channel.
double linear(uint8_t channel) {
    constexpr double kMax = 255;
    constexpr double kToe = 0.04045;
    constexpr double kToeSlope = 12.92;
    constexpr double kOffset = 0.055;
    constexpr double kGamma = 2.4;
    const double value = channel / kMax;
    return value <= kToe ? value / kToeSlope : std::pow((value + kOffset) / (1 + kOffset), kGamma);
}

int distance(Rgba first, Rgba second) {
    const auto square = [](int a, int b) { return (a - b) * (a - b); };
    return square(first.r, second.r) + square(first.g, second.g) + square(first.b, second.b);
}

/// How far a colour lies from the nearest blend of two others, in the same units as `distance`'s root.
double distanceFromBlends(Rgba colour, Rgba first, Rgba second) {
    const std::array<double, 3> point{double(colour.r), double(colour.g), double(colour.b)};
    const std::array<double, 3> from{double(first.r), double(first.g), double(first.b)};
    const std::array<double, 3> to{double(second.r), double(second.g), double(second.b)};
    double along = 0;
    double length = 0;
    for (size_t axis = 0; axis < point.size(); ++axis) {
        along += (point[axis] - from[axis]) * (to[axis] - from[axis]);
        length += (to[axis] - from[axis]) * (to[axis] - from[axis]);
    }
    const double share = length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0;
    double away = 0;
    for (size_t axis = 0; axis < point.size(); ++axis) {
        const double nearest = from[axis] + share * (to[axis] - from[axis]);
        away += (point[axis] - nearest) * (point[axis] - nearest);
    }
    return std::sqrt(away);
}

bool differs(Rgba first, Rgba second) {
    return std::abs(first.r - second.r) > kChangedLevel || std::abs(first.g - second.g) > kChangedLevel ||
           std::abs(first.b - second.b) > kChangedLevel;
}

/// A pixel that the text draws: its colour as shown, and what lies behind it.
struct Drawn {
    Rgba shown;
    Rgba behind;
};

/// The pixels inside any of the cells, each once, that differ between the pictures.
std::vector<Drawn> drawnPixels(const Image& shown, const Image& bare, std::span<const PixelBox> cells) {
    PixelBox all{shown.size().width, shown.size().height, 0, 0};
    for (const PixelBox& cell : cells) {
        all = {std::max(0, std::min(all.left, cell.left)), std::max(0, std::min(all.top, cell.top)),
               std::min(shown.size().width, std::max(all.right, cell.right)),
               std::min(shown.size().height, std::max(all.bottom, cell.bottom))};
    }
    if (all.right <= all.left || all.bottom <= all.top)
        return {};
    const int width = all.right - all.left;
    std::vector<bool> seen(static_cast<size_t>(width) * (all.bottom - all.top));
    std::vector<Drawn> drawn;
    for (const PixelBox& cell : cells) {
        for (int y = std::max(cell.top, all.top); y < std::min(cell.bottom, all.bottom); ++y) {
            for (int x = std::max(cell.left, all.left); x < std::min(cell.right, all.right); ++x) {
                const size_t index = static_cast<size_t>(y - all.top) * width + (x - all.left);
                if (seen[index])
                    continue;
                seen[index] = true;
                if (differs(shown.pixel(x, y), bare.pixel(x, y)))
                    drawn.push_back({shown.pixel(x, y), bare.pixel(x, y)});
            }
        }
    }
    return drawn;
}

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

} // namespace

double luminance(Rgba colour) {
    constexpr double kRed = 0.2126;
    constexpr double kGreen = 0.7152;
    constexpr double kBlue = 0.0722;
    return kRed * linear(colour.r) + kGreen * linear(colour.g) + kBlue * linear(colour.b);
}

double ratio(double first, double second) {
    // WCAG 2's allowance for the flare of a screen.
    constexpr double kFlare = 0.05;
    return (std::max(first, second) + kFlare) / (std::min(first, second) + kFlare);
}

std::optional<double> measure(const Image& shown, const Image& bare, const Run& run) {
    std::vector<Drawn> drawn = drawnPixels(shown, bare, run.cells);
    if (drawn.size() < kFewestPixels)
        return std::nullopt;
    std::ranges::sort(drawn, {}, [&](const Drawn& pixel) { return distance(pixel.shown, run.colour); });
    // Letters of the very colour of what is behind them change no pixel but their outline's: they stand out by as
    // little as their colour does from it.
    if (std::sqrt(distance(drawn.front().shown, run.colour)) > kBlendReach) {
        std::vector<double> behind;
        for (const Drawn& pixel : drawn)
            behind.push_back(luminance(pixel.behind));
        return ratio(luminance(run.colour), median(behind));
    }
    const auto cores = std::span(drawn).first(std::max<size_t>(1, drawn.size() * kCoreShare));
    const auto rims = std::span(drawn).last(std::max<size_t>(1, drawn.size() * kEdgeShare));

    std::vector<double> coreLight;
    std::vector<double> againstBehind;
    for (const Drawn& pixel : cores) {
        coreLight.push_back(luminance(pixel.shown));
        againstBehind.push_back(ratio(coreLight.back(), luminance(pixel.behind)));
    }
    std::ranges::sort(againstBehind);
    const double behind = againstBehind[static_cast<size_t>(againstBehind.size() * kNoiseShare)];

    // An outline or a shadow is the letters' own edge: a text that stands out from it reads over anything. The soft
    // rims of plain letters, blends of their colour and what is behind them, are no edge of their own.
    std::vector<double> edgeLight;
    for (const Drawn& pixel : rims) {
        if (distanceFromBlends(pixel.shown, run.colour, pixel.behind) > kBlendReach)
            edgeLight.push_back(luminance(pixel.shown));
    }
    // An outline draws the letters' shapes, yet letters that melt into what is behind them read as hollow rings.
    const bool isOutlined = static_cast<double>(edgeLight.size()) >= kOutlinedShare * static_cast<double>(rims.size());
    if (!isOutlined || behind < kHollowRatio)
        return behind;
    return std::max(behind, ratio(median(coreLight), median(edgeLight)));
}

} // namespace qf::text_contrast
