#include "platform/engine/Texels.h"

#include <algorithm>

namespace qf {
namespace {

/// Looked at in blocks with no early way out inside one, so that the compiler tests many pixels at once; a coloured
/// picture still ends the scan at its first block with a colour.
bool isAllGrey(std::span<const Rgba> pixels) {
    constexpr size_t kBlock = 256;
    for (size_t start = 0; start < pixels.size(); start += kBlock) {
        const size_t end = std::min(start + kBlock, pixels.size());
        uint8_t colour = 0;
        for (size_t at = start; at < end; ++at)
            colour |= static_cast<uint8_t>((pixels[at].r ^ pixels[at].g) | (pixels[at].g ^ pixels[at].b));
        if (colour != 0)
            return false;
    }
    return true;
}

std::unique_ptr<GreyAlpha[]> toGreyAlpha(std::span<const Rgba> pixels) {
    auto texels = std::make_unique_for_overwrite<GreyAlpha[]>(pixels.size());
    std::ranges::transform(pixels, texels.get(), [](Rgba pixel) { return GreyAlpha{pixel.r, pixel.a}; });
    return texels;
}

} // namespace

Texels::Texels(Image image) : m_size(image.size()), m_isGrey(isAllGrey(image.pixels())) {
    if (m_isGrey)
        m_grey = toGreyAlpha(image.pixels()); // the colours are let go here, on the thread that made them
    else
        m_colours = std::move(image);
}

Texels::Texels(PixelSize size, bool isGrey) : m_size(size), m_isGrey(isGrey) {
    if (m_isGrey)
        m_grey = std::make_unique_for_overwrite<GreyAlpha[]>(static_cast<size_t>(size.width) * size.height);
    else
        m_colours = Image::forOverwrite(size);
}

Texels::Texels(PixelSize size, bool isGrey, MappedFile file, size_t offset)
    : m_size(size), m_isGrey(isGrey), m_file(std::move(file)), m_fileOffset(offset) {}

const void* Texels::data() const {
    if (m_file)
        return m_file->bytes().subspan(m_fileOffset).data();
    return m_isGrey ? static_cast<const void*>(m_grey.get()) : static_cast<const void*>(m_colours.pixels().data());
}

} // namespace qf
