// Writing a picture down as it is painted. How it is then drawn is in gl_canvas_render.cpp.

#include "platform/desktop/gl_canvas.h"

#include "platform/desktop/flat_layers.h"
#include "platform/desktop/gl_canvas_parts.h"

namespace nolie {
namespace {

/// Lines and their round ends are cut from a picture of a disc, which gives them soft edges.
constexpr int kDiscSize = 64;
// Leaves two texture pixels of the 64 free around the disc. The soft edge ends at radius 31 and
// the outermost pixel centres lie at least 31.5 out, so the border is fully transparent. `addLine`
// makes its quads larger to allow for this margin.
constexpr float kDiscRadius = 30;
/// Beyond so many texture pixels to one on the screen, a single sample would flicker.
constexpr float kShrunk = 2.2F;
/// How many pixels of a picture, in from its edge, its samples may reach into the transparent margin around.
constexpr float kFlatMargin = 3;
/// Pictures after which what was kept for strokes that are no longer drawn is let go.
constexpr long kForgottenAfter = 300;

// White with its colour already multiplied by alpha: the four channels are equal, so the picture
// reads the same in either channel order. The edge falls from full to nothing over two pixels; a
// pixel centre exactly on the radius gets 127.
Image discImage() {
    Image image{kDiscSize, kDiscSize, {}};
    for (int y = 0; y < kDiscSize; ++y) {
        for (int x = 0; x < kDiscSize; ++x) {
            const double inside = kDiscRadius - std::hypot(x + 0.5 - kDiscSize / 2, y + 0.5 - kDiscSize / 2);
            image.pixels.insert(image.pixels.end(), 4,
                                static_cast<std::uint8_t>(255 * std::clamp(0.5 + inside / 2, 0.0, 1.0)));
        }
    }
    return image;
}

bool changesNothing(const Shade& shade) { return shade.keep == 1 && shade.alpha == 1; }

}  // namespace

// `gl_` and `serials_` must stay declared before `disc_` in the class, as members are initialised
// in that order and the disc needs both.
GlCanvas::GlCanvas()
    : disc_(std::make_unique<GlTexture>(gl_, ++serials_, kDiscSize, kDiscSize, discImage().pixels.data())) {
    // What is bound now is taken to be the window, so the canvas must be made while the window's
    // framebuffer is bound.
    gl_.GetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFramebuffer_);
    GLuint buffer = 0;
    gl_.GenBuffers(1, &buffer);
    // Bound before `describeVertices`, which describes the buffer that is bound.
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer);
    describeVertices(gl_);
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Disable(GL_DITHER);
}

// Defined here because the header only declares the types that its `unique_ptr` members hold, and
// deleting them needs the full types.
GlCanvas::~GlCanvas() = default;

void GlCanvas::begin(int width, int height) { start(width, height, false); }

void GlCanvas::beginOffscreen(int width, int height) { start(width, height, true); }

// Another size drops what was made for the old one. Stroke pictures stay, as they are sized by
// their own density, which `drawStrokes` checks.
void GlCanvas::start(int width, int height, bool offscreen) {
    if (width != width_ || height != height_) {
        offscreenSurface_.reset();
        room_.reset();
        keptLayers_.clear();
        stillRoom_.forget();
        lastValid_ = false;
    }
    if (offscreen && !offscreenSurface_)
        offscreenSurface_ = std::make_unique<Surface>(gl_, ++serials_, width, height);
    width_ = width;
    height_ = height;
    offscreen_ = offscreen;
    picture_.clear();
    // `clips_` starts with the stage, so `clips_.back()` exists as long as each pop matches a
    // push.
    writing_ = &picture_;
    openLayers_.clear();
    clips_ = {kStage};
    lastPicture_ = {};
    rendered_ = false;
    ++pictures_;
    // Strokes last drawn in picture 10 are let go when picture 311 begins.
    std::erase_if(keptStrokes_,
                  [this](const auto& kept) { return pictures_ - kept.second.lastDrawn > kForgottenAfter; });
}

void GlCanvas::prepare(Image& image) const { reorder(image, gl_.textures.order); }

std::unique_ptr<Texture> GlCanvas::upload(const Image& image) {
    std::optional<Image> reordered;
    // Copies only if the order differs, and leaves the caller's image as it was.
    if (image.order != gl_.textures.order) reorder(reordered.emplace(image), gl_.textures.order);
    const Image& ready = reordered ? *reordered : image;
    auto texture =
        std::make_unique<GlTexture>(gl_, ++serials_, ready.width, ready.height, ready.pixels.data());
    // Found while the pixels are at hand; `drawPicture` asks later which part of a patch is
    // opaque.
    texture->solid = std::make_unique<SolidCells>(image);
    return texture;
}

// Appends to whichever list is being written, the picture's or an open layer's. The reference
// points into that vector, so fill and seal the item before adding another. It also ends pairing
// with the last picture; `drawPicture` sets `lastPicture_` again afterwards.
DrawItem& GlCanvas::drawing(const Batch& batch, std::uint64_t texture, std::uint64_t version) {
    lastPicture_.list = nullptr;
    DrawItem& added = writing_->emplace_back();
    added.batch = batch;
    added.texture = texture;
    added.version = version;
    added.clip = clips_.back();
    return added;
}

// Tries the cheapest way first: one flat colour, then a pair with the picture before, then
// drawings of its own, with the opaque inside split from the blended rim.
void GlCanvas::drawPicture(const Texture& texture, std::span<const Patch> patches, Grain grain,
                           const Matrix& transform, const Shade& shade) {
    if (patches.empty() || drawFlat(patches, grain, transform, shade)) return;
    const auto& own = static_cast<const GlTexture&>(texture);
    const Point texel{1 / static_cast<float>(own.width), 1 / static_cast<float>(own.height)};
    const float pixelsPerPoint = transform.meanScale() * static_cast<float>(width_) / kStage.width;
    // Texture pixels to one on the screen, judged by the first patch alone. A source 300 wide on
    // 100 points, at 1.5 pixels a point, gives 2 and keeps a single sample; at 1 pixel a point it
    // gives 3 and is `Shrunk`.
    const float shrinkage = patches[0].source.width / patches[0].area.width / pixelsPerPoint;

    const Program program = shrinkage > kShrunk     ? Program::Shrunk
                            : changesNothing(shade) ? Program::Plain
                                                    : Program::Shaded;
    if (program != Program::Shrunk && pairWithLast(own, patches, grain, transform, shade)) return;
    const std::size_t first = writing_->size();
    const Blend blend = grain.opaque && shade.alpha >= 1 ? Blend::Replace : Blend::Over;
    // Where a large picture is opaque it is drawn without blending, if it is drawn upright.
    const bool splits = blend == Blend::Over && shade.alpha >= 1 && program != Program::Shrunk &&
                        transform.b == 0 && transform.c == 0;
    std::vector<Patch> blended, solid;
    for (const Patch& patch : patches) {
        const Rect inner = splits ? own.solidWithin(patch.source) : Rect{};
        if (inner.empty()) {
            blended.push_back(patch);
            continue;
        }
        // Maps a part of the source to its place in the patch's area. With 100 texture pixels
        // drawn 50 points wide, a part starting 10 in and 80 wide lands 5 in and 40 wide.
        const auto areaOf = [&](const Rect& source) {
            const float across = patch.area.width / patch.source.width,
                        down = patch.area.height / patch.source.height;
            return Rect{patch.area.x + (source.x - patch.source.x) * across,
                        patch.area.y + (source.y - patch.source.y) * down, source.width * across,
                        source.height * down};
        };
        const Rect& outer = patch.source;
        solid.push_back({inner, areaOf(inner)});
        // The upper and lower strips take the full width, those at the sides only the height of
        // `inner`. Nothing overlaps, as a pixel blended twice would come out too strong.
        for (const Rect strip : {Rect{outer.x, outer.y, outer.width, inner.y - outer.y},
                                 Rect{outer.x, inner.bottom(), outer.width, outer.bottom() - inner.bottom()},
                                 Rect{outer.x, inner.y, inner.x - outer.x, inner.height},
                                 Rect{inner.right(), inner.y, outer.right() - inner.right(), inner.height}}) {
            if (!strip.empty()) blended.push_back({strip, areaOf(strip)});
        }
    }
    // In texture coordinates: a quarter of the shrinkage, so 0.75 of a texture pixel at 3, and no
    // more than 1.4, reached at 5.6.
    const Point spread = texel * std::min(shrinkage / 4, 1.4F);
    // Without a split `solid` is empty and a single item results.
    for (const auto& [part, partBlend] : {std::pair{&solid, Blend::Replace}, std::pair{&blended, blend}}) {
        if (part->empty()) continue;
        DrawItem& drawn = drawing({own.id, program, partBlend, !grain.gradual}, own.serial);
        for (const Patch& patch : *part) {
            addQuad(drawn, cornersOf(patch.area, transform),
                    Matrix{texel.x, 0, 0, texel.y, 0, 0} * patch.source, spread, shade);
        }
        drawn.seal();
    }
    // Must come after the calls to `drawing`, which clear `list`. The range from `first` to the
    // end holds one or two items, as the picture was split or not.
    lastPicture_ = {&own,
                    {patches.begin(), patches.end()},
                    transform,
                    grain,
                    program == Program::Plain,
                    writing_,
                    first,
                    writing_->size(),
                    clips_.back()};
}

// Returns false, with nothing written, unless the picture is a single upright patch with a
// non-zero `flat` colour and all that shows of it lies within the surely flat part.
bool GlCanvas::drawFlat(std::span<const Patch> patches, Grain grain, const Matrix& transform,
                        const Shade& shade) {
    if (!grain.flat || patches.size() != 1 || transform.b != 0 || transform.c != 0) return false;
    const Patch& patch = patches[0];
    // A transparent margin runs round a picture that is not opaque, and the samples near it blend into it.
    const float margin = grain.opaque ? 0 : kFlatMargin;
    // Turns the margin from texture pixels into points: at two points to a texture pixel, 3
    // becomes 6 on each side.
    const float across = patch.area.width / patch.source.width,
                down = patch.area.height / patch.source.height;
    const Rect exact{patch.area.x + margin * across, patch.area.y + margin * down,
                     patch.area.width - 2 * margin * across, patch.area.height - 2 * margin * down};
    // The clip and the stage may cut the margin away, and then a picture with a transparent rim
    // still passes.
    const Rect shown = (transform * patch.area).intersected(clips_.back()).intersected(kStage);
    const Rect exactShown = transform * exact;
    if (shown.empty() || exactShown.intersected(shown) != shown) return false;

    // The colour is packed with red in bits 16 to 23, then green, then blue: a green byte of 128
    // gives about 0.5.
    const auto channel = [&](int shift) { return static_cast<float>(grain.flat >> shift & 255) / 255; };
    const Colour colour{channel(16), channel(8), channel(0)};
    // The shade is worked into the colour here. With `keep` 0 nothing is left of the white that
    // `Flat` starts from, and `add` is the final colour: 0.5 kept at 0.8 with 0.1 added gives 0.5.
    const Shade flat{0,
                     {colour.r * shade.keep + shade.add.r, colour.g * shade.keep + shade.add.g,
                      colour.b * shade.keep + shade.add.b},
                     shade.alpha};
    // `Flat` reads no picture; the disc merely fills the texture's place in the batch.
    DrawItem& drawn =
        drawing({disc_->id, Program::Flat, shade.alpha >= 1 ? Blend::Replace : Blend::Over}, disc_->serial);
    addQuad(drawn, cornersOf(exact, transform), {0.5F, 0.5F, 0, 0}, {}, flat);
    drawn.seal();
    lastPicture_ = {};
    return true;
}

// A fan from the first corner, so the corners should go round a convex shape: four give triangles
// 0 1 2 and 0 2 3. Fewer than three leave an item without vertices.
void GlCanvas::fillPolygon(std::span<const Point> corners, const Matrix& transform, const Shade& shade) {
    DrawItem& drawn = drawing({disc_->id, Program::Flat, Blend::Over}, disc_->serial);
    for (std::size_t next = 2; next < corners.size(); ++next) {
        for (const Point corner : {corners[0], corners[next - 1], corners[next]}) {
            addVertex(drawn, transform * corner, {0.5F, 0.5F}, {}, shade);
        }
    }
    drawn.seal();
}

void GlCanvas::drawLine(std::span<const Point> points, float width, const Matrix& transform,
                        const Shade& shade) {
    DrawItem& drawn = drawing({disc_->id, Program::Shaded, Blend::Over}, disc_->serial);
    addLine(drawn, points, 0, width, transform, shade);
    drawn.seal();
}

// Gives each point from `first` on a disc, and a band back to the point before it. Starting at the
// number of points already painted therefore joins the new part to the old.
void GlCanvas::addLine(DrawItem& to, std::span<const Point> points, std::size_t first, float width,
                       const Matrix& transform, const Shade& shade) const {
    const float reach = width / 2 * (kDiscSize / 2.0F) / kDiscRadius;
    for (std::size_t index = first; index < points.size(); ++index) {
        const Point at = points[index], from = points[index > 0 ? index - 1 : 0], along = at - from;
        addQuad(to, cornersOf(Rect{at.x, at.y, 0, 0}.grown(reach), transform), {0, 0, 1, 1}, {}, shade);
        // A repeated point has no direction, and its band would divide by zero.
        if (along.length() == 0) continue;
        const Point across = Point{-along.y, along.x} * (reach / along.length());
        // The source has no width, so the band samples the disc's middle column: soft across the
        // line, even along it.
        addQuad(to,
                {transform * (from - across), transform * (at - across), transform * (at + across),
                 transform * (from + across)},
                {0.5F, 0, 0, 1}, {}, shade);
    }
}

// Strokes are painted into a picture of their own as they come, so that a long painting costs what one
// picture does. The picture is made anew when strokes are taken away, or reach beyond it, or when it
// would be drawn much larger or smaller than it was painted.
void GlCanvas::drawStrokes(const GrowingStrokes& growing, const Matrix& transform, const Shade& shade) {
    Rect reach;
    for (const Stroke& stroke : growing.strokes) {
        for (const Point point : stroke.points)
            reach = reach.united(Rect{point.x, point.y, 0, 0}.grown(stroke.width / 2 + 1));
    }
    if (reach.empty()) return;
    KeptStrokes& kept = keptStrokes_[growing.key];
    kept.lastDrawn = pictures_;
    const float density = transform.meanScale() * static_cast<float>(width_) / kStage.width;
    const auto& strokes = growing.strokes;
    // Painted at density 2, the picture is made anew above 2.8 or below 1.4.
    const bool outgrown = !kept.surface || kept.generation != growing.generation ||
                          reach.united(kept.area) != kept.area || density > kept.density * 1.4F ||
                          density < kept.density * 0.7F || strokes.size() < kept.strokes ||
                          (kept.strokes > 0 && strokes[kept.strokes - 1].points.size() < kept.points);
    if (outgrown) {
        // With room to grow, so that a finger going on does not make it anew at once.
        constexpr float kLargestSide = 2048;
        // Strokes reaching over 100 by 40 points get 33 more on every side.
        const Rect area = reach.grown(std::max(reach.width, reach.height) / 4 + 8);
        const float fitting = std::min(density, kLargestSide / std::max(area.width, area.height));
        kept = {std::make_unique<Surface>(gl_, ++serials_, static_cast<int>(std::ceil(area.width * fitting)),
                                          static_cast<int>(std::ceil(area.height * fitting))),
                area, fitting, growing.generation};
        // The assignment above has replaced the whole entry, this field with it.
        kept.lastDrawn = pictures_;
    }
    // Paints at once, while the quad that shows the result is merely written down. The `version`
    // passed below tells one state of the surface from the next.
    paintNewStrokes(kept, strokes);

    const bool plain = changesNothing(shade);
    DrawItem& drawn = drawing({kept.surface->id, plain ? Program::Plain : Program::Shaded, Blend::Over},
                              kept.surface->serial, kept.version);
    // Upside down, as the rows of a surface drawn into by OpenGL start at the bottom.
    addQuad(drawn, cornersOf(kept.area, transform), {0, 1, 1, -1}, {}, shade);
    drawn.seal();
}

// `kept.points` counts the points of the last painted stroke alone, since earlier ones are taken
// as finished. With 2 strokes kept and 5 points in the second, a list now of 3 paints the second
// from point 5 and the third from its start.
void GlCanvas::paintNewStrokes(KeptStrokes& kept, std::span<const Stroke> strokes) {
    const std::size_t partly = kept.strokes > 0 ? kept.strokes - 1 : 0;
    if (strokes.size() == kept.strokes && (kept.strokes == 0 || strokes[partly].points.size() == kept.points))
        return;
    DrawItem lines;
    lines.batch = {disc_->id, Program::Shaded, Blend::Over};
    const Rect& area = kept.area;
    // Stretches the kept area over the whole stage, which `addVertex` then spreads over the whole
    // surface.
    const Matrix onSurface{kStage.width / area.width,
                           0,
                           0,
                           kStage.height / area.height,
                           -area.x * kStage.width / area.width,
                           -area.y * kStage.height / area.height};
    for (std::size_t index = partly; index < strokes.size(); ++index) {
        const Stroke& stroke = strokes[index];
        const std::size_t first = index < kept.strokes ? kept.points : 0;
        addLine(lines, stroke.points, first, stroke.width, onSurface, Shade::tint(stroke.colour, 1));
    }
    const Surface& surface = *kept.surface;
    // Makes `aim` set everything afresh. The viewport is then set by hand to the surface's size,
    // so `aimed_` is cleared again once the vertices are sent.
    aimed_ = false;
    aim({&surface, {0, 0, width_, height_}}, kStage);
    gl_.Viewport(0, 0, surface.width, surface.height);
    // A surface with strokes on it is added to; one without is emptied first.
    if (kept.strokes == 0) {
        gl_.ClearColor(0, 0, 0, 0);
        gl_.Clear(GL_COLOR_BUFFER_BIT);
    }
    send(lines);
    sendVertices();
    aimed_ = false;
    kept.strokes = strokes.size();
    kept.points = strokes.back().points.size();
    ++kept.version;
}

// Cut by the clip around it, so a nested clip can narrow what shows but not widen it.
void GlCanvas::pushClip(const Rect& area) { clips_.push_back(clips_.back().intersected(area)); }

void GlCanvas::popClip() { clips_.pop_back(); }

// Sends what follows into the layer's own list. Its clip is the layer's area on the stage, not cut
// by the clip outside; that one goes onto the layer's item in `endLayer`.
void GlCanvas::pushLayer(const Rect& area, float glowReach) {
    auto layer = std::make_shared<LayerItem>();
    layer->area = area.intersected(kStage);
    layer->glowReach = glowReach;
    openLayers_.push_back({layer, writing_});
    writing_ = &layer->inside;
    clips_.push_back(layer->area);
}

void GlCanvas::popLayer(const LayerEffect& effect) { endLayer(false, effect); }

void GlCanvas::popLayerAsMask() { endLayer(true, {}); }

void GlCanvas::endLayer(bool isMask, const LayerEffect& effect) {
    const OpenLayer open = openLayers_.back();
    openLayers_.pop_back();
    clips_.pop_back();
    // The outer list and clip are restored first, as both `layFlat` and `drawing` write with them.
    writing_ = open.outer;
    // A layer laid flat goes straight into the outer list and needs no item of its own. That list
    // has then changed without `drawing`, so pairing is ended by hand.
    if (!isMask && layFlat(*open.layer, effect, clips_.back(), *writing_)) {
        lastPicture_.list = nullptr;
        return;
    }
    open.layer->isMask = isMask;
    open.layer->effect = effect;
    // Taken when nothing more will be written into the layer.
    open.layer->contentHash = contentHashOf(*open.layer);
    if (open.layer->area.empty()) return;
    // Carries the layer instead of vertices, hence the empty batch and texture 0.
    DrawItem& drawn = drawing({}, 0);
    drawn.layer = open.layer;
    drawn.seal();
}

// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must be given in
// order around the quad.
void GlCanvas::addQuad(DrawItem& to, const std::array<Point, 4>& corners, const Rect& source, Point spread,
                       const Shade& shade) const {
    const auto sources = cornersOf(source);
    for (const int corner : {0, 1, 2, 0, 2, 3})
        addVertex(to, corners[corner], sources[corner], spread, shade);
}

// Turns stage points into the range from -1 to 1, with y flipped: the stage's top left corner
// becomes -1, 1 and its centre 0, 0. The values must follow the order of the fields in `Vertex`.
void GlCanvas::addVertex(DrawItem& to, Point at, Point source, Point spread, const Shade& shade) const {
    to.vertices.push_back({at.x * 2 / kStage.width - 1, 1 - at.y * 2 / kStage.height, source.x, source.y,
                           spread.x, spread.y, shade.keep, shade.alpha, shade.add.r, shade.add.g,
                           shade.add.b});
}

}  // namespace nolie
