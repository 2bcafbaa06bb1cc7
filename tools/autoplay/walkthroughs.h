#pragma once

#include "autoplay/player.h"

namespace nolie {

/// By the scene's name.
using Walkthroughs = std::map<std::string, Walkthrough, std::less<>>;

void addStep01(Walkthroughs& all);
void addStep02(Walkthroughs& all);

inline Walkthroughs allWalkthroughs() {
    Walkthroughs all;
    addStep01(all);
    addStep02(all);
    return all;
}

}  // namespace nolie
