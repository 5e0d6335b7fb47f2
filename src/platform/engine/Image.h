#pragma once

#include "platform/engine/PixelSize.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace qf {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

/// Pixels in memory, top row first. Alpha is not premultiplied. A decoded file keeps the decoder's own pixels
/// where they are already in this layout, so that a large picture is never held twice on its way to a texture.
class Image {
public:
    /// The longest side that any device is asked to hold in a texture.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    explicit Image(PixelSize size, Rgba fill = {});
    /// Room for pixels that the caller writes over whole before reading any, such as a file read straight into it.
    static Image forOverwrite(PixelSize size);
    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    ~Image() = default;

    /// Decodes a PNG or JPEG file's bytes, whatever the file is called. Safe on any thread.
    static std::optional<Image> decode(std::span<const uint8_t> bytes);
    /// Whether the bytes begin a PNG or JPEG file whose header declares a picture that a texture can hold, as decode()
    /// checks before it decodes any pixel. Cheap: nothing is decompressed.
    static bool declaresPicture(std::span<const uint8_t> bytes);
    /// What the current GL context has drawn so far, as an opaque picture.
    static Image readFrame(PixelSize size);

    bool savePng(const std::string& path) const;

    PixelSize size() const { return m_size; }
    Rgba pixel(int x, int y) const { return m_pixels[indexOf(x, y)]; }
    Rgba& pixel(int x, int y) { return m_pixels[indexOf(x, y)]; }
    std::span<const Rgba> pixels() const { return {m_pixels, count()}; }

    bool operator==(const Image& other) const;

private:
    /// Gives back whatever holds the pixels.
    using Release = void (*)(void*);
    using Owner = std::unique_ptr<void, Release>;

    Image(PixelSize size, Rgba* pixels, Owner owner);

    size_t indexOf(int x, int y) const { return static_cast<size_t>(y) * m_size.width + x; }
    size_t count() const { return countOf(m_size); }
    static size_t countOf(PixelSize size) {
        return size.width > 0 && size.height > 0 ? static_cast<size_t>(size.width) * size.height : 0;
    }

    PixelSize m_size;
    Rgba* m_pixels = nullptr;
    Owner m_owner{nullptr, nullptr};
};

} // namespace qf
