/*
 * Flushes before reading the changed boxes, and accepts only a single box covering everything.
 */
#include "platform/desktop/picture_pace.h"

namespace nolie {

bool drawnWhole(GlCanvas& canvas) {
    const GlCanvas::PixelBox everywhere{0, 0, canvas.width(), canvas.height()};
    return canvas.flush() && canvas.changed() == std::vector{everywhere};
}

}  // namespace nolie
