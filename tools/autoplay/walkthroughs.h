#pragma once

#include "autoplay/player.h"

namespace nolie {

/// By the scene's name.
using Walkthroughs = std::map<std::string, Walkthrough, std::less<>>;

// Each story step's walkthrough, in walkthroughs/stepNN.cpp, adds its scenes with `stepNNWalkthroughs`.
#define STEP(number, folder) void folder##Walkthroughs(Walkthroughs& all);
#include "story_steps.inc"
#undef STEP

inline Walkthroughs allWalkthroughs() {
    Walkthroughs all;
#define STEP(number, folder) folder##Walkthroughs(all);
#include "story_steps.inc"
#undef STEP
    return all;
}

}  // namespace nolie
