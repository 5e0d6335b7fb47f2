#pragma once

#include "base/MappedFile.h"
#include "platform/engine/Image.h"

#include <memory>
#include <utility>

namespace qf {

/// A texel of a grey picture: its shade and its alpha. Left unset where it is only declared, so that room for a
/// picture read from a file is not written twice.
struct GreyAlpha {
    uint8_t grey;
    uint8_t alpha;
};

/// An image's pixels as a texture takes them. A picture in shades of grey, such as a page of glyphs, is held as grey
/// and alpha, in half the memory, and samples as the same colours. Made on any thread, so that the decoding thread
/// does the test and the conversion and the GL thread only uploads.
class Texels {
public:
    explicit Texels(Image image);
    /// Room for texels of that size and kind, to be written whole through `data()` before any is read.
    Texels(PixelSize size, bool isGrey);
    /// Texels of that size and kind that stand in a mapped file from `offset` on, which must hold them all.
    Texels(PixelSize size, bool isGrey, MappedFile file, size_t offset);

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
    std::unique_ptr<GreyAlpha[]> m_grey;
    /// Where the texels stand when they are read from a file as they are; the other two are then empty.
    std::optional<MappedFile> m_file;
    size_t m_fileOffset = 0;
};

} // namespace qf
