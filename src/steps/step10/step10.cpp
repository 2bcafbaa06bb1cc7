#include "steps/step10/step10.h"

#include "steps/step10/forest.h"
#include "steps/step10/mirror.h"
#include "steps/step10/room.h"

namespace nolie {

Moods princessWaits() {
    return {{{"normal", "watch", 1, {"lvWatch"}},
             {"watch", "tense", 1, {"lvTense"}},
             {"tense", "watch", -1, {"lvWatch"}}},
            {{"watch", "stopLVWatch"}, {"tense", "stopLVTense"}, {"laugh", "stopLaugh"}}};
}

std::string bowOf(std::string_view hairband) {
    // Bruno's hairband is the first, the panel's are numbered from 2, as the bows that she wears are;
    // without one she wears her tiara.
    if (!hairband.starts_with("hairband")) return "default";
    return "bow" + std::string(hairband.substr(std::string_view("hairband").size()));
}

namespace {

/// What she wears, as her poses name it.
std::map<std::string, std::function<std::string()>> looksOf(Step10& step) {
    return {
        {"dress", [&step] { return step.currentDress; }},
        {"shoes", [&step] { return step.currentShoes; }},
        {"bow", [&step] { return bowOf(step.currentHairband); }},
        {"basket", [&step] { return step.currentBasket; }},
        {"hair", [&step] { return step.wet ? "wet" : "default"; }},
        {"wet", [&step] { return step.wet ? "wet" : "dry"; }},
        {"mascara", [&step] { return step.mascara.current; }},
        {"eyeliner", [&step] { return step.eyeliner.current; }},
        {"eyeshadow", [&step] { return step.eyeshadow.current; }},
        {"powder", [&step] { return step.powder.current; }},
        {"lipstick", [&step] { return step.lipstick.current; }},
    };
}

}  // namespace

StepPlan planOfStep10(Step10& step) {
    return {
        .number = 10,
        .subLevels = {{"Step10_A", MusicLevel{1}, sceneOf<Step10_A>(step)},
                      {"Step10_A", MusicLevel{1}, sceneOf<Step10_A>(step)},
                      {"Step10_B", MusicLevel{1}, sceneOf<Step10_B>(step)},
                      {"Step10_A", MusicLevel{1}, sceneOf<Step10_A>(step)},
                      // The wood has no music, only its own sounds.
                      {"Step10_C", MusicLevel{2}, sceneOf<Step10_C>(step), {"nature"}}},
        .resetScore = [&step] { step = {}; },
        .looks = looksOf(step),
        .clicksOnStart = true,
        .leadsToFinale = true,
    };
}

ScreenModule step10Module() { return stepModule(planOfStep10); }

}  // namespace nolie
