#pragma once

#include <functional>

#include "autoplay/playthrough.h"

namespace nolie {

/// Story frames that no step takes to play, even with a toddler at the screen: the longest takes 21,000.
inline constexpr long kMostFramesOfAStep = 100'000;

/// Plays frames, and `afterFrame` after each, until the playthrough is finished, but no more than `frames`: a
/// story that goes round and round fails its test instead of holding it up. Whether it finished.
inline bool playToTheEnd(Playthrough& playthrough, long frames = kMostFramesOfAStep,
                         const std::function<void()>& afterFrame = {}) {
    for (long frame = 0; frame < frames && !playthrough.finished(); ++frame) {
        playthrough.playFrame();
        if (afterFrame) afterFrame();
    }
    return playthrough.finished();
}

}  // namespace nolie
