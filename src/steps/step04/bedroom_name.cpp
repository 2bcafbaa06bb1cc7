// After the balloon game: the queen says her daughter's name, and everybody laughs for joy.

#include "steps/step04/bedroom.h"

namespace nolie {

void Step4_B::tellName() {
    onTap("queen1", queenHint.asks("fr_finalClick2"),
          {answer(queenHint, queen1, "weWillName"), turns(king2, "lookAtQueen")});
    script("Mom_loveyoucopy2_220").at(3, say("liravel")).at(40, stop, &Step4_B::levelFinish);
}

void Step4_B::levelFinish() {
    for (Clip* each : {&queen1, &king2, &maid2, &newMaid2}) each->show("endLaugh");
    playEffects({"kingLaugh", "queenLaugh", "maidsLaugh", "babyShortLaugh"});
    happyPause(king2, &Step4_B::nameLaughDone);
}

void Step4_B::nameLaughDone() {
    step.levelupDone = true;
    showLevelUp();
}

}  // namespace nolie
