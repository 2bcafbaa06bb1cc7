// DrawItem a picture that has been written down: layers first, then the room, then the rest.

#include <algorithm>

#include "platform/desktop/changed_areas.h"
#include "platform/desktop/gl_canvas.h"
#include "platform/desktop/gl_canvas_parts.h"
#include "platform/desktop/settled_drawings.h"

namespace nolie {
namespace {

constexpr float kWidestGlow = 24;
/// Pictures drawn after which a layer's picture that none of them used is let go.
constexpr long kLayersForgottenAfter = 100;
/// What the layers' pictures may take, beyond those of the picture being drawn.
constexpr std::size_t kLayerBytes = std::size_t{24} << 20;
/// Each part of the screen that is drawn again costs a pass over the picture's list, but fewer parts cover
/// more that did not change: a crowd of puppets that all move a little, spread over half the screen, is
/// drawn quickest in about so many.
constexpr std::size_t kMostChangedParts = 16;
/// Each part shown costs a copy to the screen.
constexpr std::size_t kMostShownParts = 2 * kMostChangedParts;
/// Where so much of the screen changes, it is drawn whole.
constexpr double kMostlyChanged = 0.6;
/// A room's picture drawn anew is drawn in so many bands, one in each picture, so that no one picture pays
/// for all of it; the pictures before the last are drawn without the room.
constexpr int kRoomBands = 3;
/// A drawing that has moved less than this many pixels since it was shown, or changed its shade by less
/// than one step of the screen's 256, is not drawn again.
constexpr float kUnseenPixels = 1.0F;
constexpr float kUnseenShade = 1.0F / 255;

/// A large new drawing, such as a veil, is drawn over what the window still shows beneath it, where that
/// is as it is now, when it covers at least so much of the screen.
constexpr float kLargeDrawing = 0.5F;

using PixelBox = GlCanvas::PixelBox;

std::size_t bytesOf(const std::unique_ptr<GlCanvas::Surface>& surface) {
    return surface ? std::size_t{4} * static_cast<std::size_t>(surface->width * surface->height) : 0;
}

}  // namespace

bool GlCanvas::flush() {
    if (!rendered_) drewNew_ = render();
    return drewNew_;
}

void GlCanvas::finish() {
    flush();
    gl_.Finish();
}

Image GlCanvas::snapshot() {
    flush();
    aim(mainTarget(), kStage);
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

void GlCanvas::drawAgain() {
    flush();
    std::erase_if(keptLayers_, [this](const auto& kept) { return kept->madeIn == renders_; });
    for (const auto& kept : keptLayers_) {
        if (kept->haloMadeIn == renders_) kept->halo.reset();
    }
    stillRoom_ = stillRoomBefore_;
    roomBandsLaid_ = roomBandsLaidBefore_;
    last_ = previous_;
    lastValid_ = previousValid_;
    windowHolds_ = windowHeldBefore_;
    rendered_ = false;
    drawingAgain_ = true;
    finish();
    drawingAgain_ = false;
}

// Layers that have not been used for a while go, all of them when the picture has nothing in common with
// the last, and then as many of the others as exceed the memory that
// layers may take, those unused longest first.
void GlCanvas::forgetLayers(bool sceneChanged) {
    std::erase_if(keptLayers_, [&](const auto& kept) {
        const long unused = renders_ - kept->lastUsed;
        return unused > kLayersForgottenAfter || (sceneChanged && unused > 0);
    });
    std::ranges::sort(keptLayers_, std::greater<>(), [](const auto& kept) { return kept->lastUsed; });
    std::size_t bytes = 0;
    std::erase_if(keptLayers_, [&](const auto& kept) {
        bytes += bytesOf(kept->surface) + bytesOf(kept->halo);
        return bytes > kLayerBytes && kept->lastUsed != renders_;
    });
}

std::size_t GlCanvas::keptBytes() const {
    std::size_t total = bytesOf(room_) + bytesOf(offscreenSurface_);
    for (const auto& kept : keptLayers_) total += bytesOf(kept->surface) + bytesOf(kept->halo);
    for (const auto& [key, kept] : keptStrokes_) total += bytesOf(kept.surface);
    return total;
}

GlCanvas::Target GlCanvas::mainTarget() const {
    return {offscreen_ ? offscreenSurface_.get() : nullptr, {0, 0, width_, height_}};
}

bool GlCanvas::render() {
    rendered_ = true;
    previous_ = last_;
    previousValid_ = lastValid_;
    windowHeldBefore_ = windowHolds_;
    stillRoomBefore_ = stillRoom_;
    roomBandsLaidBefore_ = roomBandsLaid_;
    const bool sameTarget = keeping_ && lastValid_ && lastWasOffscreen_ == offscreen_;
    if (!drawingAgain_) {
        drifting_.clear();
        Settled settled;
        if (sameTarget) {
            settled = settle(picture_, last_,
                             {2 * kUnseenPixels / static_cast<float>(width_),
                              2 * kUnseenPixels / static_cast<float>(height_), kUnseenShade});
            drifting_ = stillMoving(settled, writtenUnshown_);
        }
        writtenUnshown_ = std::move(settled.written);
        putBack_ = std::move(settled.putBack);
    }
    const std::vector<bool>& drifting = drifting_;
    if (sameTarget && sameItems(picture_, last_)) return false;
    ++renders_;
    aimed_ = false;  // another canvas may have drawn since
    lastWasOffscreen_ = offscreen_;
    const PixelBox everywhere{0, 0, width_, height_};
    const bool targetHolds = sameTarget && (offscreen_ || windowHolds_);
    // Drawn again, the picture is drawn in the same parts, with what caught up then.
    if (!drawingAgain_) {
        changed_ = targetHolds ? changedBoxes(last_, picture_) : std::vector{everywhere};
        catchUpWithinChanges();
        drawnOver_ = targetHolds ? drawnOverWhatIsShown() : DrawnOver{};
    }

    prepared_.clear();
    reusedLayers_ = 0;
    madeAnew_ = {};
    prepareLayers(picture_);
    const Target whole = mainTarget();
    StillRoom::Choice choice;
    if (keeping_) choice = stillRoom_.choose(picture_, drifting);
    const bool roomLaid = choice.used() && layRoom(choice);
    // Each part that changed is drawn anew from the bottom up: the room or black, and then what is not in the
    // room and reaches into it.
    std::vector<bool> skipped = roomLaid ? choice.inRoom : std::vector<bool>{};
    skipped.resize(picture_.size(), false);
    // Where what lies beneath a large new drawing is shown as it is, only that drawing and what lies above
    // it are drawn, over what is shown, once what lies beneath has been drawn again where it is not.
    const bool over = !drawnOver_.over.empty();
    const std::size_t veil = over ? drawnOver_.first : picture_.size();
    const auto drawWithin = [&](const PixelBox& part, std::size_t from, std::size_t to) {
        const Rect area = pointsOf(part);
        std::vector<bool> outside(picture_.size());
        for (std::size_t index = 0; index < picture_.size(); ++index)
            outside[index] =
                index < from || index >= to || skipped[index] || !picture_[index].reach().overlaps(area);
        draw(picture_, whole, outside);
    };
    for (const PixelBox& part : over ? drawnOver_.beneath : changed_) {
        within_ = part;
        aimed_ = false;
        aim(whole, kStage);
        if (roomLaid) {
            quadOver(everywhere, *room_, {1, 1}, {}, {room_->id, Program::Plain, Blend::Replace, false}, {});
        } else {
            gl_.ClearColor(0, 0, 0, 1);
            gl_.Clear(GL_COLOR_BUFFER_BIT);
        }
        drawWithin(part, 0, veil);
    }
    for (const PixelBox& part : drawnOver_.over) {
        within_ = part;
        aimed_ = false;
        drawWithin(part, veil, picture_.size());
    }
    sendVertices();
    within_.reset();
    aimed_ = false;

    // Shown in the parts that lie outside those drawn again beneath, and in those, where they are few; else
    // whole, at one copy to the screen rather than dozens, and taken for a picture drawn whole.
    if (over) {
        changed_ = piecesOutside(drawnOver_.over, drawnOver_.beneath);
        changed_.insert(changed_.end(), drawnOver_.beneath.begin(), drawnOver_.beneath.end());
        if (changed_.size() > kMostShownParts) changed_ = {everywhere};
    }
    last_ = picture_;
    lastValid_ = true;
    windowHolds_ = !offscreen_ && windowKeeps_;
    forgetLayers(!choice.used() && reusedLayers_ == 0);
    return true;
}

// A veil that comes over the screen while a puppet moves beneath it needs the room and the puppet drawn again
// only where the puppet moved: elsewhere, what the window shows is what lies beneath the veil. Drawn over
// it, the veil and what lies above it make the new picture there.
GlCanvas::DrawnOver GlCanvas::drawnOverWhatIsShown() const {
    const auto large = std::ranges::find_if(picture_, [&](const DrawItem& drawing) {
        const Rect& reach = drawing.reach();
        return reach.width * reach.height >= kLargeDrawing * kStage.width * kStage.height &&
               std::ranges::find(last_, drawing) == last_.end();
    });
    if (large == picture_.end()) return {};
    const std::vector<DrawItem> below(picture_.begin(), large);
    std::vector<PixelBox> beneath = changedBoxes(last_, below);
    if (beneath.size() == 1 && beneath.front() == PixelBox{0, 0, width_, height_}) return {};
    // The veil is laid once on each pixel, over all that changed, where what lies beneath is drawn again
    // too. Cut into many parts, it costs more passes over the drawings than it saves.
    std::vector<PixelBox> laid = changed_;
    laid.insert(laid.end(), beneath.begin(), beneath.end());
    std::vector<PixelBox> over = piecesOutside(laid, {});
    if (over.size() > kMostChangedParts) return {};
    return {static_cast<std::size_t>(large - picture_.begin()), std::move(over), std::move(beneath)};
}

// A drawing shown where it was while it moves on by less than a pixel is drawn where it now is when all of
// it, there and here, lies in a part that is drawn again anyway. That costs nothing, and it moves on from
// there with the rest of its puppet, which is then drawn again once its quickest piece has moved a pixel,
// rather than whenever any piece has.
void GlCanvas::catchUpWithinChanges() {
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
               inner.bottom() <= outer.bottom();
    };
    std::vector<Rect> parts;
    for (const PixelBox& part : changed_) parts.push_back(pointsOf(part));
    const auto drawnAgain = [&](const Rect& reach) {
        return std::ranges::any_of(parts, [&](const Rect& part) { return inside(reach, part); });
    };
    std::size_t written = 0;
    for (std::size_t index = 0; index < putBack_.size(); ++index) {
        if (!putBack_[index]) continue;
        const DrawItem& now = writtenUnshown_[written++];
        // One that has stopped stays where it is shown, in the room if it is there.
        if (!drifting_[index]) continue;
        if (drawnAgain(now.reach()) && drawnAgain(picture_[index].reach())) picture_[index] = now;
    }
}

// Where the room's picture holds a room that is known, only the parts in which the new one differs from it
// are drawn again, as when a toy is taken from a shelf. A room drawn anew is drawn a band at a time, while
// what it holds stays as it was chosen; if that changes first, it is begun again.
bool GlCanvas::layRoom(const StillRoom::Choice& choice) {
    const bool known = room_ && roomBandsLaid_ == kRoomBands && !choice.replaced.empty();
    if (choice.redraw && known) {
        std::vector<DrawItem> inRoom;
        for (std::size_t index = 0; index < picture_.size(); ++index) {
            if (choice.inRoom[index]) inRoom.push_back(picture_[index]);
        }
        drawRoom(choice, changedBoxes(choice.replaced, inRoom));
        return true;
    }
    if (choice.redraw) roomBandsLaid_ = 0;
    if (roomBandsLaid_ < kRoomBands) {
        const int top = height_ * roomBandsLaid_ / kRoomBands,
                  bottom = height_ * (roomBandsLaid_ + 1) / kRoomBands;
        drawRoom(choice, {{0, top, width_, bottom - top}});
        ++roomBandsLaid_;
    }
    return roomBandsLaid_ == kRoomBands;
}

void GlCanvas::drawRoom(const StillRoom::Choice& choice, const std::vector<PixelBox>& parts) {
    const PixelBox everywhere{0, 0, width_, height_};
    if (!room_) room_ = std::make_unique<Surface>(gl_, ++serials_, width_, height_);
    const Target room{room_.get(), everywhere};
    madeAnew_.room = true;
    for (const PixelBox& part : parts) {
        madeAnew_.roomShare +=
            static_cast<double>(part.width) * part.height / (static_cast<double>(width_) * height_);
        within_ = part;
        aimed_ = false;
        aim(room, kStage);
        gl_.ClearColor(0, 0, 0, 1);
        gl_.Clear(GL_COLOR_BUFFER_BIT);
        const Rect area = pointsOf(part);
        std::vector<bool> outside(picture_.size(), true);
        for (std::size_t index = 0; index < picture_.size(); ++index)
            outside[index] = !choice.inRoom[index] || !picture_[index].reach().overlaps(area);
        draw(picture_, room, outside);
    }
    sendVertices();
    within_.reset();
    aimed_ = false;
}

std::vector<GlCanvas::PixelBox> GlCanvas::changedBoxes(const std::vector<DrawItem>& before,
                                                       const std::vector<DrawItem>& now) const {
    const PixelBox everywhere{0, 0, width_, height_};
    std::vector<PixelBox> boxes;
    double changedPixels = 0;
    for (const Rect& area : joinedAreas(changedAreas(before, now), kMostChangedParts)) {
        const PixelBox box = pixelsAround(area);
        if (box.width <= 0 || box.height <= 0) continue;
        boxes.push_back(box);
        changedPixels += static_cast<double>(box.width) * box.height;
    }
    if (changedPixels > kMostlyChanged * width_ * height_) return {everywhere};
    return boxes;
}

void GlCanvas::draw(const std::vector<DrawItem>& drawings, const Target& target,
                    const std::vector<bool>& skipped) {
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        if (!skipped.empty() && skipped[index]) continue;
        const DrawItem& drawing = drawings[index];
        aim(target, drawing.clip);
        if (drawing.layer) {
            layDown(*drawing.layer);
        } else {
            send(drawing);
        }
    }
}

void GlCanvas::send(const DrawItem& drawing) {
    if (drawing.batch != sent_) sendVertices();
    sent_ = drawing.batch;
    vertices_.insert(vertices_.end(), drawing.vertices.begin(), drawing.vertices.end());
}

void GlCanvas::sendVertices() {
    if (vertices_.empty()) return;
    // A shade that only fades or darkens is a product alone, which a software renderer draws much faster.
    const bool faded =
        sent_.program == Program::Shaded && std::ranges::all_of(vertices_, [](const Vertex& vertex) {
            return vertex.addR == 0 && vertex.addG == 0 && vertex.addB == 0;
        });
    const Program chosen = faded ? Program::Faded : sent_.program;
    GLuint& program = programs_[static_cast<int>(chosen)];
    if (program == 0) program = buildProgram(gl_, chosen);
    gl_.UseProgram(program);
    if (sentSettings_) {
        const GLsizei rows = sent_.program == Program::Filter ? 3 : 1;
        gl_.Uniform4fv(gl_.GetUniformLocation(program, "settings"), rows, (*sentSettings_)[0].data());
    }
    (sent_.blend == Blend::Replace ? gl_.Disable : gl_.Enable)(GL_BLEND);
    if (sent_.blend == Blend::Mask) {
        gl_.BlendFunc(GL_ZERO, GL_SRC_ALPHA);
    } else {
        gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    const auto bind = [this](GLuint texture, bool smoothed) {
        gl_.BindTexture(GL_TEXTURE_2D, texture);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            gl_.TexParameteri(GL_TEXTURE_2D, filter, smoothed ? GL_LINEAR : GL_NEAREST);
    };
    if (sent_.under) {
        gl_.ActiveTexture(GL_TEXTURE1);
        bind(sent_.under, sent_.underSmoothed);
        gl_.ActiveTexture(GL_TEXTURE0);
    }
    bind(sent_.texture, sent_.smoothed);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                   vertices_.data(), GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

void GlCanvas::aim(const Target& target, const Rect& clip) {
    if (aimed_ && aimedAt_ == target && aimedClip_ == clip) return;
    sendVertices();
    if (!aimed_ || aimedAt_ != target) {
        gl_.BindFramebuffer(GL_FRAMEBUFFER,
                            target.surface ? target.surface->framebuffer : windowFramebuffer_);
        // The surface holds only its box of the picture.
        gl_.Viewport(-target.box.x, target.box.y + target.box.height - height_, width_, height_);
    }
    aimed_ = true;
    aimedAt_ = target;
    aimedClip_ = clip;
    const PixelBox& box = target.box;
    PixelBox shown = pixelsOf(clip);
    if (within_ && (target == mainTarget() || (room_ && target.surface == room_.get()))) {
        const int left = std::max(shown.x, within_->x), top = std::max(shown.y, within_->y);
        shown = {left, top, std::min(shown.x + shown.width, within_->x + within_->width) - left,
                 std::min(shown.y + shown.height, within_->y + within_->height) - top};
    }
    const int left = std::max(shown.x, box.x), top = std::max(shown.y, box.y);
    const int right = std::min(shown.x + shown.width, box.x + box.width);
    const int bottom = std::min(shown.y + shown.height, box.y + box.height);
    if (right <= left || bottom <= top) return gl_.Scissor(0, 0, 0, 0);
    gl_.Scissor(left - box.x, box.y + box.height - bottom, right - left, bottom - top);
}

GlCanvas::PixelBox GlCanvas::pixelsOf(const Rect& area) const {
    if (area.empty()) return {};
    const auto across = [this](float x) {
        return static_cast<int>(std::lround(x / kStage.width * static_cast<float>(width_)));
    };
    const auto down = [this](float y) {
        return static_cast<int>(std::lround(y / kStage.height * static_cast<float>(height_)));
    };
    return {across(area.x), down(area.y), across(area.right()) - across(area.x),
            down(area.bottom()) - down(area.y)};
}

GlCanvas::PixelBox GlCanvas::pixelsAround(const Rect& area) const {
    if (area.empty()) return {};
    const auto scaled = [](float at, float of, int pixels) { return at / of * static_cast<float>(pixels); };
    const int left = std::max(0, static_cast<int>(std::floor(scaled(area.x, kStage.width, width_))));
    const int top = std::max(0, static_cast<int>(std::floor(scaled(area.y, kStage.height, height_))));
    const int right =
        std::min(width_, static_cast<int>(std::ceil(scaled(area.right(), kStage.width, width_))));
    const int bottom =
        std::min(height_, static_cast<int>(std::ceil(scaled(area.bottom(), kStage.height, height_))));
    return {left, top, right - left, bottom - top};
}

Rect GlCanvas::pointsOf(const PixelBox& box) const {
    const float across = kStage.width / static_cast<float>(width_),
                down = kStage.height / static_cast<float>(height_);
    return {static_cast<float>(box.x) * across, static_cast<float>(box.y) * down,
            static_cast<float>(box.width) * across, static_cast<float>(box.height) * down};
}

void GlCanvas::prepareLayers(const std::vector<DrawItem>& drawings) {
    for (const DrawItem& drawing : drawings) {
        if (!drawing.layer) continue;
        prepareLayers(drawing.layer->inside);
        KeptLayer& kept = keptLayerFor(drawing.layer);
        prepared_[drawing.layer.get()] = &kept;
        const auto& glow = drawing.layer->effect.glow;
        if (glow && (!kept.halo || kept.haloBlur != glow->blur)) makeHalo(kept, *glow);
    }
}

// A layer whose content is as it was is drawn from what was kept; another takes the surface of a layer
// that this picture does not use, as long as it is large enough.
GlCanvas::KeptLayer& GlCanvas::keptLayerFor(const std::shared_ptr<const LayerItem>& layer) {
    for (const auto& kept : keptLayers_) {
        if (keeping_ && kept->content->sameContent(*layer)) {
            kept->lastUsed = renders_;
            ++reusedLayers_;
            return *kept;
        }
    }
    const PixelBox box = pixelsOf(layer->area);
    const auto fits = [&](const KeptLayer& kept) {
        const auto& surface = *kept.surface;
        return kept.lastUsed != renders_ && surface.width >= box.width && surface.height >= box.height &&
               surface.width * surface.height <= 2 * box.width * box.height + 4096;
    };
    KeptLayer* chosen = nullptr;
    for (const auto& kept : keptLayers_) {
        if (fits(*kept) && (!chosen || kept->lastUsed < chosen->lastUsed)) chosen = kept.get();
    }
    if (!chosen) {
        chosen = keptLayers_.emplace_back(std::make_unique<KeptLayer>()).get();
        chosen->surface =
            std::make_unique<Surface>(gl_, ++serials_, std::max(box.width, 1), std::max(box.height, 1));
    }
    chosen->content = layer;
    chosen->box = box;
    chosen->halo.reset();
    chosen->madeIn = chosen->lastUsed = renders_;
    ++madeAnew_.layers;

    const Target target{chosen->surface.get(), box};
    aim(target, layer->area);
    // All of it, as a glow looks beyond the layer's own pixels.
    gl_.Scissor(0, 0, chosen->surface->width, chosen->surface->height);
    gl_.ClearColor(0, 0, 0, 0);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    aimed_ = false;
    draw(layer->inside, target);
    sendVertices();
    return *chosen;
}

// A halo is soft, so it is worked out on fewer pixels than the picture has, as many fewer as its blur
// allows, and then stretched over the picture. Every one of its pixels looks at 24 of the layer's. What is
// kept is how much of it covers each pixel; its colour and strength are given as it is laid down.
void GlCanvas::makeHalo(KeptLayer& kept, const Glow& glow) {
    const float blur = std::min(glow.blur, kWidestGlow);
    const float blurPixels = blur * static_cast<float>(width_) / kStage.width;
    constexpr float kPixelsOfBlurPerShrunkPixel = 4;
    const int shrink = std::clamp(static_cast<int>(blurPixels / kPixelsOfBlurPerShrunkPixel), 1, 8);
    const int wide = (kept.box.width + shrink - 1) / shrink, high = (kept.box.height + shrink - 1) / shrink;
    if (!kept.halo || kept.halo->width < wide || kept.halo->height < high)
        kept.halo = std::make_unique<Surface>(gl_, ++serials_, std::max(wide, 1), std::max(high, 1));
    kept.haloBlur = glow.blur;
    kept.haloShrink = shrink;
    kept.haloMadeIn = renders_;
    ++madeAnew_.halos;

    sendVertices();
    aimed_ = false;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, kept.halo->framebuffer);
    gl_.Viewport(0, 0, wide, high);
    gl_.Scissor(0, 0, kept.halo->width, kept.halo->height);
    const Surface& layer = *kept.surface;
    const float width = static_cast<float>(layer.width), height = static_cast<float>(layer.height);
    const Point reach{static_cast<float>(wide * shrink) / width, static_cast<float>(high * shrink) / height};
    const Point spread{blurPixels / width, blur * static_cast<float>(height_) / kStage.height / height};
    DrawItem cover;
    addQuad(cover, cornersOf(kStage), {0, reach.y, reach.x, -reach.y}, spread, {});
    sent_ = {layer.id, Program::Cover, Blend::Replace};
    vertices_ = std::move(cover.vertices);
    sendVertices();
}

void GlCanvas::layDown(const LayerItem& layer) {
    const KeptLayer& kept = *prepared_.at(&layer);
    if (kept.box.width <= 0 || kept.box.height <= 0) return;
    const Point extent{static_cast<float>(kept.box.width) / static_cast<float>(kept.surface->width),
                       static_cast<float>(kept.box.height) / static_cast<float>(kept.surface->height)};
    const GLuint picture = kept.surface->id;
    if (layer.isMask)
        return quadOver(kept.box, *kept.surface, extent, {}, {picture, Program::Plain, Blend::Mask}, {});

    const LayerEffect& effect = layer.effect;
    if (effect.glow && kept.halo) {
        const int shrink = kept.haloShrink;
        const int wide = (kept.box.width + shrink - 1) / shrink,
                  high = (kept.box.height + shrink - 1) / shrink;
        const PixelBox box{kept.box.x, kept.box.y + kept.box.height - high * shrink, wide * shrink,
                           high * shrink};
        haloSettings_[0] = {effect.glow->colour.r, effect.glow->colour.g, effect.glow->colour.b,
                            effect.glow->strength};
        quadOver(box, *kept.halo,
                 {static_cast<float>(wide) / static_cast<float>(kept.halo->width),
                  static_cast<float>(high) / static_cast<float>(kept.halo->height)},
                 {}, {kept.halo->id, Program::Glow, Blend::Over}, effect.shade, &haloSettings_);
    }
    const Program program = effect.filter ? Program::Filter : Program::Shaded;
    quadOver(kept.box, *kept.surface, extent, {}, {picture, program, Blend::Over}, effect.shade,
             effect.filter ? &*effect.filter : nullptr);
}

void GlCanvas::quadOver(const PixelBox& box, const GlTexture& /*texture*/, Point extent, Point spread,
                        const Batch& batch, const Shade& shade, const ColourMatrix* settings) {
    sendVertices();
    const auto points = [this](int pixels, int of, float size) {
        return static_cast<float>(pixels) * size / static_cast<float>(of);
    };
    const Rect area{points(box.x, width_, kStage.width), points(box.y, height_, kStage.height),
                    points(box.width, width_, kStage.width), points(box.height, height_, kStage.height)};
    DrawItem quad;
    addQuad(quad, cornersOf(area), {0, extent.y, extent.x, -extent.y}, spread, shade);
    sent_ = batch;
    sentSettings_ = settings;
    vertices_ = std::move(quad.vertices);
    sendVertices();
    sentSettings_ = nullptr;
}

}  // namespace nolie
