#pragma once

#include "steps/runner/step_runner.h"
#include "steps/step03/nursery_record.h"

namespace nolie {

/// Step 3: the king and the queen go to bed to his lullaby, and the dwarfs bring a wish for a baby; then
/// the nursery is decorated, first with Didudu and then with the king.
struct Step3 : StepState {
    /// The queen's crown in bed: "crown", or "blank" once it is put away.
    std::string currentQueenCrown = "crown";
    Nursery nursery;
    /// The crib's colour under the king's brush while he paints.
    std::string previousCrib = "crib1";
    /// The save record, where step 5 finds the nursery. Known from the step's first entry on.
    GameData* record = nullptr;
};

/// The step's scenes, its reset and how it takes the save record.
StepPlan step3Plan(Step3& step);

ScreenModule step03Module();

}  // namespace nolie
