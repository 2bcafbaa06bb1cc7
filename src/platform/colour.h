#pragma once

#include <array>
#include <cstdint>

namespace nolie {

/// Red, green and blue, each from 0 to 1.
struct Colour {
    float r = 0, g = 0, b = 0;

    static constexpr Colour hex(std::uint32_t rgb) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255};
    }
    friend bool operator==(Colour, Colour) = default;
};

/// How a picture is coloured as it is drawn: `colour * keep + add`, at opacity `alpha`.
struct Shade {
    float keep = 1;
    Colour add;
    float alpha = 1;

    static Shade tint(Colour towards, float amount, float opacity = 1) {
        return {1 - amount, {towards.r * amount, towards.g * amount, towards.b * amount}, opacity};
    }

    /// This shade over a child's.
    Shade operator*(const Shade& inner) const {
        return {keep * inner.keep,
                {inner.add.r * keep + add.r, inner.add.g * keep + add.g, inner.add.b * keep + add.b},
                alpha * inner.alpha};
    }
};

/// Three rows (red, green, blue) of three weights and an offset.
using ColourMatrix = std::array<std::array<float, 4>, 3>;

/// A halo outside a shape. `blur` is its reach in points; `strength` multiplies its opacity.
struct Glow {
    Colour colour;
    float blur = 0;
    float strength = 0;
};

}  // namespace nolie
