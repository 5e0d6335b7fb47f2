#include "platform/engine/Image.h"

#include "platform/engine/SdlSurface.h"
#include "platform/gl/Gl.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

namespace qf {
namespace {

SdlSurface decodeSurface(std::span<const uint8_t> bytes) {
    // Left to itself, SDL_image would set its decoders up unguarded on whichever thread came first.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    if (bytes.empty() || bytes.size() > INT_MAX)
        return nullptr;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (IMG_isPNG(file.get()))
        return SdlSurface(IMG_LoadPNG_RW(file.get()));
    if (IMG_isJPG(file.get()))
        return SdlSurface(IMG_LoadJPG_RW(file.get()));
    return nullptr;
}

using PixelOwner = std::unique_ptr<void, void (*)(void*)>;

/// Room for that many pixels, not yet written.
PixelOwner allocatePixels(size_t count) {
    return {count == 0 ? nullptr : ::operator new(count * sizeof(Rgba)),
            [](void* pixels) { ::operator delete(pixels); }};
}

PixelOwner adopt(SdlSurface surface) {
    return {surface.release(), [](void* owned) { SDL_FreeSurface(static_cast<SDL_Surface*>(owned)); }};
}

/// Whether the surface's memory is already laid out as an image's.
bool isImageLayout(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGBA32 &&
           static_cast<size_t>(surface.pitch) == surface.w * sizeof(Rgba) && !SDL_MUSTLOCK(&surface);
}

} // namespace

Image::Image(PixelSize size, Rgba* pixels, Owner owner) : m_size(size), m_pixels(pixels), m_owner(std::move(owner)) {}

Image::Image(PixelSize size, Rgba fill) : Image(size, nullptr, allocatePixels(countOf(size))) {
    m_pixels = static_cast<Rgba*>(m_owner.get());
    std::uninitialized_fill_n(m_pixels, count(), fill);
}

Image::Image(const Image& other) : Image(other.m_size, nullptr, allocatePixels(other.count())) {
    m_pixels = static_cast<Rgba*>(m_owner.get());
    std::ranges::uninitialized_copy(other.pixels(), std::span(m_pixels, count()));
}

Image& Image::operator=(const Image& other) {
    return *this = Image(other);
}

Image::Image(Image&& other) noexcept
    : m_size(std::exchange(other.m_size, {})),
      m_pixels(std::exchange(other.m_pixels, nullptr)),
      m_owner(std::move(other.m_owner)) {}

Image& Image::operator=(Image&& other) noexcept {
    m_size = std::exchange(other.m_size, {});
    m_pixels = std::exchange(other.m_pixels, nullptr);
    m_owner = std::move(other.m_owner);
    return *this;
}

bool Image::operator==(const Image& other) const {
    return m_size == other.m_size && std::ranges::equal(pixels(), other.pixels());
}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    SdlSurface surface = decodeSurface(bytes);
    if (!surface || surface->w > kMaxSide || surface->h > kMaxSide)
        return std::nullopt;
    // PNG files with alpha come out in the image's layout and are kept as they are; the rest is converted once.
    if (!isImageLayout(*surface))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || !isImageLayout(*surface))
        return std::nullopt;
    const PixelSize size{surface->w, surface->h};
    auto* const pixels = static_cast<Rgba*>(surface->pixels);
    return Image(size, pixels, adopt(std::move(surface)));
}

Image Image::readFrame(PixelSize size) {
    Image image(size);
    gl.ReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.m_pixels);

    // GL gives the bottom row first, and blending leaves an alpha that no screen shows.
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.pixel(0, top), &image.pixel(0, top + 1), &image.pixel(0, bottom));
    for (Rgba& pixel : std::span(image.m_pixels, image.count()))
        pixel.a = UINT8_MAX;
    return image;
}

bool Image::savePng(const std::string& path) const {
    const SdlSurface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace qf
