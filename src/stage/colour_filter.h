#pragma once

#include "platform/colour.h"

namespace nolie {

/// Brightness, contrast and saturation run from -100 to 100, the hue in degrees; 0 changes nothing.
struct ColourAdjustment {
    float brightness = 0;
    float contrast = 0;
    float saturation = 0;
    float hue = 0;
};

/// For `Node::setFilter`.
ColourMatrix colourFilter(const ColourAdjustment& adjustment);

}  // namespace nolie
