/*
 * A width and a height in pixels, zero until set.
 */
#pragma once

namespace qf {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

} // namespace qf
