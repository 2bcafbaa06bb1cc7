#pragma once

#include "steps/runner/step_scene.h"
#include "steps/step10/step10.h"

namespace nolie {

/// The wood, at the end of the story steps. She comes with Bruno and picks flowers; somebody stirs in the
/// bushes, and when the child taps her the huntsman comes out at her. The birds and Bruno tumble him
/// over, a dove comes to her, the child stands him up again, and she asks him three times what it is; he
/// is sorry, tells her to run, and she runs, into the finale.
class Step10_C : public StepScene {
public:
    Step10_C(StepRunner& runner, Step10& state);

private:
    // forest.cpp: the flowers and the shadow in the bushes
    void setScreen();
    void decideFirstAction() override;
    void tellFlowers();
    void afterBunnyCome();
    void hunterEnter();

    // huntsman.cpp: the attack, the dove, and what he has to say
    void tellAttack();
    void tellTalk();
    void hunterFeltDown();
    void afterHunterFight();
    void nolieAskForHunter();
    void hunterStandsUp();
    void clickMeAgain();
    void finalClick();
    void bunnyWentOut();
    void bothGone();
    /// She asks to be tapped, and waits for it.
    void askAgain(std::string key, std::string_view label);

    Step10& step;
    Clip& nolie1 = clip("nolie1");
    Clip& bunny1 = clip("bunny1");
    Clip& bunny2 = clip("bunny2");
    Clip& dove1 = clip("dove1");
    Clip& dove2 = clip("dove2");
    Clip& hunter1 = clip("hunter1");
    Current currentBaby = &nolie1;
    Current currentBunny = &bunny1;
    HintChannel& heroine;

    /// Passes of the flower picking and of her thinking, counted together.
    int loopCntH = 0;
    int fightCnt = 0;
};

}  // namespace nolie
