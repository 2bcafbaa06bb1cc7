#pragma once

// The canvas's textures and what it keeps between pictures; for its own files only.

#include <algorithm>
#include <vector>

#include "platform/desktop/gl_canvas.h"
#include "platform/desktop/solid_cells.h"

namespace nolie {

class GlCanvas::GlTexture : public Texture {
public:
    GlTexture(const Gl& gl, std::uint64_t serialNumber, int pixelsWide, int pixelsHigh,
              const std::uint8_t* pixels)
        : serial(serialNumber), width(pixelsWide), height(pixelsHigh), gl_(gl) {
        gl.GenTextures(1, &id);
        gl.BindTexture(GL_TEXTURE_2D, id);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl.TexImage2D(GL_TEXTURE_2D, 0, gl.textures.kept, width, height, 0, gl.textures.handed,
                      GL_UNSIGNED_BYTE, pixels);
    }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override { gl_.DeleteTextures(1, &id); }

    /// The part of a patch that can be drawn without blending, if any.
    Rect solidWithin(const Rect& source) const {
        if (!solid) return {};
        const auto [found, isNew] = interiors_.try_emplace({source.x, source.y, source.width, source.height});
        // A few pixels in, as smoothing looks at the pixels around.
        constexpr int kMargin = 3;
        if (isNew) found->second = solid->within(source, kMargin);
        return found->second;
    }

    GLuint id = 0;
    const std::uint64_t serial;
    const int width;
    const int height;
    std::unique_ptr<SolidCells> solid;  ///< for pictures from files

protected:
    mutable std::map<std::array<float, 4>, Rect> interiors_;
    const Gl& gl_;
};

/// A texture that can be drawn to.
class GlCanvas::Surface : public GlTexture {
public:
    Surface(const Gl& gl, std::uint64_t serialNumber, int pixelsWide, int pixelsHigh)
        : GlTexture(gl, serialNumber, pixelsWide, pixelsHigh, nullptr) {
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
    std::uint64_t version = 0;  ///< painted so many times
    long lastDrawn = 0;
};

/// A layer's picture, and its halo's cover if it glows.
struct GlCanvas::KeptLayer {
    std::shared_ptr<const LayerItem> content;
    PixelBox box;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<Surface> halo;
    float haloBlur = 0;
    int haloShrink = 1;
    long haloMadeIn = 0;
    long madeIn = 0;  ///< the render that drew it
    long lastUsed = 0;
};

inline std::array<Point, 4> cornersOf(const Rect& r, const Matrix& transform = {}) {
    return {transform * Point{r.x, r.y}, transform * Point{r.right(), r.y},
            transform * Point{r.right(), r.bottom()}, transform * Point{r.x, r.bottom()}};
}

/// The pieces of the boxes, in pixels or in points, that lie outside the holes and outside one another.
template <typename Box>
std::vector<Box> piecesOutside(const std::vector<Box>& boxes, std::vector<Box> holes) {
    std::vector<Box> pieces;
    for (const Box& box : boxes) {
        std::vector<Box> left{box};
        for (const Box& hole : holes) {
            std::vector<Box> cut;
            for (const Box& piece : left) {
                const auto top = std::max(piece.y, hole.y),
                           bottom = std::min(piece.y + piece.height, hole.y + hole.height);
                const auto from = std::max(piece.x, hole.x),
                           to = std::min(piece.x + piece.width, hole.x + hole.width);
                if (bottom <= top || to <= from) {
                    cut.push_back(piece);
                    continue;
                }
                const Box around[] = {{piece.x, piece.y, piece.width, top - piece.y},
                                      {piece.x, bottom, piece.width, piece.y + piece.height - bottom},
                                      {piece.x, top, from - piece.x, bottom - top},
                                      {to, top, piece.x + piece.width - to, bottom - top}};
                for (const Box& part : around) {
                    if (part.width > 0 && part.height > 0) cut.push_back(part);
                }
            }
            left = std::move(cut);
        }
        holes.push_back(box);
        pieces.insert(pieces.end(), left.begin(), left.end());
    }
    return pieces;
}

}  // namespace nolie
