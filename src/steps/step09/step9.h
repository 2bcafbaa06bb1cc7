#pragma once

#include "steps/runner/step_runner.h"

namespace nolie {

/// Step 9: the garden a few months on, where the prince sees the princess; then the queen's chamber,
/// where the mirror names the fairest and the huntsman is sent off with the box.
struct Step9 : StepState {
    /// The potion that the queen drinks, brewed in step 8 and taken from the record on entering the step.
    std::string selectedPotion = "potion1";
};

/// The potion that the record keeps. A record that names none of the three, or a damaged one, shows the
/// first: the step must not stall on it.
std::string potionForStep9(const GameData& record);

/// The step's scenes, music and looks.
StepPlan planOfStep9(Step9& step);

ScreenModule step09Module();

}  // namespace nolie
