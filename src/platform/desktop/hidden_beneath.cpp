/*
 * Walks the drawings from the last drawn to the first, keeping a list of holes: whole-pixel boxes
 * that unblended quads fill. Each drawing is held against the holes gathered so far, which all
 * come from drawings above it, and only afterwards adds its own. Coordinates are rounded inward
 * for what hides and outward for what is hidden, so that rounding errs towards drawing too much.
 * The lists in the result share their indices with the drawings passed in.
 */
#include "platform/desktop/hidden_beneath.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/desktop/gl_canvas_parts.h"

namespace nolie {
namespace {

using PixelBox = GlCanvas::PixelBox;

// Widened before multiplying, so that the product is not taken in int, where a huge box could
// overflow.
double areaOf(const PixelBox& box) { return static_cast<double>(box.width) * box.height; }

// Boxes that overlap are counted twice, so this is the area covered only where they lie apart.
double areaOf(const std::vector<PixelBox>& boxes) {
    double area = 0;
    for (const PixelBox& box : boxes) area += areaOf(box);
    return area;
}

// Boxes that merely touch share nothing: spans 0 to 10 and 10 to 20 give left 10 and right 10,
// hence the empty box, whose zero width is what the caller tests.
PixelBox overlapOf(const PixelBox& a, const PixelBox& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width),
              bottom = std::min(a.y + a.height, b.y + b.height);
    return right > left && bottom > top ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

/// From the driver's coordinates, from -1 to 1 each way, to the target's pixels.
class Pixels {
public:
    Pixels(int width, int height) : width_(static_cast<float>(width)), height_(static_cast<float>(height)) {}

    /// Those of which the quad surely writes every one: a pixel in from its edges, within its clip.
    std::optional<PixelBox> within(const Vertex* six, const Rect& clip) const {
        // Compared exactly: a quad whose repeated corners differ by a hair is turned away, which
        // costs a hole but hides nothing wrongly.
        const auto same = [&](int a, int b) { return six[a].x == six[b].x && six[a].y == six[b].y; };
        // Corners 0 1 2, then 0 2 3, of an upright rectangle.
        if (!same(3, 0) || !same(4, 2)) return {};
        // Vertices 3 and 4 repeat corners 0 and 2, so the fourth corner is vertex 5.
        const Vertex &c0 = six[0], &c1 = six[1], &c2 = six[2], &c3 = six[5];
        if (c0.y != c1.y || c1.x != c2.x || c2.y != c3.y || c3.x != c0.x) return {};
        const auto across = [this](float x) { return (x + 1) / 2 * width_; };
        // Upside down against the driver's y: 1 becomes row 0 and -1 becomes the full height,
        // which is why the top below comes from the larger y.
        const auto down = [this](float y) { return (1 - y) / 2 * height_; };
        // A left edge at 100.3 gives 102, and a right edge at 200.7 gives 199, itself outside the
        // box. Taking the lesser and greater x lets mirrored quads through as well.
        const float left =
            std::max(std::ceil(across(std::min(c0.x, c1.x))) + 1, std::round(clip.x / kStage.width * width_));
        const float right = std::min(std::floor(across(std::max(c0.x, c1.x))) - 1,
                                     std::round(clip.right() / kStage.width * width_));
        const float top =
            std::max(std::ceil(down(std::max(c0.y, c3.y))) + 1, std::round(clip.y / kStage.height * height_));
        const float bottom = std::min(std::floor(down(std::min(c0.y, c3.y))) - 1,
                                      std::round(clip.bottom() / kStage.height * height_));
        // Also turns away a quad wholly outside its clip, where right falls below left.
        if (right - left < kSmallestHole || bottom - top < kSmallestHole) return {};
        return PixelBox{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                        static_cast<int>(bottom - top)};
    }

    /// The pixels that a reach in points touches.
    PixelBox around(const Rect& reach) const {
        const int left = static_cast<int>(std::floor(reach.x / kStage.width * width_));
        const int top = static_cast<int>(std::floor(reach.y / kStage.height * height_));
        const int right = static_cast<int>(std::ceil(reach.right() / kStage.width * width_));
        const int bottom = static_cast<int>(std::ceil(reach.bottom() / kStage.height * height_));
        return {left, top, right - left, bottom - top};
    }

private:
    float width_, height_;
};

}  // namespace

HiddenParts hiddenBeneath(const std::vector<DrawItem>& drawings, const std::vector<bool>& skipped, int width,
                          int height) {
    HiddenParts hidden;
    // Sized for every drawing at once, so that those passed over below still have their empty
    // list.
    hidden.of.resize(drawings.size());
    const Pixels pixels(width, height);
    std::vector<PixelBox> holes;  // made by the drawings above the one looked at
    double hiddenPixels = 0;
    // The test comes before the decrement, so the body sees the last index down to 0 and an
    // unsigned index is never used after wrapping round.
    for (std::size_t index = drawings.size(); index-- > 0;) {
        const DrawItem& drawing = drawings[index];
        // `skipped` may be shorter than the drawings; those past its end count as not skipped.
        // Leaving here also keeps a drawing from adding holes.
        if ((index < skipped.size() && skipped[index]) || drawing.layer || drawing.reach().empty()) continue;
        const PixelBox reach = pixels.around(drawing.reach());
        // The largest first, while the pieces around them stay few.
        std::vector<std::pair<double, PixelBox>> over;
        for (const PixelBox& hole : holes) {
            if (const PixelBox part = overlapOf(hole, reach); part.width > 0)
                over.emplace_back(areaOf(part), part);
        }
        // Sorted by area alone, as the projection leaves the boxes out of the comparison.
        std::ranges::sort(over, std::greater<>(), &std::pair<double, PixelBox>::first);
        std::vector<PixelBox>& chosen = hidden.of[index];
        for (const auto& [area, part] : over) {
            chosen.push_back(part);
            // A part that would raise the pieces above the limit is taken back, but the loop goes
            // on, since a smaller one may still fit.
            if (piecesOutside(std::vector{reach}, chosen).size() > kMostPiecesAroundHoles) chosen.pop_back();
        }
        if (!chosen.empty())
            hiddenPixels += areaOf(reach) - areaOf(piecesOutside(std::vector{reach}, chosen));

        // Its own holes only now, as they hide what lies beneath it.
        if (drawing.batch.blend != Blend::Replace) continue;
        for (std::size_t first = 0; first + 6 <= drawing.vertices.size(); first += 6) {
            if (const auto hole = pixels.within(&drawing.vertices[first], drawing.clip))
                holes.push_back(*hole);
        }
    }
    // Summed over drawings, so it can pass 1: three drawings each hidden over half the target give
    // 1.5.
    hidden.share = hiddenPixels / (static_cast<double>(width) * height);
    return hidden;
}

}  // namespace nolie
