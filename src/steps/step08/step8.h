#pragma once

#include "steps/runner/step_runner.h"

namespace nolie {

/// Step 8: the comic of the witch's spell, the palace garden where the king brings his new queen, her
/// chamber where she turns into the old witch and the child picks a potion, the brewing of it, and the
/// chamber again, where she drinks it and the mirror answers her.
struct Step8 : StepState {
    /// "default" until the child has chosen, then "potion1", "potion2" or "potion3".
    std::string selectedPotion = "default";
    /// The colour bottle that the witch pours now, or "no_potion" between two.
    std::string cBottle = "no_potion";
    /// The scene that ended asked for a task-up, not the level-up.
    bool isTaskup = false;
};

/// The five scenes, their music, and the potion that the record keeps for step 9.
StepPlan step08Plan(Step8& step);
ScreenModule step08Module();

}  // namespace nolie
