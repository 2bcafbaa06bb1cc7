#include "platform/desktop/flat_layers.h"

#include <algorithm>
#include <span>

namespace nolie {
namespace {

/// So many quads are compared pair by pair at the most.
constexpr std::size_t kMostQuads = 96;

/// Where a quad lies, in the driver's coordinates. Two quads whose boxes only touch share no pixel, as a
/// pixel belongs to the triangle that covers its middle.
struct Box {
    float left = 1e9F, top = 1e9F, right = -1e9F, bottom = -1e9F;
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

Box boxOf(std::span<const Vertex> quad) {
    Box box;
    for (const Vertex& vertex : quad) {
        box.left = std::min(box.left, vertex.x);
        box.right = std::max(box.right, vertex.x);
        box.top = std::min(box.top, vertex.y);
        box.bottom = std::max(box.bottom, vertex.y);
    }
    return box;
}

/// Programs whose every output is the picture's pixel after its vertices' shade, so that another shade
/// over it can be folded into theirs.
bool shadesLast(Program program) {
    return program == Program::Plain || program == Program::Shaded || program == Program::Shrunk ||
           program == Program::Filter || program == Program::Flat;
}

bool canLayFlat(const LayerItem& layer, const LayerEffect& effect) {
    if (layer.isMask || effect.filter || effect.glow || layer.glowReach > 0) return false;
    // Quads, two triangles each, one by one: a picture whose opaque middle is drawn apart from its edges
    // is two drawings whose quads lie side by side. A line's or a shape's triangles overlap or are no quads.
    std::vector<Box> boxes;
    for (const DrawItem& drawing : layer.inside) {
        if (drawing.layer || !shadesLast(drawing.batch.program) || drawing.batch.blend == Blend::Mask ||
            drawing.vertices.size() % 6 != 0)
            return false;
        for (std::size_t first = 0; first < drawing.vertices.size(); first += 6) {
            const Box box = boxOf(std::span(drawing.vertices).subspan(first, 6));
            if (std::ranges::any_of(boxes, [&](const Box& other) { return other.overlaps(box); }))
                return false;
            boxes.push_back(box);
            if (boxes.size() > kMostQuads) return false;
        }
    }
    return true;
}

void shadeVertex(Vertex& vertex, const Shade& outer) {
    const Shade shaded = outer * Shade{vertex.keep, {vertex.addR, vertex.addG, vertex.addB}, vertex.alpha};
    vertex.keep = shaded.keep;
    vertex.alpha = shaded.alpha;
    vertex.addR = shaded.add.r;
    vertex.addG = shaded.add.g;
    vertex.addB = shaded.add.b;
}

}  // namespace

bool layFlat(LayerItem& layer, const LayerEffect& effect, const Rect& clip, std::vector<DrawItem>& into) {
    if (!canLayFlat(layer, effect)) return false;
    const Shade& shade = effect.shade;
    if (shade.alpha <= 0) return true;  // nothing of it shows
    const bool plain = shade.keep == 1 && shade.alpha == 1 && shade.add == Colour{};
    for (DrawItem& drawing : layer.inside) {
        if (!plain) {
            for (Vertex& vertex : drawing.vertices) shadeVertex(vertex, shade);
            if (drawing.batch.program == Program::Plain) drawing.batch.program = Program::Shaded;
            if (shade.alpha < 1 && drawing.batch.blend == Blend::Replace) drawing.batch.blend = Blend::Over;
        }
        drawing.clip = drawing.clip.intersected(clip);
        drawing.seal();
        into.push_back(std::move(drawing));
    }
    layer.inside.clear();
    return true;
}

}  // namespace nolie
