#include "steps/step03/step3.h"

#include "steps/step03/royal_bedroom.h"

namespace nolie {
namespace {

StepPlan planOf(Step3& step) {
    StepPlan plan{
        .number = 3,
        .subLevels = {{"Step3_A", MusicLevel{1}, sceneOf<Step3_A>(step)}},
        .resetScore =
            [&step] {
                GameData* record = step.record;
                step = {};
                step.record = record;
                if (record) resetNurseryRecord(*record);
            },
        .looks = {{"currentQueenCrown",
                   [&step] { return step.currentQueenCrown == "crown" ? "crown" : "none"; }},
                  {"previousCrib", [&step] { return step.previousCrib; }}},
        .initSharedObject = [&step](GameData& record) { step.record = &record; },
    };
    return plan;
}

}  // namespace

ScreenModule step03Module() { return stepModule(planOf); }

}  // namespace nolie
