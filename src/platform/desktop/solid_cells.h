#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace nolie {

/// Which squares of a picture are wholly opaque. Where a large picture is opaque it can be drawn without
/// blending, and then a software renderer forgets whatever it was to draw beneath it.
class SolidCells {
public:
    static constexpr int kCell = 16;

    explicit SolidCells(const Image& image);

    /// The largest rectangle within `source` (in the picture's pixels) that is opaque, and stays so for
    /// `margin` pixels beyond its edges; empty if there is none worth drawing apart.
    Rect within(const Rect& source, int margin) const;

private:
    bool solid(int column, int row) const {
        return solid_[static_cast<std::size_t>(row * columns_ + column)] != 0;
    }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> solid_;
};

}  // namespace nolie
