#pragma once

#include "platform/engine/PixelSize.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qf {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

/// Pixels in memory, top row first. Alpha is not premultiplied.
class Image {
public:
    /// The longest side that any device is asked to hold in a texture.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    explicit Image(PixelSize size, Rgba fill = {});

    /// Decodes a PNG or JPEG file's bytes, whatever the file is called. Safe on any thread.
    static std::optional<Image> decode(std::span<const uint8_t> bytes);
    /// What the current GL context has drawn so far, as an opaque picture.
    static Image readFrame(PixelSize size);

    bool savePng(const std::string& path) const;

    PixelSize size() const { return m_size; }
    Rgba pixel(int x, int y) const { return m_pixels[indexOf(x, y)]; }
    Rgba& pixel(int x, int y) { return m_pixels[indexOf(x, y)]; }
    std::span<const Rgba> pixels() const { return m_pixels; }

    bool operator==(const Image&) const = default;

private:
    size_t indexOf(int x, int y) const { return static_cast<size_t>(y) * m_size.width + x; }

    PixelSize m_size;
    std::vector<Rgba> m_pixels;
};

} // namespace qf
