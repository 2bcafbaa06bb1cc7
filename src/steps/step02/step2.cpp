/*
 * Describes the step to its runner: two scenes in order with their music, a reset, and named looks
 * read from the step's state on demand.
 */
#include "steps/step02/step2.h"

#include "steps/step02/dinner.h"
#include "steps/step02/sky.h"

namespace nolie {

StepPlan step2Plan(Step2& step) {
    // The closures hold step by reference, so it must outlive the plan. After a reset the looks
    // give the defaults again, such as "food" for currentItem.
    return {
        .number = 2,
        .subLevels = {{"Step2_A", MusicLevel{1}, sceneOf<Step2_A>(step)},
                      {"Step2_B", MusicLevel{2}, sceneOf<Step2_B>(step), {"night"}}},
        .resetScore = [&step] { step = {}; },
        .looks = {{"currentHair", [&step] { return step.currentHair; }},
                  {"vudazCap", [&step] { return step.vudazCap; }},
                  {"currentItem", [&step] { return step.currentItem; }},
                  {"kingFoodItem", [&step] { return step.kingFoodItem; }},
                  {"queenFoodItem", [&step] { return step.queenFoodItem; }},
                  {"kingJuiceItem", [&step] { return step.kingJuiceItem; }},
                  {"queenJuiceItem", [&step] { return step.queenJuiceItem; }}},
    };
}

ScreenModule step02Module() { return stepModule(step2Plan); }

}  // namespace nolie
