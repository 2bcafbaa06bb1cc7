/*
 * Builds the plan that the step runner plays for step 8: its scenes in order with their music, the
 * names its drawings look up, and what is reset and recorded. The scenes and the plan share one
 * Step8 state.
 */
#include "steps/step08/step8.h"

#include "steps/step08/brewing.h"
#include "steps/step08/chamber.h"
#include "steps/step08/comic.h"
#include "steps/step08/garden.h"

namespace nolie {

// The lambdas hold the state by reference, so it must outlive the plan, and each look is worked
// out when called: with "potion2" chosen, "bottleOne" gives "one_potion2". A reset brings back
// "default".
StepPlan step08Plan(Step8& step) {
    return {
        .number = 8,
        // The garden keeps the silence of the comic, with only its birdsong.
        .subLevels = {{"Step8_A", MusicLevel{1}, sceneOf<Step8_A>(step)},
                      {"Step8_B", MusicOfScene::keep(), sceneOf<Step8_B>(step)},
                      {"Step8_C", MusicLevel{3}, sceneOf<Step8_C>(step)},
                      {"Step8_D", MusicLevel{2}, sceneOf<Step8_D>(step)},
                      {"Step8_C", MusicLevel{3}, sceneOf<Step8_C>(step)}},
        .resetScore = [&step] { step = {}; },
        .looks = {{"selectedPotion", [&step] { return step.selectedPotion; }},
                  {"cBottle", [&step] { return step.cBottle; }},
                  // The bottle of the brewing as its spoonfuls fill it.
                  {"bottleOne", [&step] { return "one_" + step.selectedPotion; }},
                  {"bottleTwo", [&step] { return "two_" + step.selectedPotion; }},
                  {"bottleFull", [&step] { return "full_" + step.selectedPotion; }}},
        .cardMusicLevel = MusicLevel{3},
        .updateSharedObject = [&step](GameData& record) { record.Selected_Potion = step.selectedPotion; },
    };
}

ScreenModule step08Module() { return stepModule(step08Plan); }

}  // namespace nolie
