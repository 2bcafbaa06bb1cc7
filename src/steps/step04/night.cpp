// A still night; then one tap on the moon, and the morning comes by itself.

#include "steps/step04/night.h"

namespace nolie {
namespace {

constexpr HandFrame kOnTheMoon{2};

}  // namespace

// The tap starts a chain that clip frames carry on: wakeTheMoon shows "wakeup", frame 34 of the
// yawn sets bgMC running, and frame 85 of the change to day calls sunRiseDone.
Step4_A::Step4_A(StepRunner& runner, Step4& /*state*/)
    : StepScene(runner, "Step4_A", {.firstBeat = Frames{60}}) {
    onTap("hitPlaceMoon", hand.at(kOnTheMoon), &Step4_A::wakeTheMoon);
    script("Moon_tense_46").at(7, cue("moonYawn")).at(34, stop, [this] { bgMC.playFrom(2); });
    script("Mc_nighttoDay_33")
        .at(1, stop)
        .at(27, cue("stopNight"), cue("morning"))
        .at(52,
            [this] {
                // Entering at 2 passes the stop that "sun__53" has on frame 1.
                clip("bgMC.sunMC.sun").playFrom(2);
                playEffects("sunLaugh");
            })
        .at(85, stop, &Step4_A::sunRiseDone);
    script("sun__53").at(1, stop).at(27, stop, [this] { sunMC.nextFrame(); });
}

void Step4_A::decideFirstAction() {
    arm(hitPlaceMoon);
    hand.show(kOnTheMoon);
}

void Step4_A::wakeTheMoon() {
    disarm(hitPlaceMoon);
    hand.hide();
    moon.show("wakeup");
}

// Ends the "morning" sound cued at frame 27 before the scene changes.
void Step4_A::sunRiseDone() {
    playEffects("stopMorning");
    switchTo(2);
}

}  // namespace nolie
