#pragma once

#include "platform/desktop/gl_canvas.h"

namespace nolie {

/// What of a picture's drawings later opaque drawings cover, and so need not be drawn.
struct HiddenParts {
    /// By drawing, the pixels in which it is hidden; none for most.
    std::vector<std::vector<GlCanvas::PixelBox>> of;
    double share = 0;  ///< of the target's pixels, so many screens of drawings hidden
};

/// Where each drawing lies beneath an upright quad drawn later without blending, within that quad's clip:
/// the walls beneath a bed's opaque middle, the sky beneath the hills. Such a quad writes its own pixels
/// whatever lay beneath, so what is drawn there first changes nothing, and it is left out with the
/// scissor, which changes no other pixel: cutting the quads instead would sample their pictures a hair
/// apart.
///
/// A hole stays a pixel inside the quad that makes it, and on whole pixels, so that no pixel that the quad
/// leaves is lost to rounding. The drawings `skipped` neither hide nor are hidden; holes smaller than
/// `kSmallestHole` pixels a side are not worth the draws they cost, and a drawing is drawn in no more than
/// `kMostPiecesAroundHoles` pieces. The target is `width` × `height` pixels.
///
/// Wherever the drawings beneath a hole are drawn, the one that makes it must be drawn after them: so it is
/// in every part drawn again, and above a veil, whose parts hold those drawn again beneath it.
HiddenParts hiddenBeneath(const std::vector<DrawItem>& drawings, const std::vector<bool>& skipped, int width,
                          int height);

constexpr int kSmallestHole = 24;
constexpr std::size_t kMostPiecesAroundHoles = 8;

}  // namespace nolie
