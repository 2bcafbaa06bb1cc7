#pragma once

#include <chrono>

#include "platform/desktop/gl_canvas.h"

namespace nolie {

/// When the window draws its next picture. A software renderer that had to draw a picture whole, as it
/// must for every picture of a film that pans the whole screen, draws the next no sooner than the story's
/// next frame: such a film is shown at its own frames, as it is drawn, not at thirty pictures a second
/// posed between them, which would cost the processor half as much again. Once a picture is drawn in parts
/// again, the usual interval comes back. A driver on the graphics card is never held back.
class PicturePace {
public:
    explicit PicturePace(bool software) : software_(software) {}

    /// Once a picture is shown, or found to look as the last did, which costs nothing.
    void shown(bool drawnWhole) { waitsForStory_ = software_ && drawnWhole; }
    bool waitsForStory() const { return waitsForStory_; }
    /// How long after the picture just shown the next is due, given the usual interval and the time left
    /// until the story's next frame.
    std::chrono::microseconds wait(std::chrono::microseconds interval,
                                   std::chrono::microseconds untilFrame) const {
        return waitsForStory_ ? untilFrame : interval;
    }

private:
    bool software_;
    bool waitsForStory_ = false;
};

/// Whether the picture just handed to the driver was drawn whole; false where none was drawn.
bool drawnWhole(GlCanvas& canvas);

}  // namespace nolie
