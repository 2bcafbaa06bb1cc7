// The garden's cast and its entry state; the beats are in garden_court.cpp and garden_greetings.cpp.

#include "steps/step08/garden.h"

namespace nolie {

Step8_B::Step8_B(StepRunner& runner, Step8& state)
    : Step8Scene(runner, "Step8_B",
                 {.heroine = "hintH",
                  .currentHeroine = &currentNolie,
                  .heroineMoods = step8::heroine(),
                  .others = "hintO",
                  .adults = {{"d_", currentDad, step8::grownUp()},
                             {"wq_", currentWQ, step8::queen()},
                             {"b_", currentBruno, step8::bruno()}},
                  // The queen is the one who grows tenser when the frisbee misses.
                  .tenseOnMissedDrop = {{currentWQ, step8::queenRungs()}},
                  .pickedCopyShows = "normal"},
                 {.firstBeat = Frames{10}, .patience = Frames{40}, .happyPause = Frames{20}}),
      step(state) {
    setScreen();
    // Only the frisbee flies back when it misses; whoever is carried waits on the finger.
    staysOnPointer({"Ddad", "Dnolie", "Dbruno", "Dqueen", "Drose"});
    tellCourt();
    tellGreetings();
    playEffects("nature");
}

void Step8_B::setScreen() {
    for (Clip* hidden : {&nolie2, &bruno2, &dad1, &queen1, &queen2, &frisbee2, &dadQueenCome, &dadQueenGo}) {
        hidden->setVisible(false);
        hidden->ignoreTouch();
    }
    for (Clip* blanked : {&nolie2, &bruno2, &dad1, &queen1, &queen2, &frisbee2}) blanked->show("blank");
    putInPlay(nolie1, "normal");
    putInPlay(bruno1, "normal");
    putInPlay(frisbee1, "normal");
    currentNolie = &nolie1;
    currentBruno = &bruno1;
}

void Step8_B::decideFirstAction() { request("h_Dfrisbee1"); }

void Step8_B::theEnd() {
    step.isTaskup = true;
    step.levelupDone = false;
    showLevelUp();
    step.currentLevel = 3;
}

}  // namespace nolie
