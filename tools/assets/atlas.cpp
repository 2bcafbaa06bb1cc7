/*
 * Draws picture jobs on several threads, packs the results into pages and describes where each one
 * landed. buildAtlas rasterises first, since the packing needs the sizes of the finished images;
 * it then places them tallest first on Skylines, makes the pages once all places are known, and
 * copies the pixels in. The packed sizes include kMargin on all sides, so copyInto and pictureOf
 * add it to a Spot to reach the first pixel. The pictures come back in the order of the jobs.
 */
#include "assets/atlas.h"

#include <atomic>
#include <cstring>
#include <future>
#include <numeric>
#include <thread>

#include "assets/build_error.h"

namespace nolie {
namespace {

/// Room around each picture, so that sampling near its edge never meets a neighbour.
constexpr int kMargin = 3;
constexpr int kPageHeight = 2048;
/// A large picture is drawn, and pressed, only in the cells where it has pixels.
constexpr int kCell = 48;
constexpr int kLargePicture = 300 * 300;

struct Spot {
    int page = kNone;
    int x = 0;
    int y = 0;
};

/// Packs rectangles as low as they will go, by keeping the height of every column.
class Skyline {
public:
    explicit Skyline(int width) : heights_(width) {}

    // The page is set to 0 for the caller to replace. With heights 5 5 0 0, a rectangle 2 wide and
    // 3 high goes to x 2, y 0 and leaves 5 5 3 3. Nothing comes back when it fits nowhere.
    std::optional<Spot> add(int width, int height) {
        std::optional<Spot> best;
        for (int x = 0; x + width <= std::ssize(heights_); ++x) {
            // The start one column to the left stands on the same height and is never worse, so
            // this one can be skipped.
            if (x > 0 && heights_[x] == heights_[x - 1]) continue;
            const int y = *std::max_element(heights_.begin() + x, heights_.begin() + x + width);
            // Where the columns are still empty y is 0 and any height is taken, so a picture
            // taller than kPageHeight still finds room on a fresh page.
            if ((y == 0 || y + height <= kPageHeight) && (!best || y < best->y)) best = Spot{0, x, y};
        }
        if (best) std::fill_n(heights_.begin() + best->x, width, best->y + height);
        return best;
    }

    Image blankPage() const {
        // Used columns run without a gap from the left, so their count is the width and the unused
        // rest is cut off.
        const int width = static_cast<int>(std::ssize(heights_) - std::ranges::count(heights_, 0));
        const int height = std::ranges::max(heights_);
        return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    }

private:
    std::vector<int> heights_;
};

std::vector<Raster> rasteriseAll(std::span<const PictureJob> jobs) {
    std::vector<Raster> rasters(jobs.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // A worker takes the next free index and writes to that one element, so no lock is
            // needed and the results keep the order of the jobs.
            for (auto index = next++; index < jobs.size(); index = next++)
                rasters[index] = rasterise(jobs[index]);
        });
    }
    for (auto& worker : workers) worker.get();
    return rasters;
}

/// The edge of an opaque picture is repeated into its margin, so that it stays opaque to its last pixel.
void copyInto(Image& page, const Raster& raster, Spot spot) {
    const Image& image = raster.image;
    const int spill = raster.grain.opaque ? kMargin : 0;
    for (int y = -spill; y < image.height + spill; ++y) {
        for (int x = -spill; x < image.width + spill; ++x) {
            const int from =
                std::clamp(y, 0, image.height - 1) * image.width + std::clamp(x, 0, image.width - 1);
            // A Spot marks the corner of the margin: at x 10 the picture's column 0 lands in 13,
            // and the spill of an opaque one begins in 10.
            const int to = (spot.y + kMargin + y) * page.width + spot.x + kMargin + x;
            std::memcpy(&page.pixels[to * 4], &image.pixels[from * 4], 4);
        }
    }
}

Rect rectOf(int x, int y, int width, int height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height)};
}

bool hasPixels(const Raster& raster, const Rect& area) {
    const Rect within = area.intersected(rectOf(0, 0, raster.image.width, raster.image.height));
    for (int y = static_cast<int>(within.y); y < static_cast<int>(within.bottom()); ++y) {
        for (int x = static_cast<int>(within.x); x < static_cast<int>(within.right()); ++x) {
            if (raster.alphaAt(x, y) > 1) return true;
        }
    }
    return false;
}

/// Rectangles, in the picture's pixels, that cover all that it draws.
std::vector<Rect> coverOf(const Raster& raster) {
    // A transparent border of one pixel lets a turned edge fade out smoothly.
    const Rect whole =
        rectOf(0, 0, raster.image.width, raster.image.height).grown(raster.grain.opaque ? 0 : 1);
    if (raster.grain.opaque || raster.image.width * raster.image.height < kLargePicture) return {whole};

    std::vector<Rect> cover;
    const auto add = [&cover](const Rect& run) {
        const auto above = std::ranges::find_if(cover, [&](const Rect& other) {
            return other.x == run.x && other.width == run.width && other.bottom() == run.y;
        });
        if (above != cover.end()) {
            above->height += run.height;
        } else if (!run.empty()) {
            cover.push_back(run);
        }
    };
    // The grid starts at -1 to take in the border: cells run from -1 to 47, 47 to 95 and so on,
    // clipped to the whole.
    for (int y = -1; y <= raster.image.height; y += kCell) {
        Rect run;
        for (int x = -1; x <= raster.image.width; x += kCell) {
            const Rect cell = rectOf(x, y, kCell, kCell).intersected(whole);
            // Looking one pixel beyond the cell also keeps an empty cell that pixels next door
            // touch, so that their edge has room to fade.
            if (hasPixels(raster, cell.grown(1))) {
                run = run.united(cell);
            } else {
                add(std::exchange(run, {}));
            }
        }
        add(run);
    }
    return cover;
}

Picture pictureOf(const Raster& raster, Spot spot, float density) {
    const Point corner{static_cast<float>(raster.left), static_cast<float>(raster.top)};
    // The density is in pixels per point: at 2, a picture whose left is -10 starts at -5 points,
    // and 20 pixels make 10 points.
    const Matrix toPoints = Matrix::placement(corner * (1 / density), 0, 1 / density, 1 / density);
    const Matrix toPage =
        Matrix::translation({static_cast<float>(spot.x + kMargin), static_cast<float>(spot.y + kMargin)});

    Picture picture{
        spot.page, raster.grain, toPoints * rectOf(0, 0, raster.image.width, raster.image.height), {}};
    for (const Rect& area : coverOf(raster)) picture.patches.push_back({toPage * area, toPoints * area});
    return picture;
}

int pageWidthFor(const std::vector<Raster>& rasters) {
    double area = 0;
    int widest = 0;
    for (const Raster& raster : rasters) {
        area += (raster.image.width + 2.0 * kMargin) * (raster.image.height + 2.0 * kMargin);
        widest = std::max(widest, raster.image.width + 2 * kMargin);
    }
    // Four pictures of 94 by 94 take 100 by 100 each with their margins: the root of 40,000 gives
    // a width of 200.
    return std::max(widest, std::min(static_cast<int>(std::sqrt(area)), kPageHeight));
}

}  // namespace

Atlas buildAtlas(std::span<const PictureJob> jobs) {
    const std::vector<Raster> rasters = rasteriseAll(jobs);
    std::vector<std::size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{},
                             [&](std::size_t index) { return rasters[index].image.height; });

    const int pageWidth = pageWidthFor(rasters);
    std::vector<Skyline> skylines;
    std::vector<Spot> spots(jobs.size());
    for (const std::size_t index : order) {
        const Image& image = rasters[index].image;
        const int width = image.width + 2 * kMargin, height = image.height + 2 * kMargin;
        // This must come before the search for a page: whatever passes fits on an empty one, so
        // the loop below ends.
        if (std::max(width, height) > kLargestPage)
            throw BuildError(jobs[index].where, "a picture is too large; crop it");
        // Earlier pages are tried first, so small pictures fill the room left there. A picture of
        // no width keeps kNone and is passed over below.
        for (int page = 0; image.width > 0 && spots[index].page == kNone; ++page) {
            if (page == std::ssize(skylines)) skylines.emplace_back(std::min(pageWidth, kLargestPage));
            if (const auto spot = skylines[page].add(width, height)) spots[index] = {page, spot->x, spot->y};
        }
    }

    Atlas atlas{{}, std::vector<Picture>(jobs.size())};
    for (const Skyline& skyline : skylines) atlas.pages.push_back(skyline.blankPage());
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        if (spots[index].page == kNone) continue;
        copyInto(atlas.pages[spots[index].page], rasters[index], spots[index]);
        atlas.pictures[index] = pictureOf(rasters[index], spots[index], jobs[index].density);
    }
    return atlas;
}

}  // namespace nolie
