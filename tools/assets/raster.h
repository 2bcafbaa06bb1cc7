#pragma once

#include "assets/draft.h"

namespace nolie {

/// The largest texture that every phone and desktop of ours can hold.
inline constexpr int kLargestPage = 4096;

/// A picture's pixels, trimmed to what it draws.
struct Raster {
    Image image;   ///< empty if it draws nothing
    int left = 0;  ///< where the image begins, in pixels from the origin
    int top = 0;
    Grain grain;

    std::uint8_t alphaAt(int x, int y) const { return image.pixels[(y * image.width + x) * 4 + 3]; }
};

/// Throws BuildError. May run on several threads at once.
Raster rasterise(const PictureJob& job);

}  // namespace nolie
