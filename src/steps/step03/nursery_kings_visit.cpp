// The king's visit: he knocks, comes in and is taken to the crib, whose old things vanish; then he puts in
// what the child chooses, looks the room over and laughs.

#include "steps/step03/nursery.h"

namespace nolie {

void Step3_B::tellKingsVisit() {
    onTap("doorMC", hand.at(HandFrame{3}), &Step3_B::openDoor);
    script("comedadcopy_324").at(5, stop, &Step3_B::kingEnteredInRoom);
    script("dadnormal41_happy_326").at(34, stop, &Step3_B::pickKing);

    onTap("king2", kingHint.asks("fr_pickKing"), [this] {
        lift(kingHint, king2);
        pick("Dking", "hitPlaceKeepKing", HandFrame{4});
    });
    onDrop("Dking", "hitPlaceKeepKing", kingHint.wants("fr_pickKing") && hand.at(HandFrame{4}),
           &Step3_B::kingAtCrib);
    onTap("hitPlaceCrib", kingHint.asks("fr_clickCrib"), &Step3_B::clearCrib);

    script("dadnormalD2_384").at(3, say("eagerlyWaiting")).at(73, stop, &Step3_B::lastDilagoueDone);
}

void Step3_B::openDoor() {
    knockMC.show("blank");
    doorMC.ignoreTouch();
    doorMC.show(1);
    doorMC.show("open");
    hand.hide();
    playEffects({"doorOpen", "stopKnock"});
    king1.remove();
    currentKing = &king2;
    reveal(king2, "comeIn");
}

void Step3_B::kingEnteredInRoom() {
    king2.show("lookHereThere");
    doorMC.show("close");
    playEffects("doorClose");
}

void Step3_B::pickKing() {
    kingHint.flipBubble(Axis::Y);  // it hangs below his head from now on
    king2.show("normal_crib");
    kingHint.request("fr_pickKing", {372.0F, 112.05F});  // clear of his crown
    king2.touchAsWhole();
}

void Step3_B::kingAtCrib() {
    resetHint(kingHint);
    currentKing = &king3;
    reveal(king3, "normal");
    reveal(cribMC, 1);
    kingHint.request("fr_clickCrib", {326.0F, 140.8F});
    arm(child("hitPlaceCrib"));
}

// What was in the crib fades away. The choices are emptied now rather than when the fade ends, so that a
// pick made during the fade stays; a pick sets its own thing's alpha, which ends that thing's fade.
void Step3_B::clearCrib() {
    playEffects("popup");
    for (const char* old :
         {"bed1MC", "toy1MC", "lamp1MC", "sticker1MC", "blanket1MC", "speaker1MC", "pillow"})
        scope.tween(cribMC.child(old), 0.5F).alpha(0).ease(Ease::BackOut);
    for (std::string* choice : {&nursery.currentBed, &nursery.currentToy, &nursery.currentPillow,
                                &nursery.currentLamp, &nursery.currentSticker, &nursery.currentSpeaker})
        *choice = "blank";
    resetHint(kingHint);
    disarm(child("hitPlaceCrib"));
    king3.show("normal");
    pannel.playFrom("ani1");
}

void Step3_B::lastDilagoueDone() {
    king3.show("endLaugh");
    playEffects("kingLaugh");
    happyPause(king3, {cue("stopKingLaugh"), [this] {
                           step.levelupDone = true;
                           knockMC.show("blank");
                           playEffects("stopKnock");
                           showLevelUp();
                       }});
}

}  // namespace nolie
