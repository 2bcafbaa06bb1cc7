#pragma once

#include "steps/runner/moods.h"

// The characters who ask the child for things, each through a bubble of their own, as every scene that
// has them casts them: `channel(cast::heroine(), currentBaby)`.

namespace nolie {

/// The bubble of the scene that is a character's own, and how they grow impatient.
struct Asker {
    std::string_view bubble;
    Moods moods;
};

namespace cast {

/// Nolie, who watches, worries and sobs.
inline Asker heroine() { return {"bubbleH", fourMoods()}; }
/// The two dwarfs who lead her: they turn tense once.
inline Asker vudaz() { return {"bubbleW", vudazMoods()}; }
inline Asker didudu() { return {"bubbleG", diduduMoods()}; }
inline Asker king() { return {"bubbleK", onceOnly("kingTense")}; }
inline Asker queen() { return {"bubbleQ", onceOnly("queenTense")}; }
inline Asker maid() { return {"bubbleM", onceOnly("maidTense")}; }
/// The newborn princess frets and cries.
inline Asker newborn() { return {"bubbleB", newbornMoods()}; }

}  // namespace cast
}  // namespace nolie
