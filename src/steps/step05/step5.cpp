#include "steps/step05/step5.h"

#include "steps/step05/changing_mat.h"
#include "steps/step05/nursery.h"

namespace nolie {

void furnishNursery(Step5& step, GameData& record) {
    const auto firstIfEmpty = [](std::string& field, const char* first) {
        if (field == "blank") field = first;
    };
    firstIfEmpty(record.currentBed_template, "bed1");
    firstIfEmpty(record.currentPillow_template, "pillow1");
    firstIfEmpty(record.currentToy_template, "toy1");
    firstIfEmpty(record.currentLamp_template, "lamp1");
    firstIfEmpty(record.currentSpeaker_template, "speaker1");
    firstIfEmpty(record.currentSticker_template, "sticker1");

    step.currentWall = record.currentWall_template;
    step.currentCarpet = record.currentCarpet_template;
    step.currentBed = record.currentBed_template;
    step.currentPillow = record.currentPillow_template;
    step.currentToy = record.currentToy_template;
    step.currentLamp = record.currentLamp_template;
    step.currentSpeaker = record.currentSpeaker_template;
    step.currentCrib = record.currentCrib_template;
    step.currentSticker = record.currentSticker_template;
}

namespace {

StepPlan planOf(Step5& step) {
    const auto look = [&step](std::string Step5::*field) {
        return [&step, field] { return step.*field; };
    };
    return {
        .number = 5,
        .subLevels = {{"Step5_A", MusicLevel{1}, sceneOf<Step5_A>(step)},
                      {"Step5_B", MusicLevel{1}, sceneOf<Step5_B>(step)}},
        // A new start keeps the nursery that entering the step took from the record.
        .resetScore =
            [&step] {
                Step5 fresh;
                fresh.currentWall = step.currentWall;
                fresh.currentCarpet = step.currentCarpet;
                fresh.currentBed = step.currentBed;
                fresh.currentPillow = step.currentPillow;
                fresh.currentToy = step.currentToy;
                fresh.currentLamp = step.currentLamp;
                fresh.currentSpeaker = step.currentSpeaker;
                fresh.currentCrib = step.currentCrib;
                fresh.currentSticker = step.currentSticker;
                step = fresh;
            },
        .looks = {{"currentWall", look(&Step5::currentWall)},
                  {"currentCarpet", look(&Step5::currentCarpet)},
                  {"currentBed", look(&Step5::currentBed)},
                  {"currentPillow", look(&Step5::currentPillow)},
                  {"currentToy", look(&Step5::currentToy)},
                  {"currentLamp", look(&Step5::currentLamp)},
                  {"currentSpeaker", look(&Step5::currentSpeaker)},
                  {"currentCrib", look(&Step5::currentCrib)},
                  {"currentSticker", look(&Step5::currentSticker)},
                  {"currentMat", look(&Step5::currentMat)},
                  {"currentDiaper", look(&Step5::currentDiaper)},
                  {"currentBabyDress", look(&Step5::currentBabyDress)},
                  {"currentBabyCap", look(&Step5::currentBabyCap)},
                  {"currentBabySocks", look(&Step5::currentBabySocks)},
                  {"currentBabyGloves", look(&Step5::currentBabyGloves)}},
        .initSharedObject = [&step](GameData& record) { furnishNursery(step, record); },
    };
}

}  // namespace

ScreenModule step05Module() { return stepModule(planOf); }

}  // namespace nolie
