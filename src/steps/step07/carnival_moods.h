#pragma once

#include "steps/runner/cast.h"

// Who asks the child for things at the carnival, each through a bubble of their own, as both the shop and
// the ice-cream stand cast them: `channel(carnival::princess(), currentBaby)`.

namespace nolie::carnival {

/// The princess frets and sobs, and swings between the two; her watching voice stops too.
inline Asker princess() {
    Moods moods = threeMoods(1);
    moods.voices.push_back({"watch", "stopWatch"});
    return {"bubbleH", std::move(moods)};
}

/// The witch, and the potter lady that she becomes, turns tense once and stays so.
inline Asker lady() { return {"bubbleW", onceOnly("witchTense")}; }

inline Asker king() { return {"bubbleK", onceOnly("kingTense")}; }

}  // namespace nolie::carnival
