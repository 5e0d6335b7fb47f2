#pragma once

#include "platform/engine/Texels.h"

#include <functional>

namespace qf {

/// An image in the GL context, filtered linearly. It keeps no pixels, only the means to get them
/// again, which is how it survives the loss of the context. A grey picture is held as grey and alpha (`Texels`).
/// GL thread only.
class GlTexture {
public:
    using Source = std::function<std::optional<Texels>()>;

    GlTexture(const Texels& texels, Source source);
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
    void upload(const Texels& texels);
    void applyWrap() const;

    Source m_source;
    PixelSize m_size;
    size_t m_bytesPerPixel = sizeof(Rgba);
    unsigned m_name = 0;
    bool m_repeat = false;
};

} // namespace qf
