#pragma once

#include "platform/desktop/display_list.h"

namespace nolie {

/// How far a drawing may stray from how it was last shown and still look the same, in the driver's
/// coordinates (from -1 to 1 across the target) and in shade (from 0 to 1).
struct Unseen {
    float across = 0, down = 0, shade = 0;
};

/// What `settle` put back.
struct Settled {
    std::vector<bool> putBack;      ///< for each drawing of the picture
    std::vector<DrawItem> written;  ///< as they were written, in the picture's order
};

/// Puts back into `picture` the drawing last shown in the place of each that has moved or changed its shade
/// by less than can be seen since then, so that it is drawn again only once the change shows, and so that a
/// part drawn again for some other reason shows it where the rest of the screen has it. A puppet that
/// breathes a tenth of a pixel a picture is then drawn a few times a second rather than at every refresh.
Settled settle(std::vector<DrawItem>& picture, const std::vector<DrawItem>& shown, const Unseen& unseen);

/// Of the drawings put back, those still on the move: those written otherwise in the last picture. One that
/// stopped a fraction of a pixel from where it is shown stands still there.
std::vector<bool> stillMoving(const Settled& now, const std::vector<DrawItem>& writtenBefore);

}  // namespace nolie
