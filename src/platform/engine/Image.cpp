#include "platform/engine/Image.h"

#include "platform/engine/SdlSurface.h"
#include "platform/gl/Gl.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>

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

} // namespace

Image::Image(PixelSize size, Rgba fill) : m_size(size), m_pixels(indexOf(0, size.height), fill) {}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    const SdlSurface surface = decodeSurface(bytes);
    if (!surface || surface->w > kMaxSide || surface->h > kMaxSide)
        return std::nullopt;
    Image image({surface->w, surface->h});
    if (!copyInto(image, *surface, 0, 0))
        return std::nullopt;
    return image;
}

Image Image::readFrame(PixelSize size) {
    Image image(size);
    Rgba* const pixels = image.m_pixels.data();
    gl.ReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);

    // GL gives the bottom row first, and blending leaves an alpha that no screen shows.
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.pixel(0, top), &image.pixel(0, top + 1), &image.pixel(0, bottom));
    for (Rgba& pixel : image.m_pixels)
        pixel.a = UINT8_MAX;
    return image;
}

bool Image::savePng(const std::string& path) const {
    const SdlSurface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace qf
