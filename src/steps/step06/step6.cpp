/*
 * Describes step 6 to the step runner as one plan of three scenes that share a single Step6 state.
 * The outfit lives in that state: the looks read it through lambdas whenever they are called, and
 * updateSharedObject copies it into the save record.
 */
#include "steps/step06/step6.h"

#include "steps/step06/dressup_room.h"
#include "steps/step06/intro.h"
#include "steps/step06/pony_ride.h"

namespace nolie {

void keepOutfit(const Step6& step, GameData& record) {
    record.Current_Dress = step.currentDress;
    record.Current_Shoes = step.currentShoes;
    record.Current_Wig = step.currentWig;
    record.Current_Hairband = step.currentHairband;
}

StepPlan planOfStep6(Step6& step) {
    // The lambdas here hold the state by reference, so the Step6 passed in has to outlive the
    // plan. Resetting the score assigns a fresh Step6, which puts the default outfit back.
    return {
        .number = 6,
        .subLevels = {{"Step6_A", MusicLevel{1}, sceneOf<Step6_A>(step), {"selectionAmbience"}},
                      {"Step6_B", MusicLevel{1}, sceneOf<Step6_B>(step), {"nature"}},
                      {"Step6_C", MusicLevel{2}, sceneOf<Step6_C>(step)}},
        .resetScore = [&step] { step = {}; },
        .looks = {{"currentDress", [&step] { return step.currentDress; }},
                  {"currentShoes", [&step] { return step.currentShoes; }},
                  {"currentWig", [&step] { return step.currentWig; }},
                  {"currentHairband", [&step] { return step.currentHairband; }}},
        .updateSharedObject = [&step](GameData& record) { keepOutfit(step, record); },
    };
}

ScreenModule step06Module() { return stepModule(planOfStep6); }

}  // namespace nolie
