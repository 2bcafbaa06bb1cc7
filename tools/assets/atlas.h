#pragma once

#include <span>

#include "assets/raster.h"

namespace nolie {

/// The pictures of one SVG file, packed into pages.
struct Atlas {
    std::vector<Image> pages;
    std::vector<Picture> pictures;  ///< in the order of the jobs; `page` counts within this atlas
};

/// Throws BuildError.
Atlas buildAtlas(std::span<const PictureJob> jobs);

}  // namespace nolie
