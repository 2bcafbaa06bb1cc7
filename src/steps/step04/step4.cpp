/*
 * Describes step 4 as a StepPlan and hands the plan builder to stepModule. The bedroom's music,
 * the reset and the queen's looks are lambdas that hold a reference to step, so they read its
 * fields when called, and step must outlive the plan. Resetting assigns a fresh Step4, which
 * brings the looks back to "expecting" and "crown".
 */
#include "steps/step04/step4.h"

#include "steps/step04/balloons.h"
#include "steps/step04/bedroom.h"
#include "steps/step04/checkup.h"
#include "steps/step04/night.h"

namespace nolie {

StepPlan step04Plan(Step4& step) {
    return {
        .number = 4,
        .subLevels = {{"Step4_A", MusicLevel{4}, sceneOf<Step4_A>(step), {"night"}},
                      // After the balloon game the bedroom keeps the tune that the birth began.
                      {"Step4_B", [&step] { return MusicLevel{step.miniGameDone ? 3 : 1}; },
                       sceneOf<Step4_B>(step)},
                      {"Step4_C", MusicLevel{1}, sceneOf<Step4_C>(step)},
                      {"Step4_D", MusicLevel{2}, sceneOf<Step4_D>(step)}},
        .resetScore = [&step] { step = {}; },
        .looks = {{"queenFigure", [&step] { return step.isPregnent ? "expecting" : "slim"; }},
                  {"queenHeadwear",
                   [&step] { return step.currentQueenDress == "dress2" ? "step04/bathTowel" : "crown"; }}},
        .clicksOnStart = true,
        .cuesBeforeReward = {"stopKnock"},
    };
}

ScreenModule step04Module() { return stepModule(step04Plan); }

}  // namespace nolie
