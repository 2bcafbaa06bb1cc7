/*
 * Describes step 3 to the runner: its two scenes with their music, its reset, the values its
 * pictures are drawn by, and the hook that takes the save record. The scenes and these functions
 * share one Step3, so a choice made in a scene shows up the next time a look is asked for.
 */
#include "steps/step03/step3.h"

#include "steps/step03/nursery.h"
#include "steps/step03/royal_bedroom.h"

namespace nolie {

// The lambdas capture `step` by reference, so the state has to outlive the plan.
StepPlan step3Plan(Step3& step) {
    StepPlan plan{
        .number = 3,
        .subLevels = {{"Step3_A", MusicLevel{1}, sceneOf<Step3_A>(step)},
                      {"Step3_B", MusicLevel{2}, sceneOf<Step3_B>(step)}},
        .resetScore =
            [&step] {
                // The assignment below clears the whole state, the record pointer too, so the
                // pointer is kept aside and put back.
                GameData* record = step.record;
                step = {};
                step.record = record;
                // It is null when a reset comes before initSharedObject has handed a record over.
                if (record) resetNurseryRecord(*record);
            },
        .looks = {{"currentQueenCrown",
                   [&step] { return step.currentQueenCrown == "crown" ? "crown" : "none"; }},
                  {"previousCrib", [&step] { return step.previousCrib; }},
                  {"currentWall", [&step] { return step.nursery.currentWall; }},
                  {"currentCarpet", [&step] { return step.nursery.currentCarpet; }},
                  {"currentBed", [&step] { return step.nursery.currentBed; }},
                  {"currentPillow", [&step] { return step.nursery.currentPillow; }},
                  {"currentToy", [&step] { return step.nursery.currentToy; }},
                  {"currentLamp", [&step] { return step.nursery.currentLamp; }},
                  {"currentSpeaker", [&step] { return step.nursery.currentSpeaker; }},
                  {"currentSticker", [&step] { return step.nursery.currentSticker; }},
                  {"currentCrib", [&step] { return step.nursery.currentCrib; }}},
        .initSharedObject = [&step](GameData& record) { step.record = &record; },
    };
    return plan;
}

ScreenModule step03Module() { return stepModule(step3Plan); }

}  // namespace nolie
