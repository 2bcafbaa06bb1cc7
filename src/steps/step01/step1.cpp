/*
 * Describes the step to the runner: its two scenes with their music, how its state is reset, and
 * which looks are read from that state. The callbacks hold the state by reference, so it must
 * outlive the plan.
 */
#include "steps/step01/step1.h"

#include "steps/step01/bedroom.h"
#include "steps/step01/cap_game.h"

namespace nolie {
namespace {

StepPlan planOf(Step1& step) {
    return {
        .number = 1,
        .subLevels = {{"Step1_A", MusicLevel{1}, sceneOf<Step1_A>(step)},
                      {"Step1_B", MusicLevel{2}, sceneOf<Step1_B>(step)}},
        .resetScore =
            [&step] {
                // The assignment below restores every default, which would turn SHOW_AUTOPAN back
                // on and repeat the first pan.
                const bool stillToPan = step.SHOW_AUTOPAN;
                step = {};
                step.SHOW_AUTOPAN = stillToPan;
            },
        .looks = {{"currentHair", [&step] { return step.currentHair; }},
                  {"diduduCap", [&step] { return step.diduduCap; }},
                  {"vudazCap", [&step] { return step.vudazCap; }},
                  {"bulb", [&step] { return step.LightOff ? "off" : "on"; }}},
    };
}

}  // namespace

ScreenModule step01Module() { return stepModule(planOf); }

}  // namespace nolie
