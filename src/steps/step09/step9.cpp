#include "steps/step09/step9.h"

#include <algorithm>
#include <array>

#include "steps/step09/chamber.h"
#include "steps/step09/garden.h"

namespace nolie {

std::string potionForStep9(const GameData& record) {
    constexpr std::array<std::string_view, 3> kPotions = {"potion1", "potion2", "potion3"};
    const bool known = std::ranges::find(kPotions, record.Selected_Potion) != kPotions.end();
    return known ? record.Selected_Potion : std::string(kPotions.front());
}

StepPlan planOfStep9(Step9& step) {
    return {
        .number = 9,
        // The garden has only its birdsong; the chamber has its own music, which the card plays too.
        .subLevels = {{"Step9_A", MusicLevel{1}, sceneOf<Step9_A>(step), {"nature"}},
                      {"Step9_B", MusicLevel{2}, sceneOf<Step9_B>(step)}},
        // A replay keeps the potion of this visit; only entering the step reads the record again.
        .resetScore =
            [&step] {
                step.currentLevel = 1;
                step.levelupDone = false;
            },
        .looks = {{"selectedPotion", [&step] { return step.selectedPotion; }}},
        .cardMusicLevel = MusicLevel{2},
        .initSharedObject = [&step](GameData& record) { step.selectedPotion = potionForStep9(record); },
    };
}

ScreenModule step09Module() { return stepModule(planOfStep9); }

}  // namespace nolie
