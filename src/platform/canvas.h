#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/colour.h"
#include "platform/geometry.h"

namespace nolie {

/// The order of a pixel's four bytes.
enum class ChannelOrder {
    Rgba,
    Bgra,  ///< what software renderers draw into, so that they copy such pictures fastest
};

/// Pixels in rows from the top, four bytes each in the given order, the colours premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    ChannelOrder order = ChannelOrder::Rgba;
};

/// Swaps red and blue where the image is not already in that order.
inline void reorder(Image& image, ChannelOrder order) {
    if (image.order == order) return;
    for (std::size_t at = 0; at + 3 < image.pixels.size(); at += 4)
        std::swap(image.pixels[at], image.pixels[at + 2]);
    image.order = order;
}

/// An image that a canvas can draw. It must not outlive that canvas.
class Texture {
public:
    virtual ~Texture() = default;
};

/// A rectangle of a texture, in pixels, and the rectangle that it covers, in points.
struct Patch {
    Rect source;
    Rect area;
};

/// What is known of a picture's pixels that makes it cheaper to draw.
struct Grain {
    bool opaque = false;   ///< none is transparent
    bool gradual = false;  ///< neighbours hardly differ, so there is nothing to smooth between them
    /// Where every pixel is one opaque colour, that colour as 0xFFRRGGBB; 0 otherwise.
    std::uint32_t flat = 0;
};

/// A line with round ends and joins, through points in the order that they came.
struct Stroke {
    Colour colour;
    float width = 0;
    std::vector<Point> points;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

/// Strokes that grow as they are drawn, and that the canvas may keep as a picture under `key`. Until
/// `generation` changes, strokes are only added or made longer, so only their new points are painted.
struct GrowingStrokes {
    std::uint64_t key = 0;
    std::uint64_t generation = 0;
    std::span<const Stroke> strokes;
};

/// What is done to a finished layer as it is laid on the picture below.
struct LayerEffect {
    Shade shade;
    std::optional<ColourMatrix> filter;
    std::optional<Glow> glow;
};

/// What the stage draws on. All places are in stage points, after the given transform.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Makes an image ready to upload, in whatever order of bytes this canvas takes fastest. Safe on any
    /// thread, so that loading can do it beside other work.
    virtual void prepare(Image& /*image*/) const {}
    virtual std::unique_ptr<Texture> upload(const Image& image) = 0;

    virtual void drawPicture(const Texture& texture, std::span<const Patch> patches, Grain grain,
                             const Matrix& transform, const Shade& shade) = 0;
    /// The polygon must be convex.
    virtual void fillPolygon(std::span<const Point> corners, const Matrix& transform, const Shade& shade) = 0;
    /// A line through the points with round ends and joins; a single point is a dot.
    virtual void drawLine(std::span<const Point> points, float width, const Matrix& transform,
                          const Shade& shade) = 0;

    /// By default as lines, all of them every time.
    virtual void drawStrokes(const GrowingStrokes& strokes, const Matrix& transform, const Shade& shade) {
        for (const Stroke& stroke : strokes.strokes)
            drawLine(stroke.points, stroke.width, transform, shade * Shade::tint(stroke.colour, 1));
    }

    /// Nothing is drawn outside `area` until the matching `popClip`.
    virtual void pushClip(const Rect& area) = 0;
    virtual void popClip() = 0;

    /// Gathers what follows, within `area`, into one picture until the matching `popLayer`. A layer that
    /// will glow says how far its glow reaches beyond that area.
    virtual void pushLayer(const Rect& area, float glowReach = 0) = 0;
    virtual void popLayer(const LayerEffect& effect) = 0;
    /// Ends a layer by keeping only as much of the layer below as it covers.
    virtual void popLayerAsMask() = 0;
};

}  // namespace nolie
