#pragma once

#include "platform/engine/Image.h"

#include <utility>
#include <vector>

namespace qf {

/// A texel of a grey picture: its shade and its alpha.
struct GreyAlpha {
    uint8_t grey = 0;
    uint8_t alpha = 0;
};

/// An image's pixels as a texture takes them. A picture in shades of grey, such as a page of glyphs, is held as grey
/// and alpha, in half the memory, and samples as the same colours. Made on any thread, so that the decoding thread
/// does the test and the conversion and the GL thread only uploads.
class Texels {
public:
    explicit Texels(Image image);
    /// Room for texels of that size and kind, to be written through `data()`.
    Texels(PixelSize size, bool isGrey);

    PixelSize size() const { return m_size; }
    bool isGrey() const { return m_isGrey; }
    size_t bytesPerTexel() const { return m_isGrey ? sizeof(GreyAlpha) : sizeof(Rgba); }
    size_t dataSize() const { return bytesPerTexel() * static_cast<size_t>(m_size.width) * m_size.height; }
    /// Top row first, with no padding between rows.
    const void* data() const;
    void* data() { return const_cast<void*>(std::as_const(*this).data()); }

private:
    PixelSize m_size;
    bool m_isGrey = false;
    /// Empty when the picture is grey.
    Image m_colours;
    std::vector<GreyAlpha> m_grey;
};

} // namespace qf
