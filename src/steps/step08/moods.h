#pragma once

#include "steps/runner/moods.h"

// How the characters of this step grow impatient while the child keeps them waiting.

namespace nolie::step8 {

/// The heroine watches, worries and sobs, then swings between the last two. A pose that waits with
/// something (Bruno, the rose, the cage) has its moods on the frames after it.
inline Moods heroine() {
    return {{{"normal", "watch", 1, {"watch"}},
             {"watch", "tense", 1, {"tense"}},
             {"tense", "sob", 1, {"sob"}},
             {"sob", "tense", -1, {"stopSob", "tense"}}},
            {{"watch", "stopWatch"}, {"tense", "stopTense"}, {"sob", "stopSob"}, {"laugh", "stopLaugh"}}};
}

/// The king, the queen and Bruno turn tense once, and stay so. The queen's impatience has a cue of its
/// own, which the sound table leaves silent; it is sent once that table knows it.
inline Moods grownUp() { return {{{"normal", "tense", 1, {}}}, {}}; }

}  // namespace nolie::step8
