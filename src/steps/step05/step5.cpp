#include "steps/step05/step5.h"

#include "steps/step05/changing_mat.h"
#include "steps/step05/nursery.h"

namespace nolie {

namespace {

/// Each of the nine things of the nursery: where the step keeps it, where the record keeps it, and
/// the first item, which stands for an empty choice (the wall, the carpet and the crib always have one).
struct NurseryThing {
    std::string Step5::*shown;
    std::string GameData::*recorded;
    const char* first;
};

constexpr std::array<NurseryThing, 9> kNursery = {{
    {&Step5::currentWall, &GameData::currentWall_template, nullptr},
    {&Step5::currentCarpet, &GameData::currentCarpet_template, nullptr},
    {&Step5::currentBed, &GameData::currentBed_template, "bed1"},
    {&Step5::currentPillow, &GameData::currentPillow_template, "pillow1"},
    {&Step5::currentToy, &GameData::currentToy_template, "toy1"},
    {&Step5::currentLamp, &GameData::currentLamp_template, "lamp1"},
    {&Step5::currentSpeaker, &GameData::currentSpeaker_template, "speaker1"},
    {&Step5::currentCrib, &GameData::currentCrib_template, nullptr},
    {&Step5::currentSticker, &GameData::currentSticker_template, "sticker1"},
}};

}  // namespace

void furnishNursery(Step5& step, GameData& record) {
    for (const NurseryThing& thing : kNursery) {
        std::string& recorded = record.*thing.recorded;
        if (thing.first && recorded == "blank") recorded = thing.first;
        step.*thing.shown = recorded;
    }
}

namespace {

/// The step's choices, as its poses name them.
std::map<std::string, std::function<std::string()>> looksOf(Step5& step) {
    std::map<std::string, std::function<std::string()>> looks;
    const std::pair<const char*, std::string Step5::*> fields[] = {
        {"currentWall", &Step5::currentWall},
        {"currentCarpet", &Step5::currentCarpet},
        {"currentBed", &Step5::currentBed},
        {"currentPillow", &Step5::currentPillow},
        {"currentToy", &Step5::currentToy},
        {"currentLamp", &Step5::currentLamp},
        {"currentSpeaker", &Step5::currentSpeaker},
        {"currentCrib", &Step5::currentCrib},
        {"currentSticker", &Step5::currentSticker},
        {"currentMat", &Step5::currentMat},
        {"currentDiaper", &Step5::currentDiaper},
        {"currentBabyDress", &Step5::currentBabyDress},
        {"currentBabyCap", &Step5::currentBabyCap},
        {"currentBabySocks", &Step5::currentBabySocks},
        {"currentBabyGloves", &Step5::currentBabyGloves},
    };
    for (const auto& [name, field] : fields) looks[name] = [&step, field] { return step.*field; };
    // The diaper that she wears is drawn by the symbol of that name.
    looks["wornDiaper"] = [&step] {
        return step.currentDiaper == "blank" ? step.currentDiaper : "step05/" + step.currentDiaper;
    };
    return looks;
}

}  // namespace

StepPlan planOfStep5(Step5& step) {
    return {
        .number = 5,
        .subLevels = {{"Step5_A", MusicLevel{1}, sceneOf<Step5_A>(step)},
                      {"Step5_B", MusicLevel{1}, sceneOf<Step5_B>(step)}},
        // A new start keeps the nursery that entering the step took from the record.
        .resetScore =
            [&step] {
                Step5 fresh;
                for (const NurseryThing& thing : kNursery) fresh.*thing.shown = step.*thing.shown;
                step = fresh;
            },
        .looks = looksOf(step),
        .initSharedObject = [&step](GameData& record) { furnishNursery(step, record); },
    };
}

ScreenModule step05Module() { return stepModule(planOfStep5); }

}  // namespace nolie
