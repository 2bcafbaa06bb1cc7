#pragma once

#include "steps/runner/step_runner.h"

namespace nolie {

/// Step 4: night turns into morning, the queen's wish, her check-up, the birth of the princess, and the
/// balloons that spell her name.
struct Step4 : StepState {
    bool miniGameDone = false;  ///< the balloon game has been won
    bool isPregnent = true;     ///< the queen still expects her baby
    /// "dress1", or "dress2" once she has bathed in the check-up room.
    std::string currentQueenDress = "dress1";
    /// The covers of the check-up bed: "up", or "down" while a tool works on her belly.
    std::string blanketPos = "up";
};

/// The four scenes and how the step starts again.
StepPlan step04Plan(Step4& step);
ScreenModule step04Module();

}  // namespace nolie
