#pragma once

#include "platform/desktop/gl_canvas.h"
#include "platform/desktop/still_room.h"

namespace nolie {

/// "drawn, 12.5 % in 3 parts, 2 layers drawn anew": how much of the screen the canvas's last picture drew.
std::string howMuchDrawn(const GlCanvas& canvas, bool drawn);

/// Prints what lies outside the room in the last picture, its large drawings that stood still ("="), and
/// every drawing that came, went or changed since the one before, to find what keeps a screen busy. `room`
/// chooses as the canvas does.
void printChanges(const GlCanvas& canvas, StillRoom& room);

}  // namespace nolie
