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
    /// Room for texels of that size and kind, filled a band of rows at a time by `fillRows`: a large picture is
    /// uploaded over several frames, and nothing draws it before it is full.
    GlTexture(PixelSize size, bool isGrey, Source source);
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

    /// Uploads the next `rows` rows of `texels`, which are of the texture's size and kind, or as many as are left.
    void fillRows(const Texels& texels, int rows);
    bool isFull() const { return m_rowsFilled >= m_size.height; }
    int rowsFilled() const { return m_rowsFilled; }
    size_t rowBytes() const { return m_bytesPerPixel * static_cast<size_t>(m_size.width); }

private:
    void upload(const Texels& texels);
    /// Makes the GL texture, with `pixels` or, for null, with room that is filled later.
    void create(const void* pixels);
    void applyWrap() const;

    Source m_source;
    PixelSize m_size;
    size_t m_bytesPerPixel = sizeof(Rgba);
    unsigned m_name = 0;
    bool m_isGrey = false;
    int m_rowsFilled = 0;
    bool m_repeat = false;
};

} // namespace qf
