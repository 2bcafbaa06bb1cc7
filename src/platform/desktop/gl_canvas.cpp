#include "platform/desktop/gl_canvas.h"

namespace nolie {
namespace {

/// Lines and their round ends are cut from a picture of a disc, which gives them soft edges.
constexpr int kDiscSize = 64;
constexpr float kDiscRadius = 30;
/// Beyond so many texture pixels to one on the screen, a single sample would flicker.
constexpr float kShrunk = 2.2F;
constexpr float kWidestGlow = 24;
/// Pictures after which what was kept for strokes that are no longer drawn is let go.
constexpr long kForgottenAfter = 300;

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

std::array<Point, 4> cornersOf(const Rect& r, const Matrix& transform = {}) {
    return {transform * Point{r.x, r.y}, transform * Point{r.right(), r.y},
            transform * Point{r.right(), r.bottom()}, transform * Point{r.x, r.bottom()}};
}

bool changesNothing(const Shade& shade) { return shade.keep == 1 && shade.alpha == 1; }

}  // namespace

class GlCanvas::GlTexture : public Texture {
public:
    GlTexture(const Gl& gl, int pixelsWide, int pixelsHigh, const std::uint8_t* pixels)
        : width(pixelsWide), height(pixelsHigh), gl_(gl) {
        gl.GenTextures(1, &id);
        gl.BindTexture(GL_TEXTURE_2D, id);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    ~GlTexture() override { gl_.DeleteTextures(1, &id); }

    GLuint id = 0;
    const int width;
    const int height;

protected:
    const Gl& gl_;
};

/// A texture that can be drawn to.
class GlCanvas::Surface : public GlTexture {
public:
    Surface(const Gl& gl, int pixelsWide, int pixelsHigh) : GlTexture(gl, pixelsWide, pixelsHigh, nullptr) {
        gl.GenFramebuffers(1, &framebuffer);
        gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    }
    ~Surface() override { gl_.DeleteFramebuffers(1, &framebuffer); }

    GLuint framebuffer = 0;
};

/// A picture of strokes in their own coordinates, and how much of them it shows.
struct GlCanvas::KeptStrokes {
    std::unique_ptr<Surface> surface;
    Rect area;
    float density = 0;  ///< pixels to a unit of `area`
    std::uint64_t generation = 0;
    std::size_t strokes = 0;  ///< painted, the last of them up to `points`
    std::size_t points = 0;
    long lastDrawn = 0;
};

GlCanvas::GlCanvas()
    : disc_(std::make_unique<GlTexture>(gl_, kDiscSize, kDiscSize, discImage().pixels.data())) {
    gl_.GetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFramebuffer_);
    GLuint buffer = 0;
    gl_.GenBuffers(1, &buffer);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer);
    describeVertices(gl_);
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Disable(GL_DITHER);
}

GlCanvas::~GlCanvas() = default;

void GlCanvas::begin(int width, int height) { start(width, height, false); }

void GlCanvas::beginOffscreen(int width, int height) { start(width, height, true); }

void GlCanvas::start(int width, int height, bool offscreen) {
    if (width != width_ || height != height_) {
        surfaces_.clear();
        shrunk_.clear();
    }
    if (surfaces_.empty()) surfaces_.emplace_back();
    if (offscreen && !surfaces_[0]) surfaces_[0] = std::make_unique<Surface>(gl_, width, height);
    width_ = width;
    height_ = height;
    depth_ = 0;
    ++pictures_;
    std::erase_if(keptStrokes_,
                  [this](const auto& kept) { return pictures_ - kept.second.lastDrawn > kForgottenAfter; });
    vertices_.clear();
    targets_ = {{offscreen ? surfaces_[0].get() : nullptr, kStage}};
    gl_.Viewport(0, 0, width, height);
    aim();
    gl_.ClearColor(0, 0, 0, 1);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
}

void GlCanvas::flush() {
    if (vertices_.empty()) return;
    GLuint& program = programs_[static_cast<int>(batch_.program)];
    if (program == 0) program = buildProgram(gl_, batch_.program);
    gl_.UseProgram(program);
    if (batch_.program == Program::Filter || batch_.program == Program::Halo) {
        const GLsizei rows = batch_.program == Program::Filter ? 3 : 1;
        gl_.Uniform4fv(gl_.GetUniformLocation(program, "settings"), rows, settings_[0].data());
    }
    (batch_.blend == Blend::Replace ? gl_.Disable : gl_.Enable)(GL_BLEND);
    if (batch_.blend == Blend::Mask) {
        gl_.BlendFunc(GL_ZERO, GL_SRC_ALPHA);
    } else {
        gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    gl_.BindTexture(GL_TEXTURE_2D, batch_.texture);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        gl_.TexParameteri(GL_TEXTURE_2D, filter, batch_.smoothed ? GL_LINEAR : GL_NEAREST);
    }
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                   vertices_.data(), GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

void GlCanvas::finish() {
    flush();
    gl_.Finish();
}

Image GlCanvas::snapshot() {
    flush();
    const std::ptrdiff_t row = std::ptrdiff_t{4} * width_;
    Image image{width_, height_, std::vector<std::uint8_t>(row * height_)};
    gl_.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL's rows run from the bottom.
    for (int y = 0; y < height_ / 2; ++y) {
        const auto upper = image.pixels.begin() + y * row;
        std::swap_ranges(upper, upper + row, image.pixels.end() - (y + 1) * row);
    }
    return image;
}

std::unique_ptr<Texture> GlCanvas::upload(const Image& image) {
    return std::make_unique<GlTexture>(gl_, image.width, image.height, image.pixels.data());
}

void GlCanvas::drawPicture(const Texture& texture, std::span<const Patch> patches, Grain grain,
                           const Matrix& transform, const Shade& shade) {
    if (patches.empty()) return;
    const auto& own = static_cast<const GlTexture&>(texture);
    const Point texel{1 / static_cast<float>(own.width), 1 / static_cast<float>(own.height)};
    const float pixelsPerPoint = transform.meanScale() * static_cast<float>(width_) / kStage.width;
    const float shrinkage = patches[0].source.width / patches[0].area.width / pixelsPerPoint;

    const Program fullSize = changesNothing(shade) ? Program::Plain : Program::Shaded;
    use({own.id, shrinkage > kShrunk ? Program::Shrunk : fullSize,
         grain.opaque && shade.alpha >= 1 ? Blend::Replace : Blend::Over, !grain.gradual});
    for (const Patch& patch : patches) {
        addQuad(cornersOf(patch.area, transform), Matrix{texel.x, 0, 0, texel.y, 0, 0} * patch.source,
                texel * std::min(shrinkage / 4, 1.4F), shade);
    }
}

void GlCanvas::fillPolygon(std::span<const Point> corners, const Matrix& transform, const Shade& shade) {
    use({disc_->id, Program::Shaded, Blend::Over});
    for (std::size_t next = 2; next < corners.size(); ++next) {
        for (const Point corner : {corners[0], corners[next - 1], corners[next]}) {
            addVertex(transform * corner, {0.5F, 0.5F}, {}, shade);
        }
    }
}

void GlCanvas::drawLine(std::span<const Point> points, float width, const Matrix& transform,
                        const Shade& shade) {
    addLine(points, 0, width, transform, shade);
}

void GlCanvas::addLine(std::span<const Point> points, std::size_t first, float width, const Matrix& transform,
                       const Shade& shade) {
    use({disc_->id, Program::Shaded, Blend::Over});
    const float reach = width / 2 * (kDiscSize / 2.0F) / kDiscRadius;
    for (std::size_t index = first; index < points.size(); ++index) {
        const Point to = points[index], from = points[index > 0 ? index - 1 : 0], along = to - from;
        addQuad(cornersOf(Rect{to.x, to.y, 0, 0}.grown(reach), transform), {0, 0, 1, 1}, {}, shade);
        if (along.length() == 0) continue;
        const Point across = Point{-along.y, along.x} * (reach / along.length());
        addQuad({transform * (from - across), transform * (to - across), transform * (to + across),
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
    const bool outgrown = !kept.surface || kept.generation != growing.generation ||
                          reach.united(kept.area) != kept.area || density > kept.density * 1.4F ||
                          density < kept.density * 0.7F || strokes.size() < kept.strokes ||
                          (kept.strokes > 0 && strokes[kept.strokes - 1].points.size() < kept.points);
    if (outgrown) {
        // With room to grow, so that a finger going on does not make it anew at once.
        constexpr float kLargestSide = 2048;
        const Rect area = reach.grown(std::max(reach.width, reach.height) / 4 + 8);
        const float fitting = std::min(density, kLargestSide / std::max(area.width, area.height));
        kept = {std::make_unique<Surface>(gl_, static_cast<int>(std::ceil(area.width * fitting)),
                                          static_cast<int>(std::ceil(area.height * fitting))),
                area,
                fitting,
                growing.generation,
                0,
                0,
                pictures_};
    }
    paintNewStrokes(kept, strokes);

    const bool plain = changesNothing(shade) && shade.add == Colour{};
    use({kept.surface->id, plain ? Program::Plain : Program::Shaded, Blend::Over});
    addQuad(cornersOf(kept.area, transform), {0, 1, 1, -1}, {}, shade);
}

void GlCanvas::paintNewStrokes(KeptStrokes& kept, std::span<const Stroke> strokes) {
    const std::size_t partly = kept.strokes > 0 ? kept.strokes - 1 : 0;
    if (strokes.size() == kept.strokes && (kept.strokes == 0 || strokes[partly].points.size() == kept.points))
        return;
    flush();
    Surface& surface = *kept.surface;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    gl_.Viewport(0, 0, surface.width, surface.height);
    gl_.Scissor(0, 0, surface.width, surface.height);
    if (kept.strokes == 0) {
        gl_.ClearColor(0, 0, 0, 0);
        gl_.Clear(GL_COLOR_BUFFER_BIT);
    }
    const Rect& area = kept.area;
    const Matrix onSurface{kStage.width / area.width,
                           0,
                           0,
                           kStage.height / area.height,
                           -area.x * kStage.width / area.width,
                           -area.y * kStage.height / area.height};
    for (std::size_t index = partly; index < strokes.size(); ++index) {
        const Stroke& stroke = strokes[index];
        const std::size_t first = index < kept.strokes ? kept.points : 0;
        addLine(stroke.points, first, stroke.width, onSurface, Shade::tint(stroke.colour, 1));
    }
    kept.strokes = strokes.size();
    kept.points = strokes.back().points.size();
    flush();
    gl_.Viewport(0, 0, width_, height_);
    aim();
}

void GlCanvas::pushClip(const Rect& area) {
    flush();
    targets_.push_back({targets_.back().surface, targets_.back().area.intersected(area)});
    aim();
}

void GlCanvas::popClip() {
    flush();
    targets_.pop_back();
    aim();
}

void GlCanvas::pushLayer(const Rect& area, float glowReach) {
    flush();
    if (++depth_ == surfaces_.size()) surfaces_.push_back(std::make_unique<Surface>(gl_, width_, height_));
    // A glow looks beyond the layer's edge, where an earlier layer's picture must not be left lying.
    // A halo of fewer pixels also reaches out by one of its own pixels, which is at most a quarter of its
    // blur.
    const float cleared = std::min(glowReach, kWidestGlow) * 5 / 4 + 1;
    targets_.push_back(
        {surfaces_[depth_].get(), area.empty() ? Rect{} : area.grown(cleared).intersected(kStage)});
    aim();
    gl_.ClearColor(0, 0, 0, 0);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    targets_.back().area = area.intersected(kStage);
    aim();
}

void GlCanvas::popLayer(const LayerEffect& effect) {
    const Target layer = leaveLayer();
    if (effect.glow) drawHalo(layer, *effect.glow, effect.shade);
    if (effect.filter) settings_ = *effect.filter;
    layDown(layer, effect.filter ? Program::Filter : Program::Shaded, Blend::Over, effect.shade);
}

void GlCanvas::popLayerAsMask() { layDown(leaveLayer(), Program::Plain, Blend::Mask, {}); }

GlCanvas::Surface& GlCanvas::shrunkSurface(int shrink) {
    auto& surface = shrunk_[shrink];
    if (!surface)
        surface =
            std::make_unique<Surface>(gl_, (width_ + shrink - 1) / shrink, (height_ + shrink - 1) / shrink);
    return *surface;
}

// A halo is soft, so it is worked out on fewer pixels than the picture has, as many fewer as its blur
// allows, and then stretched over the picture. Every one of its pixels looks at forty of the layer's.
void GlCanvas::drawHalo(const Target& layer, const Glow& glow, const Shade& shade) {
    const float blur = std::min(glow.blur, kWidestGlow);
    settings_[0] = {glow.colour.r, glow.colour.g, glow.colour.b, glow.strength};
    const Point spread{blur / kStage.width, blur / kStage.height};
    const float blurPixels = blur * static_cast<float>(width_) / kStage.width;
    constexpr float kPixelsOfBlurPerShrunkPixel = 4;
    const int shrink = std::clamp(static_cast<int>(blurPixels / kPixelsOfBlurPerShrunkPixel), 1, 8);
    if (shrink == 1) return layDown(layer, Program::Halo, Blend::Over, shade, spread);

    const float shrunkPixel = static_cast<float>(shrink) * kStage.width / static_cast<float>(width_);
    const Rect area = layer.area.grown(shrunkPixel).intersected(kStage);
    if (area.empty()) return;
    flush();
    Surface& halo = shrunkSurface(shrink);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, halo.framebuffer);
    gl_.Viewport(0, 0, halo.width, halo.height);
    const auto across = [&](float x) {
        return static_cast<GLint>(std::floor(x / kStage.width * halo.width));
    };
    const auto down = [&](float y) {
        return static_cast<GLint>(std::floor(y / kStage.height * halo.height));
    };
    const GLint left = across(area.x), top = down(area.y);
    gl_.Scissor(left, halo.height - down(area.bottom()) - 1, across(area.right()) - left + 1,
                down(area.bottom()) - top + 1);
    gl_.ClearColor(0, 0, 0, 0);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    layDown({layer.surface, area}, Program::Halo, Blend::Replace, shade, spread);
    gl_.Viewport(0, 0, width_, height_);
    aim();
    layDown({&halo, area}, Program::Plain, Blend::Over, {});
}

GlCanvas::Target GlCanvas::leaveLayer() {
    const Target layer = targets_.back();
    popClip();
    --depth_;
    return layer;
}

void GlCanvas::layDown(const Target& layer, Program program, Blend blend, const Shade& shade, Point spread) {
    const Rect& area = layer.area;
    if (area.empty()) return;
    use({layer.surface->id, program, blend});
    const Rect upsideDown{area.x / kStage.width, 1 - area.y / kStage.height, area.width / kStage.width,
                          -area.height / kStage.height};
    addQuad(cornersOf(area), upsideDown, spread, shade);
    flush();
}

void GlCanvas::use(const Batch& batch) {
    if (batch != batch_) flush();
    batch_ = batch;
}

void GlCanvas::addQuad(const std::array<Point, 4>& corners, const Rect& source, Point spread,
                       const Shade& shade) {
    const auto sources = cornersOf(source);
    for (const int corner : {0, 1, 2, 0, 2, 3}) addVertex(corners[corner], sources[corner], spread, shade);
}

void GlCanvas::addVertex(Point at, Point source, Point spread, const Shade& shade) {
    vertices_.push_back({at.x * 2 / kStage.width - 1, 1 - at.y * 2 / kStage.height, source.x, source.y,
                         spread.x, spread.y, shade.keep, shade.alpha, shade.add.r, shade.add.g, shade.add.b});
}

void GlCanvas::aim() {
    const Target& target = targets_.back();
    gl_.BindFramebuffer(GL_FRAMEBUFFER, target.surface ? target.surface->framebuffer : windowFramebuffer_);
    const Rect area = target.area.empty() ? Rect{} : target.area;
    const auto across = [this](float x) {
        return static_cast<GLint>(std::lround(x / kStage.width * static_cast<float>(width_)));
    };
    const auto down = [this](float y) {
        return static_cast<GLint>(std::lround(y / kStage.height * static_cast<float>(height_)));
    };
    gl_.Scissor(across(area.x), height_ - down(area.bottom()), across(area.right()) - across(area.x),
                down(area.bottom()) - down(area.y));
}

}  // namespace nolie
