// The nursery as each visit finds it, and the knock at its door.

#include "steps/step03/nursery.h"

namespace nolie {

Step3_B::Step3_B(StepRunner& runner, Step3& state) : StepScene(runner, "Step3_B"), step(state) {
    tellKnock();
    tellDwarfsVisit();
    tellKingsVisit();
    tellPanel();
    setScreen();
}

void Step3_B::setScreen() {
    blank(cribMC, didudu, king1, king2, king3);
    for (Clip* picker : {&lampMC, &stickerMC, &speakerMC}) picker->setVisible(false);
    // The knock lies over the door, and lets the door's tap through.
    for (Clip* still : {&sparkleMC, &mirrorBubble, &knockMC}) still->ignoreTouch();
    child("Dhanky").setVisible(false);
    didudu.setVisible(true);
    if (!kingsVisit) return;

    currentKing = &king1;
    reveal(king1, "normal_crib");
    didudu.remove();
    dust.show("blank");  // the dwarfs left it clean
    doorMC.touchAsWhole();
}

void Step3_B::decideFirstAction() {
    if (kingsVisit) {
        knockMC.playFrom(2);
    } else {
        didudu.show("appear");
    }
}

void Step3_B::tellKnock() {
    script("knockStep3B_319")
        .at(1, stop)
        .at(20, cue("knock"),
            [this] {
                if (kingsVisit) hand.show(HandFrame{3});
            })
        .at(32,
            [this] {
                if (!kingsVisit && ++loopCnt1 == 1) didudu.show("shocked");
            })
        .at(56, playFrom(2));
}

}  // namespace nolie
