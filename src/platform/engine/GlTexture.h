#pragma once

#include "platform/engine/Image.h"

#include <functional>

namespace qf {

/// An image in the GL context, filtered linearly. It keeps no pixels, only the means to get them
/// again, which is how it survives the loss of the context. A picture in shades of grey, such as a page of glyphs,
/// is held as grey and alpha, in half the memory, and samples as the same colours. GL thread only.
class GlTexture {
public:
    using Source = std::function<std::optional<Image>()>;

    GlTexture(const Image& image, Source source);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    /// Uploads every texture into a new context.
    static void restoreAll();
    /// The context is gone, and the textures' names with it.
    static void forgetAll();

    unsigned name() const { return m_name; }
    PixelSize size() const { return m_size; }
    size_t dataSize() const { return m_bytesPerPixel * static_cast<size_t>(m_size.width) * m_size.height; }

    /// Tiles the texture instead of clamping it to its edge.
    void setRepeat(bool repeat);

private:
    void upload(const Image& image);
    void applyWrap() const;

    Source m_source;
    PixelSize m_size;
    size_t m_bytesPerPixel = sizeof(Rgba);
    unsigned m_name = 0;
    bool m_repeat = false;
};

} // namespace qf
