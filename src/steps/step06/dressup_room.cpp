// The dress-up room as every beat finds it: who is in it at first, how the princess waits, which of her
// voices stop with which look, how she grows restless while a list is open, and the hand-over.

#include "steps/step06/dressup_room.h"

namespace nolie {

Moods Step6_C::heroineWaits() {
    return {{{"normal", "tense", 1, {"tense"}},
             {"tense", "sobbing", 1, {"sobbing"}},
             {"sobbing", "tense", -1, {"tense"}}},
            {{"watch", "stopWatch"},
             {"tense", "stopTense"},
             {"sobbing", "stopSobbing"},
             {"Dprops5Exp", "stop_prop5_harp"},
             // Each laugh and frown is heard to its end under the look that makes it.
             {"blush", "stop_nolie_blush_laugh", {"wig2Exp", "fan", "hairband2Exp", "Dprops3Exp"}},
             {"notLike", "stop_nolie_confused", {"wig4Exp", "hairband4Exp", "shoes5Exp", "Dprops4Exp"}}}};
}

Step6_C::Step6_C(StepRunner& runner, Step6& state)
    : StepScene(runner, "Step6_C",
                {.firstBeat = Frames{5}, .patience = Frames{50}, .happyPause = Frames{40}}),
      step(state) {
    setScreen();
    tellWarmup();
    tellChain();
    tellLists();
    tellPanels();
    tellOutfit();
}

void Step6_C::setScreen() {
    // Every visit starts in her own clothes.
    step.currentDress = "default";
    step.currentShoes = "default";
    step.currentWig = "blank";
    step.currentHairband = "blank";

    child("HUD").ignoreTouch();
    knockMC.ignoreTouch();
    wardrobe.ignoreTouch();  // it is tapped through hitPlaceDress, and its edge overlaps the hand mirror
    blank(nolie2, nolie5, knockMC, flowerPot, ropeMC, propsPannel);
    nolie3.show("blank");
    nolie4.show("blank");
    nolie4.ignoreTouch();  // the swing itself is never tapped; she is taken off it by name
    doorMC.touchAsWhole();
    // What lies in a drawer is taken by a tap on the drawer.
    drawer1.touchAsWhole();
    drawer2.touchAsWhole();
    clip("shoeCupboard").touchAsWhole();  // its shoes are only pictures; the panel's are chosen
    currentBaby = &clip("doorMC.nolie1");
}

void Step6_C::decideFirstAction() {
    knockMC.setVisible(true);
    knockMC.playFrom(2);
}

void Step6_C::onEnter() { countIdle(); }

void Step6_C::stopExpSounds() {
    playEffects({"stopWatch", "stopTense", "stopSobbing", "stop_nolie_blush_laugh", "stop_nolie_confused",
                 "stop_nolie_single_tap", "stop_wow", "stop_kiss", "stopLaugh"});
}

// While a list or a panel is open and nothing goes on her, she shows now and then that she is waiting.

void Step6_C::countIdle() {
    if (!isWaiting) return;
    if (waitingCntr >= kIdleFrames.count) {
        stopIdle();
        showWaitingExp();
    }
    ++waitingCntr;
}

void Step6_C::startIdle() {
    isWaiting = true;
    waitingCntr = 0;
}

void Step6_C::stopIdle() {
    isWaiting = false;
    waitingCntr = 0;
}

void Step6_C::handOver() {
    playEffects("stopLaugh");
    step.levelupDone = true;
    over = true;
    showLevelUp();
}

}  // namespace nolie
