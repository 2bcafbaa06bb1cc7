// Two pictures in the same place, one over the other, drawn in one pass: a sky fading into the next, or a
// veil over the hills. Laying one over the other and then the two over the picture is the same as laying
// them on it one by one, and it reads and writes the screen's pixels once instead of twice.

#include "platform/desktop/gl_canvas.h"
#include "platform/desktop/gl_canvas_parts.h"

namespace nolie {
namespace {

/// A picture over another that covers less than so much of it is drawn with it only where it covers it.
constexpr float kMostlyBare = 0.85F;

float areaOf(const Rect& r) { return r.empty() ? 0 : r.width * r.height; }

float areaOf(const std::vector<Rect>& rects) {
    float area = 0;
    for (const Rect& r : rects) area += areaOf(r);
    return area;
}

/// Drawn upright and neither mirrored nor turned, so that each patch covers a rectangle of the stage.
bool upright(const Matrix& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

Rect onStage(const Rect& area, const Matrix& m) {
    return {m.a * area.x + m.e, m.d * area.y + m.f, m.a * area.width, m.d * area.height};
}

std::vector<Rect> coverOnStage(std::span<const Patch> patches, const Matrix& transform) {
    std::vector<Rect> cover;
    for (const Patch& patch : patches) cover.push_back(onStage(patch.area, transform));
    return cover;
}

/// Whether the rectangles of `outer`, which do not overlap, cover all that `inner` draws. A picture's
/// pixels within one of its own pixels of its cover's edge are transparent, so that its edges fade out;
/// and as a cover is made of cells of 48 pixels, no gap in another is as narrow as two of them.
bool coversAll(const std::vector<Rect>& outer, const std::vector<Rect>& inner, float innerPixel) {
    return std::ranges::all_of(inner, [&](const Rect& piece) {
        const Rect drawn = piece.grown(-innerPixel);
        float covered = 0;
        for (const Rect& other : outer) covered += areaOf(drawn.intersected(other));
        return covered >= areaOf(drawn) * 0.999F;
    });
}

/// From the stage to a picture's pixels on its page, as its patches map them.
struct PageMap {
    PageMap(std::span<const Patch> patches, const Matrix& transform) {
        const Patch& patch = patches.front();
        const Rect area = onStage(patch.area, transform);
        across = patch.source.width / area.width;
        down = patch.source.height / area.height;
        left = patch.source.x - area.x * across;
        top = patch.source.y - area.y * down;
        for (const Patch& each : patches) pixels = pixels.united(each.source);
    }
    Rect operator()(const Rect& r) const {
        return {left + r.x * across, top + r.y * down, r.width * across, r.height * down};
    }
    /// Within the picture's own pixels and the transparent margin around them, not its neighbours'.
    bool ownsAll(const Rect& source) const { return pixels.grown(2).intersected(source) == source; }

    float across = 1, down = 1, left = 0, top = 0;
    Rect pixels;
};

struct PairedQuad {
    Rect area, over, under;
};

}  // namespace

bool GlCanvas::pairWithLast(const GlTexture& over, std::span<const Patch> patches, Grain grain,
                            const Matrix& transform, const Shade& shade) {
    const LastPicture& last = lastPicture_;
    if (!last.list || last.list != writing_ || writing_->size() != last.end || last.clip != clips_.back() ||
        !last.plain || !upright(transform) || !upright(last.transform))
        return false;
    const GlTexture& under = *last.texture;
    // A texture is smoothed or not as a whole.
    if (under.id == over.id && grain.gradual != last.grain.gradual) return false;
    const std::vector<Rect> overCover = coverOnStage(patches, transform),
                            underCover = coverOnStage(last.patches, last.transform);
    const PageMap overPage(patches, transform), underPage(last.patches, last.transform);
    const bool underCoversOver = coversAll(underCover, overCover, 1 / overPage.across);
    const std::vector<Rect>* both = underCoversOver                                          ? &underCover
                                    : coversAll(overCover, underCover, 1 / underPage.across) ? &overCover
                                                                                             : nullptr;
    if (!both) return false;
    if (!std::ranges::all_of(*both, [&](const Rect& area) {
            return overPage.ownsAll(overPage(area)) && underPage.ownsAll(underPage(area));
        }))
        return false;

    // An opaque picture beneath another that leaves much of it bare, as a floor and the posts of a shop
    // over its walls, is drawn alone there: a copy of one picture costs about three fifths of a pass that
    // reads two.
    std::vector<Rect> alone, within;
    if (underCoversOver && last.grain.opaque && areaOf(overCover) < kMostlyBare * areaOf(underCover)) {
        alone = piecesOutside(underCover, overCover);
        for (const Rect& overArea : overCover) {
            for (const Rect& underArea : underCover) {
                if (const Rect part = overArea.intersected(underArea); !part.empty()) within.push_back(part);
            }
        }
        both = &within;
    }

    // Where the picture beneath is opaque, so are the two, and they need no blending there.
    std::vector<PairedQuad> solid, blended;
    for (const Rect& area : *both) {
        const Rect source = underPage(area);
        const Rect inner = last.grain.opaque ? source : under.solidWithin(source);
        if (inner.empty()) {
            blended.push_back({area, overPage(area), source});
            continue;
        }
        const auto stageOf = [&](const Rect& pixels) {
            return Rect{(pixels.x - underPage.left) / underPage.across,
                        (pixels.y - underPage.top) / underPage.down, pixels.width / underPage.across,
                        pixels.height / underPage.down};
        };
        const auto add = [&](std::vector<PairedQuad>& to, const Rect& pixels) {
            if (pixels.empty()) return;
            const Rect part = stageOf(pixels);
            to.push_back({part, overPage(part), pixels});
        };
        add(solid, inner);
        add(blended, {source.x, source.y, source.width, inner.y - source.y});
        add(blended, {source.x, inner.bottom(), source.width, source.bottom() - inner.bottom()});
        add(blended, {source.x, inner.y, inner.x - source.x, inner.height});
        add(blended, {inner.right(), inner.y, source.right() - inner.right(), inner.height});
    }

    writing_->resize(last.first);
    const Point overTexel{1 / static_cast<float>(over.width), 1 / static_cast<float>(over.height)};
    const Point underTexel{1 / static_cast<float>(under.width), 1 / static_cast<float>(under.height)};
    for (const auto& [quads, blend] : {std::pair{&solid, Blend::Replace}, std::pair{&blended, Blend::Over}}) {
        if (quads->empty()) continue;
        DrawItem& drawn = drawing(
            {over.id, Program::Pair, blend, !grain.gradual, under.id, !last.grain.gradual}, over.serial);
        drawn.under = under.serial;
        for (const PairedQuad& quad : *quads) {
            const auto corners = cornersOf(quad.area);
            const auto overCorners = cornersOf(Matrix{overTexel.x, 0, 0, overTexel.y, 0, 0} * quad.over);
            const auto underCorners = cornersOf(Matrix{underTexel.x, 0, 0, underTexel.y, 0, 0} * quad.under);
            for (const int corner : {0, 1, 2, 0, 2, 3})
                addVertex(drawn, corners[corner], overCorners[corner], underCorners[corner], shade);
        }
        drawn.seal();
    }
    if (!alone.empty()) {
        DrawItem& drawn =
            drawing({under.id, Program::Plain, Blend::Replace, !last.grain.gradual}, under.serial);
        for (const Rect& area : alone) {
            const auto corners = cornersOf(area);
            const auto underCorners =
                cornersOf(Matrix{underTexel.x, 0, 0, underTexel.y, 0, 0} * underPage(area));
            for (const int corner : {0, 1, 2, 0, 2, 3})
                addVertex(drawn, corners[corner], underCorners[corner], {}, {});
        }
        drawn.seal();
    }
    return true;
}

}  // namespace nolie
