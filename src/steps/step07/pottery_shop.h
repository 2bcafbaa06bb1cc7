#pragma once

#include "steps/runner/step_scene.h"
#include "steps/step07/carnival_moods.h"
#include "steps/step07/step7.h"

namespace nolie {

/// The lady's pottery shop at the carnival, visited twice. First the witch makes pots by magic, sends the
/// guard away, closes her curtain and drinks herself into the potter lady; then the king and the princess
/// ride in and the princess makes her first pot. Later the pot that the child made stands in the shop,
/// and the princess wishes to ride the merry-go-round. Each episode has a file of its own.
class Step7_A : public StepScene {
public:
    Step7_A(StepRunner& runner, Step7& state);

private:
    // pottery_shop.cpp: what both visits share
    void setScreen();
    void openWithWitch();
    void openWithFinishedPot();
    void decideFirstAction() override;
    void tellWheel();
    /// She shapes the clay behind the wheel, her hands on it; `arms` draws them in front of the clay.
    void shapeClay(Clip& potter, Clip& arms, std::string_view pose);
    /// The pot clip shows the child's pot: its shape, its design, and the painting above the clay.
    void showFinishedPot(Clip& potClip);

    // shop_magic.cpp
    void tellMagic();
    void witchPotMakingDone();
    void guardReached();
    void witchAskToCloseCurtain();
    void announcementDone();
    void guardGone();
    void heartAnimDone();
    void curtainClosed();
    void drinkPotion();
    void witchConvertedIntoLady();
    void curtainOpened();

    // shop_visit.cpp
    void tellVisit();
    void ladyAtWheel();
    void kingArrived();
    void witchLadyGotSurprised();
    void WitchLadySaidWelocme();
    void surpriseNodYesDone();
    void bothDismounted();
    void horseGone();
    void kingAskForPottery();
    void startPot();
    void showTaskup();

    // shop_finished_pot.cpp
    void tellFinishedPot();
    void startNolieLaugh();
    void potOnDisplay();
    void witchSaidItsAnHonor();
    void kingSaidHmm();
    void pickThem();
    void startMiniGame2();

    Step7& step;

    Clip& witch1 = clip("witch1");  // at the wheel: the witch, then the lady
    Clip& witch2 = clip("witch2");  // by the horse
    Clip& witch3 = clip("witch3");  // beside the wheel
    Clip& witch5 = clip("witch5");  // at the wheel again
    Clip& king1 = clip("king1");    // off the horse
    Clip& king2 = clip("king2");    // by the wheel
    Clip& king3 = clip("king3");    // at the merry-go-round
    Clip& nolie1 = clip("nolie1");  // off the horse
    Clip& nolie2 = clip("nolie2");  // by her father
    Clip& nolie3 = clip("nolie3");  // at the wheel, later with her pot
    Clip& nolie5 = clip("nolie5");  // at the merry-go-round
    Clip& guard = clip("guard");
    Clip& horse = clip("horse");
    Clip& wheel = clip("wheel");
    Clip& soil = clip("soil");
    Clip& ladyHands = clip("ladyHands");  // the arms of whoever shapes the clay, in front of it
    Clip& princessHands = clip("princessHands");
    Clip& potEffect = clip("potEffect");
    Clip& curtain = clip("curtain");
    Clip& magicalPot = clip("magicalPot");
    Clip& pot = clip("pot");
    Clip& marryGoRound = clip("marryGoRound");

    Current currentKing;
    Current currentWitch;
    Current currentBaby;
    HintChannel& kingHint = channel(carnival::king(), currentKing);
    HintChannel& witchHint = channel(carnival::lady(), currentWitch);
    HintChannel& heroine = channel(carnival::princess(), currentBaby);

    // Passes of the looping clips
    int loopCntW = 0;
    int loopCntG = 0;
    int loopCnt = 0;
    int loopCntH = 0;
};

}  // namespace nolie
