#pragma once

// Whether a thing on the finger is carried as a child sees it taken: as big as it stood, and in sight.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage/stage.h"

namespace nolie {

/// How a thing looked where the player took it.
struct TakenLook {
    std::string name;
    Rect box;
    /// The drawings of the characters and things drawn in it, each with its scale on the stage.
    std::vector<std::pair<const Symbol*, float>> puppets;
};

TakenLook lookOf(Node& thing);

/// What is wrong with a copy just put on the finger, against what was taken there (if the player knows);
/// empty if nothing is.
std::string troubleWithCarry(const Node& copy, const std::optional<TakenLook>& taken);

}  // namespace nolie
