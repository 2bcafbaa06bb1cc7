#pragma once

#include <array>
#include <map>

#include "platform/canvas.h"
#include "platform/desktop/gl.h"

namespace nolie {

/// Draws the stage, stretched over the target, with OpenGL ES 2. Needs a current context all its life.
class GlCanvas : public Canvas {
public:
    GlCanvas();
    ~GlCanvas() override;

    /// Begins a picture of so many pixels in the window.
    void begin(int width, int height);
    /// Begins one that is only for `snapshot`.
    void beginOffscreen(int width, int height);
    /// Hands what has been drawn to the driver.
    void flush();
    /// Waits until the driver has drawn it.
    void finish();
    Image snapshot();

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

private:
    class GlTexture;
    class Surface;
    struct KeptStrokes;
    enum class Blend { Replace, Over, Mask };

    /// Triangles are gathered for as long as this stays the same.
    struct Batch {
        GLuint texture = 0;
        Program program = Program::Plain;
        Blend blend = Blend::Over;
        bool smoothed = true;
        friend bool operator==(const Batch&, const Batch&) = default;
    };
    struct Target {
        Surface* surface;  ///< null for the window
        Rect area;
    };

    void start(int width, int height, bool offscreen);
    void use(const Batch& batch);
    void addQuad(const std::array<Point, 4>& corners, const Rect& source, Point spread, const Shade& shade);
    void addVertex(Point at, Point source, Point spread, const Shade& shade);
    /// The dots and joins of a line from its point `first` on.
    void addLine(std::span<const Point> points, std::size_t first, float width, const Matrix& transform,
                 const Shade& shade);
    /// Paints what is new of the strokes into the picture that is kept of them.
    void paintNewStrokes(KeptStrokes& kept, std::span<const Stroke> strokes);
    void aim();
    void layDown(const Target& layer, Program program, Blend blend, const Shade& shade, Point spread = {});
    void drawHalo(const Target& layer, const Glow& glow, const Shade& shade);
    /// A surface with a pixel for every `shrink` by `shrink` of the picture's.
    Surface& shrunkSurface(int shrink);
    Target leaveLayer();

    Gl gl_;
    std::array<GLuint, kProgramCount> programs_{};
    std::unique_ptr<GlTexture> disc_;
    std::vector<std::unique_ptr<Surface>>
        surfaces_;  ///< by depth of layers; the first is for offscreen pictures
    std::size_t depth_ = 0;
    std::map<int, std::unique_ptr<Surface>> shrunk_;  ///< for halos, by how much they are shrunk
    std::vector<Target> targets_;                     ///< the last is drawn to
    int width_ = 0;
    int height_ = 0;
    GLint windowFramebuffer_ = 0;
    Batch batch_;
    ColourMatrix settings_{};
    std::vector<Vertex> vertices_;
    std::map<std::uint64_t, KeptStrokes> keptStrokes_;
    long pictures_ = 0;  ///< begun so far
};

}  // namespace nolie
