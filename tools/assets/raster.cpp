/*
 * Turns the SVG markup of one job into trimmed pixels and notes what kind of surface they make.
 * The markup is parsed twice: once to measure its ink in points, then again with a view box fitted
 * to whole pixels, which is what gets drawn. Blank borders are cut off next. The grain is judged
 * last, on the trimmed image. Failures leave as BuildError with the job's place.
 */
#include "assets/raster.h"

#include <librsvg/rsvg.h>

#include <cstring>

#include "assets/build_error.h"

namespace nolie {
namespace {

/// Shapes that meet in a background leave faint seams, which should not cost it its opacity.
constexpr int kAlmostOpaque = 180;
/// The eye does not see a step of so many levels of 255 between two pixels.
constexpr int kUnseenStep = 3;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

// Takes over the error, which unwinding then frees. A null error is allowed and gives the general
// message.
[[noreturn]] void fail(const PictureJob& job, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw BuildError(job.where, "broken SVG: {}", error ? error->message : "it cannot be drawn");
}

auto open(const PictureJob& job, const std::string& attributes) {
    const std::string text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + ">" + job.svg + "</svg>";
    GError* error = nullptr;
    Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle) fail(job, error);
    return handle;
}

/// In points. It may be larger than what is drawn, since clips are not taken into account.
Rect measure(const PictureJob& job) {
    // With a viewport and a root of 1 by 1, one unit of the markup is one unit of the result. The
    // visible overflow keeps that tiny root from cutting anything off.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(open(job, R"(width="1" height="1" overflow="visible")").get(),
                                            nullptr, &viewport, &ink, &logical, &error)) {
        fail(job, error);
    }
    const Rect area{static_cast<float>(ink.x), static_cast<float>(ink.y), static_cast<float>(ink.width),
                    static_cast<float>(ink.height)};
    if (area.empty()) return {};
    return job.crop.empty() ? area.grown(2) : area.grown(2).intersected(job.crop);
}

Raster render(const PictureJob& job, const Rect& area) {
    Raster raster;
    // Rounded outwards to whole pixels: at density 2, an area from 1.3 to 5.2 points becomes
    // pixels 2 to 11, so left is 2 and width is 9.
    raster.left = static_cast<int>(std::floor(area.x * job.density));
    raster.top = static_cast<int>(std::floor(area.y * job.density));
    const int width = static_cast<int>(std::ceil(area.right() * job.density)) - raster.left;
    const int height = static_cast<int>(std::ceil(area.bottom() * job.density)) - raster.top;
    if (std::max(width, height) > 2 * kLargestPage)
        throw BuildError(job.where, "a picture is too large; crop it");
    raster.image = {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};

    const auto points = [&](int pixels) { return pixels / static_cast<double>(job.density); };
    // The view box comes from the rounded pixels, not from the area, so that one pixel spans
    // exactly 1/density points: pixels 2 to 11 at density 2 show points 1 to 5.5.
    const auto handle =
        open(job, fmt::format(R"(viewBox="{} {} {} {}" preserveAspectRatio="none")", points(raster.left),
                              points(raster.top), points(width), points(height)));
    // The surface draws straight into the vector, which must not be resized while the surface
    // lives. Its zeroes are the transparent background.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        raster.image.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) fail(job, error);
    cairo_surface_flush(surface.get());

    auto& pixels = raster.image.pixels;
    for (std::size_t at = 0; at < pixels.size(); at += 4)
        std::swap(pixels[at], pixels[at + 2]);  // cairo is blue first
    return raster;
}

// Right and bottom are exclusive: ink in columns 3 to 6 gives left 3, right 7 and width 4. A blank
// image keeps right at 0 and returns an empty raster.
Raster trimmed(const Raster& whole) {
    int left = whole.image.width, right = 0, top = whole.image.height, bottom = 0;
    for (int y = 0; y < whole.image.height; ++y) {
        for (int x = 0; x < whole.image.width; ++x) {
            if (whole.alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right <= left) return {};

    Raster raster{{right - left, bottom - top, {}}, whole.left + left, whole.top + top, {}};
    for (int y = top; y < bottom; ++y) {
        const auto row = whole.image.pixels.begin() + (y * whole.image.width + left) * 4;
        raster.image.pixels.insert(raster.image.pixels.end(), row, row + (right - left) * 4);
    }
    return raster;
}

// Looks at every alpha before it changes one, so a refused image stays as it was: 179 anywhere
// refuses, 180 passes.
bool makeOpaque(Image& image) {
    for (std::size_t at = 3; at < image.pixels.size(); at += 4) {
        if (image.pixels[at] < kAlmostOpaque) return false;
    }
    for (std::size_t at = 3; at < image.pixels.size(); at += 4) image.pixels[at] = 255;
    return true;
}

/// Whether it has no edge to keep smooth, as a halo has none.
bool fadesOut(const Raster& raster) {
    const int right = raster.image.width - 1, bottom = raster.image.height - 1;
    int strongest = 0;
    for (int x = 0; x <= right; ++x)
        strongest = std::max<int>({strongest, raster.alphaAt(x, 0), raster.alphaAt(x, bottom)});
    for (int y = 0; y <= bottom; ++y)
        strongest = std::max<int>({strongest, raster.alphaAt(0, y), raster.alphaAt(right, y)});
    return strongest <= kUnseenStep;
}

// Compares each byte, alpha included, with the same channel of the pixels to the left and above:
// 100 beside 103 passes, 104 does not.
bool isGradual(const Image& image) {
    const auto& pixels = image.pixels;
    const std::size_t row = std::size_t{4} * image.width;
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const auto differs = [&](std::size_t other) {
            return std::abs(pixels[at] - pixels[other]) > kUnseenStep;
        };
        if ((at % row >= 4 && differs(at - 4)) || (at >= row && differs(at - row))) return false;
    }
    return true;
}

/// The one colour of an image whose every pixel is that colour, opaque, as 0xFFRRGGBB; else 0.
std::uint32_t flatColourOf(const Image& image) {
    // The first pixel is the pattern that all later bytes must repeat. Bytes 255, 128, 0, 255 give
    // 0xFFFF8000.
    const auto& pixels = image.pixels;
    if (pixels.size() < 4 || pixels[3] != 255) return 0;
    for (std::size_t at = 4; at < pixels.size(); ++at) {
        if (pixels[at] != pixels[at % 4]) return 0;
    }
    return 0xFF000000U | std::uint32_t{pixels[0]} << 16 | std::uint32_t{pixels[1]} << 8 | pixels[2];
}

}  // namespace

Raster rasterise(const PictureJob& job) {
    const Rect area = measure(job);
    if (area.empty()) return {};
    Raster raster = trimmed(render(job, area));

    // Only cropped backdrops go without soft edges.
    const bool cropped = !job.crop.empty() && !raster.image.pixels.empty();
    // Comes before the next two tests, which see the raised alpha: a backdrop whose seams had
    // alpha 200 can still count as flat or gradual.
    raster.grain.opaque = cropped && makeOpaque(raster.image);
    raster.grain.gradual = (cropped || fadesOut(raster)) && isGradual(raster.image);
    raster.grain.flat = flatColourOf(raster.image);
    return raster;
}

}  // namespace nolie
