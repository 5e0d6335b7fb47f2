#include "platform/engine/Texels.h"

#include <algorithm>

namespace qf {
namespace {

bool isAllGrey(std::span<const Rgba> pixels) {
    return std::ranges::all_of(pixels, [](Rgba pixel) { return pixel.r == pixel.g && pixel.g == pixel.b; });
}

std::vector<GreyAlpha> toGreyAlpha(std::span<const Rgba> pixels) {
    std::vector<GreyAlpha> texels(pixels.size());
    std::ranges::transform(pixels, texels.begin(), [](Rgba pixel) { return GreyAlpha{pixel.r, pixel.a}; });
    return texels;
}

} // namespace

Texels::Texels(Image image) : m_size(image.size()), m_isGrey(isAllGrey(image.pixels())) {
    if (m_isGrey)
        m_grey = toGreyAlpha(image.pixels()); // the colours are let go here, on the thread that made them
    else
        m_colours = std::move(image);
}

const void* Texels::data() const {
    return m_isGrey ? static_cast<const void*>(m_grey.data()) : static_cast<const void*>(m_colours.pixels().data());
}

} // namespace qf
