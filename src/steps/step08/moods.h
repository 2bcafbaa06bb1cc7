#pragma once

#include "steps/runner/moods.h"

// How the characters of this step grow impatient while the child keeps them waiting.

namespace nolie::step8 {

/// The heroine watches, worries and sobs, then swings between the last two. A pose that waits with
/// something (Bruno, the rose, the cage) has its moods on the frames after it: "normal_rose", "tense_rose",
/// "sob_rose", and the family with a 1 has a watching pose as well. Families are tested first.
inline Moods heroine() {
    return {{{"normal1_", "", 1, {"watch"}},
             {"watch1_", "", 1, {"tense"}},
             {"tense1_", "", 1, {"sob"}},
             {"sob1_", "", -1, {"stopSob", "tense"}},
             {"normal_", "", 1, {"tense"}},
             {"tense_", "", 1, {"sob"}},
             {"sob_", "", -1, {"stopSob", "tense"}},
             {"normal", "watch", 1, {"watch"}},
             {"watch", "tense", 1, {"tense"}},
             {"tense", "sob", 1, {"sob"}},
             {"sob", "tense", -1, {"stopSob", "tense"}}},
            {{"watch", "stopWatch"}, {"tense", "stopTense"}, {"sob", "stopSob"}, {"laugh", "stopLaugh"}}};
}

/// The king and the witch turn tense once, and stay so; a pose that waits with something goes one frame on.
inline Moods grownUp() { return {{{"normal", "tense", 1, {}}}, {}}; }

/// The queen's impatience has a cue of its own, which plays nothing.
inline std::vector<Moods::Rung> queenRungs() { return {{"normal", "tense", 1, {"LVTense"}}}; }
inline Moods queen() { return {queenRungs(), {}}; }

/// Bruno turns tense once; his tense voice stops as soon as he is not tense.
inline Moods bruno() { return {{{"normal", "tense", 1, {}}}, {{"tense", "stopBrunoTense"}}}; }

}  // namespace nolie::step8
