#pragma once

#include <memory>

#include "platform/desktop/gl_canvas.h"

struct SDL_Window;

namespace nolie {

/// Shows parts of the window's picture: copies them from the picture that is drawn in to the screen. The
/// picture drawn in is then never swapped away, so it always holds the last one, and the next need only be
/// drawn where it differs. Under X, where the driver offers such a copy.
class PartCopier {
public:
    virtual ~PartCopier() = default;

    /// Null where the window's driver cannot copy a part of its picture.
    static std::unique_ptr<PartCopier> find(SDL_Window* window);

    /// The part, in pixels from the top left of a picture so many pixels high.
    virtual void show(const GlCanvas::PixelBox& part, int pictureHeight) const = 0;
};

}  // namespace nolie
