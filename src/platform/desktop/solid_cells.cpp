/*
 * Divides a picture into square cells, marks those whose pixels are all fully opaque, and finds
 * the largest rectangle of them inside a given source. An empty grid stands for a picture that was
 * not looked into, and yields an empty rectangle.
 */
#include "platform/desktop/solid_cells.h"

#include <cmath>

namespace nolie {
namespace {

/// Smaller pictures are not worth looking into.
constexpr int kSmallest = 256;

}  // namespace

SolidCells::SolidCells(const Image& image) {
    if (image.width < kSmallest || image.height < kSmallest ||
        image.pixels.size() < static_cast<std::size_t>(4 * image.width * image.height))
        return;
    // Whole cells only: a strip at the right or bottom narrower than a cell is left out and so
    // never reported solid.
    columns_ = image.width / kCell;
    rows_ = image.height / kCell;
    solid_.assign(static_cast<std::size_t>(columns_ * rows_), 1);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            auto& cell = solid_[static_cast<std::size_t>(row * columns_ + column)];
            // Testing `cell` here ends the rows too, once the inner loop has met a pixel that is
            // not opaque.
            for (int y = row * kCell; cell && y < (row + 1) * kCell; ++y) {
                const std::uint8_t* pixel =
                    &image.pixels[4 * (static_cast<std::size_t>(y) * image.width + column * kCell)];
                for (int x = 0; x < kCell; ++x, pixel += 4) {
                    if (pixel[3] != 255) {
                        cell = 0;
                        break;
                    }
                }
            }
        }
    }
}

// The largest rectangle of solid cells, row by row over the heights of the columns of them that end there.
Rect SolidCells::within(const Rect& source, int margin) const {
    if (solid_.empty() || source.width < kSmallest / 2 || source.height < kSmallest / 2) return {};
    // Rounded inward, so cells partly outside the source are left out. Were `kCell` 16, a span
    // from 20 to 100 would take cells 2 to 5.
    const int left = static_cast<int>(std::ceil(source.x / kCell)),
              top = static_cast<int>(std::ceil(source.y / kCell));
    const int right = std::min(columns_, static_cast<int>(std::floor(source.right() / kCell)));
    const int bottom = std::min(rows_, static_cast<int>(std::floor(source.bottom() / kCell)));
    if (right <= left || bottom <= top) return {};

    std::vector<int> heights(static_cast<std::size_t>(right - left), 0);
    int bestArea = 0;
    Rect best;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            int& height = heights[static_cast<std::size_t>(column - left)];
            // Counts the solid cells in an unbroken run upward from this row; one that is not
            // solid starts the count again.
            height = solid(column, row) ? height + 1 : 0;
        }
        for (int first = 0; first < right - left; ++first) {
            int lowest = heights[static_cast<std::size_t>(first)];
            // Widens from `first` while the lowest height sets how tall the rectangle can be.
            // Heights 2, 3, 1 give areas 2, 4, 3, so the first two columns win. At height 0 no
            // wider one can follow.
            for (int last = first; last < right - left && lowest > 0; ++last) {
                lowest = std::min(lowest, heights[static_cast<std::size_t>(last)]);
                if (lowest * (last - first + 1) <= bestArea) continue;
                bestArea = lowest * (last - first + 1);
                // The rectangle ends with this row, so its top is `lowest` rows up from the row's
                // lower edge.
                best = {static_cast<float>((left + first) * kCell),
                        static_cast<float>((row + 1 - lowest) * kCell),
                        static_cast<float>((last - first + 1) * kCell), static_cast<float>(lowest * kCell)};
            }
        }
    }
    // The margin comes off before the size is judged: for a 400 by 400 source, 200 by 200 must
    // remain.
    const Rect inset = best.grown(static_cast<float>(-margin));
    // Not worth splitting the picture for less than a quarter of it.
    if (inset.empty() || inset.width * inset.height < source.width * source.height / 4) return {};
    return inset;
}

}  // namespace nolie
