// The chamber's cast, its entry state for each visit, the knock at the door and the ending.

#include "steps/step08/chamber.h"

namespace nolie {

// Sets up the chamber for either visit and holds the knock and the ending that the visits draw on.
// The constructor lays out the screen, then registers the beats of the queen, the potions and the
// return; decideFirstAction() makes the first request. A knock plays twice: after the first pass
// the queen or the witch looks at the door, after the second it is put away. What follows depends
// on the key wanted at that moment, so the key must be expected before startDoorKnock() is called.
Step8_C::Step8_C(StepRunner& runner, Step8& state)
    : Step8Scene(runner, "Step8_C",
                 {.heroine = "hintH",
                  .currentHeroine = &currentNolie,
                  .heroineMoods = step8::heroine(),
                  .others = "hintO",
                  // The witch asks through the same bubble, but never grows impatient.
                  .adults = {{"wq_", currentWQ, step8::queen()},
                             {"w_", currentWitch, {}},
                             {"select_potion", currentWitch, {}}},
                  .tenseOnMissedDrop = {{currentWQ, step8::queenRungs()}},
                  .pickedCopyShows = "normal",
                  .withoutBubble = {"click_plank", "pick_queen", "open_window", "click_mirror"}},
                 {.firstBeat = Frames{10}, .patience = Frames{40}, .happyPause = Frames{30}}),
      step(state) {
    setScreen();
    staysOnPointer({"Dqueen", "Dwitch", "Dnolie", "DyellowBottle", "DgreenBottle", "DorangeBottle",
                    "DpinkBottle", "Dspatula", "Drose"});
    script("knock_288")
        .at(3, cue("stopKnock"), cue("knock"))
        .at(24, countPass(loopCntD), [this](Clip& knocking) {
            if (loopCntD == 1) {
                knockOnDoor();
                knocking.playFrom("play1");
            } else {
                knocking.stop();
                loopCntD = 0;
                knockOnDoorDone1();
            }
        });
    // The witch looks at the door three times, and says what the knock means to her.
    const Beat lookedAtDoor = afterPasses(loopCntW, 3, {stop, [this] {
                                                            if (currentWitch && wants("w_witch1").holds())
                                                                currentWitch->show("need_to_get_transformed");
                                                            if (currentWitch && wants("w_witch2").holds())
                                                                currentWitch->show("help_in_making_potion");
                                                        }});
    script("witch_standing_3_4_Step8C_look_doorcopygh_358").at(17, lookedAtDoor);
    script("witch_standing_3_4_Step8C_look_doorcopygh_359").at(17, lookedAtDoor);
    tellQueen();
    tellPotions();
    tellReturn();
}

void Step8_C::setScreen() {
    // Everything is hidden before the second visit puts its own cast in play, because nolie1 and
    // witch3 are in this list too.
    for (Clip* hidden : {&queen1, &queen2, &dove, &witch1, &witch2, &witch3, &nolie1, &nolie2, &nolie3,
                         &appearFromPlank, &sunlight, &mirror}) {
        blank(*hidden);
        hidden->ignoreTouch();
    }
    knock.setVisible(false);
    if (!secondVisit()) return;
    putInPlay(nolie1, "normal_rose1");
    currentWitch = &witch3;
    putInPlay(witch3, "normal_potion");
    setHintPosition("hintO", {295, 310}, -1, 1);
    birdCage.show("bird2");
    birdCage.touchAsWhole();
}

void Step8_C::decideFirstAction() {
    if (secondVisit()) {
        request("w_witch3");
    } else {
        woodenPlank.show("start_shake");
        request("click_plank");
    }
}

void Step8_C::startDoorKnock() {
    reveal(knock, "play1");
    knock.playFrom(3);
}

void Step8_C::knockOnDoor() {
    if (wants("wq_door").holds()) {
        queen2.show("look_door");
    } else if (currentWitch) {
        // currentWitch may be empty, as the first visit begins without a witch.
        currentWitch->show("look_door");
    }
    playEffects("witchPanic");
}

void Step8_C::knockOnDoorDone1() {
    playEffects("stopKnock");
    blank(knock);
    // For the witch nothing is asked here: her own look at the door, counted in the constructor,
    // leads on to her words.
    if (!wants("wq_door").holds()) return;
    queen2.show("tense");
    request("wq_door");
}

void Step8_C::theEnd() {
    showHand = false;
    // These flags are worked out before the level changes, since secondVisit() compares it with 5.
    // On the second visit isTaskup is false and levelupDone is true, the shared object is updated
    // while the level still reads 5, and then it becomes 6.
    step.isTaskup = !secondVisit();
    step.levelupDone = secondVisit();
    const int visited = step.currentLevel;
    if (secondVisit()) runner().updateSharedObject();
    showLevelUp();
    step.currentLevel = visited + 1;
}

}  // namespace nolie
