// The table is laid, and the king and the queen talk until the maid comes.

#include "steps/step02/dinner.h"

namespace nolie {

// Registers the beats of the whole dinner, then hides and poses the clips for its opening. The
// talk passes back and forth between king and queen while loopCntM counts the queen's passes, and
// onEnter sends in the maid at the fifth. From there each phase starts the next through its
// scripts, taps and drops, sharing the pass counters and currentKing.
Step2_B::Step2_B(StepRunner& runner, Step2& state) : StepScene(runner, "Step2_B"), step(state) {
    tellTalk();
    tellMaid();
    for (Diner& diner : diners) tellServing(diner);
    tellMeal();
    tellThanks();
    tellSurprise();
    tellLanterns();
    setScreen();
}

void Step2_B::setScreen() {
    blank(king2, maid, juiceGlass1, juiceGlass2);
    for (Clip* lantern : lanterns) blank(*lantern);
    for (Clip* lantern : skyLanterns) blank(*lantern);
    for (Node* thing : tableware) thing->ignoreTouch();
    for (Diner& diner : diners) {
        blank(diner.plate);
        diner.plate.ignoreTouch();
        diner.figure.touchAsWhole();
    }
    juiceGlass1.ignoreTouch();
    juiceGlass2.ignoreTouch();
    king1.show("lookAtQueen");
    queen.show("talk");
}

void Step2_B::onEnter() {
    for (const Diner& diner : diners) cycleHint(diner);
    if (loopCntM >= 5) {
        // Zeroed before she sets out, or the next onEnter would send her in again.
        loopCntM = 0;
        walkMaid("in");
    }
}

void Step2_B::tellTalk() {
    script("Mom_normaltalk4_Step4_467")
        .at(11, countPass(loopCntM),
            afterPasses(loopCntQ, 2, {turns(king1, "talk"), holderTo("lookAtKing")}));
    script("Dadtalk_434").at(11, afterPasses(loopCntK, 2, {turns(queen, "talk"), holderTo("lookAtQueen")}));
}

// Goes through currentKing, so the same call poses king1 at first and king2 once he sits beside
// the queen.
void Step2_B::bothShow(std::string_view label) {
    currentKing->show(label);
    queen.show(label);
}

void Step2_B::bothLaugh(std::string_view label, Beat then) {
    bothShow(label);
    playEffects({"kingLaugh", "queenLaugh"});
    // The caller's beat comes last, after both laughs have been told to stop.
    happyPause(*currentKing, {cue("stopKingLaugh"), cue("stopQueenLaugh"), std::move(then)});
}

}  // namespace nolie
