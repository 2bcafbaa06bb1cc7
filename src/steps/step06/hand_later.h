#pragma once

#include "steps/runner/beat.h"

namespace nolie {

/// The pointing hand shows that frame. For rows whose target is not yet in the scene when it is built (a
/// rider in the saddle, the princess on her swing, the gift's close-up): the check that a hand frame
/// points at what its row answers looks at the scene as it is built, and cannot see them.
inline Condition handShowsLater(const Clip& hand, HandFrame frame) {
    return [&hand, frame] { return hand.frame() == frame.frame; };
}

}  // namespace nolie
