#pragma once

#include "steps/runner/moods.h"

namespace nolie {

/// The princess at the carnival frets and sobs, and swings between the two; her watching voice stops too.
inline Moods carnivalPrincessWaits() {
    Moods moods = threeMoods(1);
    moods.voices.push_back({"watch", "stopWatch"});
    return moods;
}

/// The witch, and the potter lady that she becomes, turns tense once and stays so.
inline Moods ladyWaits() { return onceOnly("witchTense"); }

}  // namespace nolie
