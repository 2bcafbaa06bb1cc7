#include "steps/step08/step8.h"

#include "steps/step08/comic.h"
#include "steps/step08/garden.h"

namespace nolie {

StepPlan step08Plan(Step8& step) {
    return {
        .number = 8,
        // The garden keeps the silence of the comic, with only its birdsong.
        .subLevels =
            {
                {"Step8_A", MusicLevel{1}, sceneOf<Step8_A>(step)},
                {"Step8_B", MusicOfScene::keep(), sceneOf<Step8_B>(step)},
            },
        .resetScore = [&step] { step = {}; },
        .looks = {{"selectedPotion", [&step] { return step.selectedPotion; }},
                  {"cBottle", [&step] { return step.cBottle; }}},
        .cardMusicLevel = MusicLevel{3},
        .updateSharedObject = [&step](GameData& record) { record.Selected_Potion = step.selectedPotion; },
        .cuesBeforeReward = {"stopKnock"},
    };
}

ScreenModule step08Module() { return stepModule(step08Plan); }

}  // namespace nolie
