#pragma once

#include "steps/runner/step_runner.h"

namespace nolie {

/// Step 6: the baby grows into the princess; the pony ride with the king and Jasmine's gift; and the
/// princess's dress-up room, whose outfit the save record keeps for step 7.
struct Step6 : StepState {
    // What she wears in the dress-up room: "default" is her own dress and shoes, "blank" her own hair
    // and no hairband, "spoiled_hair" the hair that the feather fan tousled.
    std::string currentDress = "default";
    std::string currentShoes = "default";
    std::string currentWig = "blank";
    std::string currentHairband = "blank";
};

/// Copies the outfit into the record, which the host stores with its next save.
void keepOutfit(const Step6& step, GameData& record);

/// The step's scenes, music and looks.
StepPlan planOfStep6(Step6& step);

ScreenModule step06Module();

}  // namespace nolie
