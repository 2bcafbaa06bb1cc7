#pragma once

#include "steps/runner/step_runner.h"

namespace nolie {

/// Step 2: the journey through the sky, on which Nolie turns into a baby; then the royal dinner.
struct Step2 : StepState {
    /// "one" while she is a girl, "two" from the cloud on which she becomes a baby.
    std::string currentHair = "one";
    std::string vudazCap = "cap";
    /// What the maid's next visit is for: "food", "juice" or "plate".
    std::string currentItem = "food";
    std::string kingFoodItem;
    std::string queenFoodItem;
    std::string kingJuiceItem;
    std::string queenJuiceItem;
};

/// The step as its runner plays it; tests take its scenes and looks from here.
StepPlan step2Plan(Step2& step);
ScreenModule step02Module();

}  // namespace nolie
