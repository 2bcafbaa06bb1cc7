// The bedroom waits, empty and dark, until somebody knocks.

#include "steps/step03/royal_bedroom.h"

namespace nolie {

Step3_A::Step3_A(StepRunner& runner, Step3& state) : StepScene(runner, "Step3_A"), step(state) {
    // The three parts of the story are told first, and then the screen is laid out for its
    // beginning.
    tellArrival();
    tellLullaby();
    tellDwarfs();
    setScreen();
}

void Step3_A::setScreen() {
    // king1 and queen1 are blanked with the rest and made visible again below, so this call has to
    // come before those.
    blank(crown, king1, queen1, king2, queen2, king3, didudu, vudaz, diduduVudaz, diduduVudazComing,
          babyTransplant);
    for (Clip* still : {&knockMC2, &babyTransplant, &diduduVudaz}) still->ignoreTouch();
    child("darkPatch").ignoreTouch();
    king1.setVisible(true);
    queen1.setVisible(true);
    door.touchAsWhole();
    blanket.touchAsWhole();
    child("basket").touchAsWhole();
    windows.ignoreTouch();
}

void Step3_A::decideFirstAction() { knockMC.playFrom(2); }

}  // namespace nolie
