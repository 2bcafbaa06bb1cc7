#pragma once

#include "steps/runner/step_runner.h"

namespace nolie {

/// Step 1: bedtime, the storm, the story book and the dwarfs; then their caps; then into the book.
struct Step1 : StepState {
    bool miniGameDone = false;
    std::string currentHair = "two";
    std::string diduduCap = "one";
    std::string vudazCap = "one";
    bool LightOff = false;
    bool isHeart = false;
    bool isBalloon = false;
    /// The cap list has not yet slid in during this run.
    bool SHOW_AUTOPAN = true;
};

ScreenModule step01Module();

}  // namespace nolie
