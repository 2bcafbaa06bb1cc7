/*
 * Tells whether two drawings, or two lists of them, would paint the same, and where on the stage a
 * drawing may paint. `seal` sums up a finished drawing in two hashes and a reach; comparisons then
 * reject by hash first and look at the fields only when the hashes agree, so a collision cannot
 * make different drawings equal. Layers hold drawings of their own, so hashing goes from the
 * inside out and comparing goes from the outside in.
 */
#include "platform/desktop/display_list.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace nolie {
namespace {

std::size_t mixed(std::size_t seed, const void* bytes, std::size_t size) {
    // FNV-1a, folded into the seed.
    std::uint64_t hash = 14695981039346656037ULL ^ seed;
    const auto* byte = static_cast<const unsigned char*>(bytes);
    for (std::size_t index = 0; index < size; ++index) hash = (hash ^ byte[index]) * 1099511628211ULL;
    return static_cast<std::size_t>(hash);
}

// Hashes the value as it lies in memory, so it suits only types without padding, whose stray bytes
// could make equal values hash differently.
template <class Plain>
std::size_t mixed(std::size_t seed, const Plain& value) {
    return mixed(seed, &value, sizeof value);
}

bool sameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    // Two empty lists may have no storage at all, which memcmp must not be given.
    if (a.size() != b.size()) return false;
    return a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0;
}

Rect reachOf(const DrawItem& drawing) {
    if (drawing.layer) return drawing.layer->area.grown(4);  // a halo's pixels are larger than the picture's
    const auto& vertices = drawing.vertices;
    if (vertices.empty()) return {};
    float left = 1e9F, top = 1e9F, right = -1e9F, bottom = -1e9F;
    for (const Vertex& vertex : vertices) {
        left = std::min(left, vertex.x);
        right = std::max(right, vertex.x);
        // The driver's y points up and the stage's down, hence the sign: a vertex at y = 1 counts
        // as -1, which below becomes (-1 + 1) * height / 2 = 0, the stage's top.
        top = std::min(top, -vertex.y);
        bottom = std::max(bottom, -vertex.y);
    }
    // From the driver's coordinates back to points, with a point to spare for the pixels that it touches.
    const Rect box{(left + 1) * kStage.width / 2, (top + 1) * kStage.height / 2,
                   (right - left) * kStage.width / 2, (bottom - top) * kStage.height / 2};
    // Clipped last, so that the spare point cannot reach past the clip.
    return box.grown(1).intersected(drawing.clip);
}

}  // namespace

// Any later change to the drawing calls for sealing it again, and a layer's `contentHash` must be
// set before this reads it.
void DrawItem::seal() {
    std::size_t seed = mixed(layer ? layer->contentHash : 0, batch.texture);
    // Packed without overlap: blend is at most 2, so blend and smoothing together stay under 8.
    // Program 1 with Over and smoothing gives 8 + 2 + 1 = 11.
    seed =
        mixed(seed, static_cast<int>(batch.program) * 8 + static_cast<int>(batch.blend) * 2 + batch.smoothed);
    seed = mixed(seed, texture);
    seed = mixed(seed, version);
    seed = mixed(seed, under);
    seed = mixed(seed, clip);
    if (layer) seed = mixed(seed, layer->effect.shade.alpha);
    hash = vertices.empty() ? seed : mixed(seed, vertices.data(), vertices.size() * sizeof(Vertex));
    reached = reachOf(*this);
    formHash = seed;
    // Only the texture coordinates go in, so a picture that moved by three points gets another
    // `hash` but keeps its `formHash`.
    for (const Vertex& vertex : vertices) {
        const std::array cut{vertex.u, vertex.v};
        formHash = mixed(formHash, cut);
    }
}

bool operator==(const DrawItem& a, const DrawItem& b) {
    if (a.hash != b.hash || a.batch != b.batch || a.texture != b.texture || a.version != b.version ||
        a.under != b.under || a.clip != b.clip || !sameVertices(a.vertices, b.vertices) ||
        (a.layer == nullptr) != (b.layer == nullptr))
        return false;
    // Both have a layer here or neither has, as checked above. Layers within layers are compared
    // by recursion through `sameItems`.
    return !a.layer || (a.layer->sameContent(*b.layer) && a.layer->effect == b.layer->effect);
}

bool DrawItem::sameForm(const DrawItem& other) const {
    if (formHash != other.formHash || layer || other.layer || batch != other.batch ||
        texture != other.texture || version != other.version || under != other.under || clip != other.clip ||
        vertices.size() != other.vertices.size())
        return false;
    return std::ranges::equal(vertices, other.vertices,
                              [](const Vertex& a, const Vertex& b) { return a.u == b.u && a.v == b.v; });
}

bool LayerItem::sameContent(const LayerItem& other) const {
    return contentHash == other.contentHash && area == other.area && glowReach == other.glowReach &&
           isMask == other.isMask && sameItems(inside, other.inside);
}

bool operator==(const LayerEffect& a, const LayerEffect& b) {
    const auto sameShade = [](const Shade& x, const Shade& y) {
        return x.keep == y.keep && x.add == y.add && x.alpha == y.alpha;
    };
    const auto sameGlow = [](const Glow& x, const Glow& y) {
        return x.colour == y.colour && x.blur == y.blur && x.strength == y.strength;
    };
    // Once both are known to have a glow or both to lack one, testing `a` alone is enough before
    // reading the two.
    return sameShade(a.shade, b.shade) && a.filter == b.filter && a.glow.has_value() == b.glow.has_value() &&
           (!a.glow || sameGlow(*a.glow, *b.glow));
}

bool sameItems(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b) {
    return std::ranges::equal(a, b);
}

std::size_t contentHashOf(const LayerItem& layer) {
    std::size_t seed = mixed(mixed(mixed(0, layer.area), layer.glowReach), layer.isMask);
    // Takes the hashes as they stand, so the drawings inside must be sealed first. Their order
    // counts, as it decides which lies on top.
    for (const DrawItem& drawing : layer.inside) seed = mixed(seed, drawing.hash);
    return seed;
}

}  // namespace nolie
