#pragma once

#include <array>
#include <map>

#include "platform/canvas.h"
#include "platform/desktop/display_list.h"
#include "platform/desktop/gl.h"
#include "platform/desktop/still_room.h"

namespace nolie {

/// Draws the stage, stretched over the target, with OpenGL ES 2. Needs a current context all its life.
///
/// What the stage paints is written down, and drawn when the picture is finished. A software renderer
/// stops and waits every time a picture drawn into reads another that it has just drawn, so layers are laid
/// down first and kept for as long as what is in them stays the same; what stands still is drawn once into
/// a picture of the room; and a picture that would look like the last is not drawn at all.
class GlCanvas : public Canvas {
public:
    /// Pixels from the left and from the top.
    struct PixelBox {
        int x = 0, y = 0, width = 0, height = 0;
        friend bool operator==(const PixelBox&, const PixelBox&) = default;
    };

    GlCanvas();
    ~GlCanvas() override;

    /// Begins a picture of so many pixels in the window.
    void begin(int width, int height);
    /// Begins one that is only for `snapshot`.
    void beginOffscreen(int width, int height);
    /// Hands what has been drawn to the driver. Returns false if it looks as the last picture did, which
    /// is then still there.
    bool flush();
    /// Where the picture last drawn may differ from the one before; only there was it drawn. All of it where
    /// nothing was known of what the target held.
    const std::vector<PixelBox>& changed() const { return changed_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Whether the window still holds its picture once it has been shown, so that the next need only be
    /// drawn where it differs. Otherwise every picture in the window is drawn whole.
    void setWindowKeepsPicture(bool keeps) { windowKeeps_ = keeps; }
    /// Waits until the driver has drawn it.
    void finish();
    Image snapshot();
    /// Draws the last picture again with nothing more kept than when it was first drawn, and waits. It costs
    /// what it did, but a large new drawing that was drawn over what was shown is then drawn over itself.
    void drawAgain();
    /// The next picture is drawn even if it looks as the last did: the window has lost what it showed.
    void drawNextAnyway() { lastValid_ = false; }
    /// For comparing: draws every picture whole, keeping nothing.
    void setKeeping(bool keeping) { keeping_ = keeping; }
    /// What the pictures that it keeps of its own take.
    std::size_t keptBytes() const;
    /// The last picture drawn and the one it was drawn over, as written down, to look into what changes.
    const std::vector<DrawItem>& lastDrawn() const { return last_; }
    const std::vector<DrawItem>& drawnBefore() const { return previous_; }
    /// What the last picture drawn had to make anew besides the parts of the screen that changed.
    struct MadeAnew {
        int layers = 0;
        int halos = 0;
        bool room = false;
        double roomShare = 0;  ///< of the room's picture, drawn anew
    };
    const MadeAnew& madeAnew() const { return madeAnew_; }
    /// Where the last picture drew a large new drawing over what the target showed beneath it.
    struct DrawnOver {
        std::size_t first = 0;  ///< the drawing; those before it lie beneath
        /// Where it and what lies above it were drawn, once, over what lies beneath; apart from one another.
        std::vector<PixelBox> over;
        /// Where what lies beneath it was not shown as it is, and was drawn again first, from the bottom up.
        std::vector<PixelBox> beneath;
    };
    const DrawnOver& drawnOver() const { return drawnOver_; }

    void prepare(Image& image) const override;
    /// The order in which the driver keeps the canvas's pictures.
    ChannelOrder textureOrder() const { return gl_.textures.order; }
    /// Whether the driver draws with the processor.
    bool software() const { return gl_.software; }
    std::unique_ptr<Texture> upload(const Image& image) override;
    void drawPicture(const Texture& texture, std::span<const Patch> patches, Grain grain,
                     const Matrix& transform, const Shade& shade) override;
    void fillPolygon(std::span<const Point> corners, const Matrix& transform, const Shade& shade) override;
    void drawLine(std::span<const Point> points, float width, const Matrix& transform,
                  const Shade& shade) override;
    void drawStrokes(const GrowingStrokes& strokes, const Matrix& transform, const Shade& shade) override;
    void pushClip(const Rect& area) override;
    void popClip() override;
    void pushLayer(const Rect& area, float glowReach) override;
    void popLayer(const LayerEffect& effect) override;
    void popLayerAsMask() override;

    class GlTexture;
    class Surface;

private:
    struct KeptStrokes;
    struct KeptLayer;
    /// Where drawing goes: a surface and where on it the stage's origin lies, or the picture itself.
    struct Target {
        const Surface* surface = nullptr;
        PixelBox box;  ///< of the picture that the surface stands for
        friend bool operator==(const Target&, const Target&) = default;
    };
    /// The picture written down last, which the next may be drawn together with.
    struct LastPicture {
        const GlTexture* texture = nullptr;
        std::vector<Patch> patches;
        Matrix transform;
        Grain grain;
        bool plain = false;  ///< drawn as it is, neither shrunk nor shaded
        std::vector<DrawItem>* list = nullptr;
        std::size_t first = 0, end = 0;  ///< its drawings in `list`
        Rect clip;
    };
    /// A layer that is being written down.
    struct OpenLayer {
        std::shared_ptr<LayerItem> layer;
        std::vector<DrawItem>* outer;
    };

    void start(int width, int height, bool offscreen);

    // Writing down
    DrawItem& drawing(const Batch& batch, std::uint64_t texture, std::uint64_t version = 0);
    void addQuad(DrawItem& to, const std::array<Point, 4>& corners, const Rect& source, Point spread,
                 const Shade& shade) const;
    void addVertex(DrawItem& to, Point at, Point source, Point spread, const Shade& shade) const;
    /// Writes a picture of one colour down as that colour alone, where all that it shows is that colour.
    bool drawFlat(std::span<const Patch> patches, Grain grain, const Matrix& transform, const Shade& shade);
    /// Writes the picture down as one with the last, where it covers what the last covers or the last
    /// covers all that it does: then both are drawn in one pass, the last beneath it.
    bool pairWithLast(const GlTexture& over, std::span<const Patch> patches, Grain grain,
                      const Matrix& transform, const Shade& shade);
    void addLine(DrawItem& to, std::span<const Point> points, std::size_t first, float width,
                 const Matrix& transform, const Shade& shade) const;
    void endLayer(bool isMask, const LayerEffect& effect);

    // DrawItem
    /// Returns false if nothing was drawn, as the picture would look as the last one did.
    bool render();
    Target mainTarget() const;
    /// Draws where they are now the drawings on the move that were to be shown where they were, but lie
    /// wholly in the parts drawn again.
    void catchUpWithinChanges();
    DrawnOver drawnOverWhatIsShown() const;
    /// Where a picture made of `now` differs from one made of `before`: the whole of it where most does.
    std::vector<PixelBox> changedBoxes(const std::vector<DrawItem>& before,
                                       const std::vector<DrawItem>& now) const;
    /// Brings the room's picture up to date with the choice, and says whether this picture can lay it down.
    bool layRoom(const StillRoom::Choice& choice);
    /// Draws the drawings of the picture that go into the room into the room's picture, in those parts.
    void drawRoom(const StillRoom::Choice& choice, const std::vector<PixelBox>& parts);
    void aim(const Target& target, const Rect& clip);
    void draw(const std::vector<DrawItem>& drawings, const Target& target,
              const std::vector<bool>& skipped = {});
    void send(const DrawItem& drawing);
    void sendVertices();
    /// Draws what the layers of these drawings hold, and their halos, into pictures of their own.
    void prepareLayers(const std::vector<DrawItem>& drawings);
    /// After a picture has been drawn.
    void forgetLayers(bool sceneChanged);
    KeptLayer& keptLayerFor(const std::shared_ptr<const LayerItem>& layer);
    void makeHalo(KeptLayer& kept, const Glow& glow);
    void layDown(const LayerItem& layer);
    /// Covers the box with a texture's corner of that extent, at once.
    void quadOver(const PixelBox& box, const GlTexture& texture, Point extent, Point spread,
                  const Batch& batch, const Shade& shade, const ColourMatrix* settings = nullptr);
    void paintNewStrokes(KeptStrokes& kept, std::span<const Stroke> strokes);
    PixelBox pixelsOf(const Rect& area) const;
    /// The pixels that the area touches, if only in part.
    PixelBox pixelsAround(const Rect& area) const;
    Rect pointsOf(const PixelBox& box) const;

    Gl gl_;
    std::uint64_t serials_ = 0;
    std::array<GLuint, kProgramCount> programs_{};
    std::unique_ptr<GlTexture> disc_;
    std::unique_ptr<Surface> offscreenSurface_;
    std::unique_ptr<Surface> room_;  ///< the picture of what stands still
    int width_ = 0;
    int height_ = 0;
    bool offscreen_ = false;
    GLint windowFramebuffer_ = 0;

    // The picture being written down
    std::vector<DrawItem> picture_;
    std::vector<DrawItem>* writing_ = &picture_;
    std::vector<OpenLayer> openLayers_;
    std::vector<Rect> clips_;
    LastPicture lastPicture_;
    bool rendered_ = true;
    bool drewNew_ = false;

    // What is kept between pictures
    std::vector<DrawItem> last_;
    bool lastValid_ = false;  ///< the target shows `last_`
    bool windowKeeps_ = false;
    bool windowHolds_ = false;  ///< the window's picture to draw in is `last_` still
    std::vector<PixelBox> changed_;
    DrawnOver drawnOver_;  ///< for the picture being drawn, and to draw it again
    bool lastWasOffscreen_ = false;
    StillRoom stillRoom_;
    int roomBandsLaid_ = 0;  ///< of a room's picture that is drawn anew, a band in each picture
    std::vector<std::unique_ptr<KeptLayer>> keptLayers_;
    std::map<const LayerItem*, KeptLayer*> prepared_;  ///< for the picture being drawn
    int reusedLayers_ = 0;                             ///< by the picture being drawn
    MadeAnew madeAnew_;
    ColourMatrix haloSettings_{};
    // As they were before the last picture was drawn, to draw it again
    std::vector<DrawItem> previous_;
    bool previousValid_ = false;
    bool windowHeldBefore_ = false;
    StillRoom stillRoomBefore_;
    int roomBandsLaidBefore_ = 0;
    /// The drawings that the last picture showed where they were though they were on the move: drawn again,
    /// they are those of the last picture already, and would look still.
    std::vector<bool> drifting_;
    /// The drawings that the last picture put back where they were shown, as they were written.
    std::vector<DrawItem> writtenUnshown_;
    std::vector<bool> putBack_;  ///< by drawing of the last picture
    bool drawingAgain_ = false;
    std::map<std::uint64_t, KeptStrokes> keptStrokes_;
    long pictures_ = 0;  ///< begun so far
    long renders_ = 0;
    bool keeping_ = true;

    // Sending to the driver
    std::optional<PixelBox> within_;  ///< of the main target, the only part drawn into now
    bool aimed_ = false;              ///< at `aimedAt_`, within `aimedClip_`
    Target aimedAt_;
    Rect aimedClip_;
    Batch sent_;
    const ColourMatrix* sentSettings_ = nullptr;
    std::vector<Vertex> vertices_;
};

}  // namespace nolie
