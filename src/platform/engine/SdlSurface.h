#pragma once

#include "platform/engine/Image.h"

#include <SDL_surface.h>

#include <memory>

namespace qf {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

/// A surface over an image's own pixels, through which SDL reads or draws on them.
inline SdlSurface surfaceOver(const Image& image) {
    constexpr int kBytesPerPixel = sizeof(Rgba);
    const auto [width, height] = image.size();
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.pixels().data()), width, height,
                                                         8 * kBytesPerPixel, width * kBytesPerPixel,
                                                         SDL_PIXELFORMAT_RGBA32));
}

/// Replaces the pixels of the image under the surface, alpha included.
inline bool copyInto(Image& image, SDL_Surface& surface, int x, int y) {
    SDL_Rect place{x, y, 0, 0};
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    return SDL_BlitSurface(&surface, nullptr, surfaceOver(image).get(), &place) == 0;
}

} // namespace qf
