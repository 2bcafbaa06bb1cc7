#pragma once

#include "steps/runner/step_scene.h"
#include "steps/step07/carnival_moods.h"
#include "steps/step07/step7.h"

namespace nolie {

/// The lady's ice-cream stand by the merry-go-round. She takes an ice cream, plots to keep the king busy
/// and blows a chilly gust at him and the princess; then invites them. The princess chooses a flavour
/// from the menu card, the child fills a cone at the machine, and the king, charmed, thanks the lady.
class Step7_D : public StepScene {
public:
    Step7_D(StepRunner& runner, Step7& state);

private:
    // icecream_stand.cpp
    void setScreen();
    void decideFirstAction() override;

    // icecream_wind.cpp: the distraction, the gust and the invitation
    void tellWind();
    void WitchSaidUCntBeHurdle();
    void takeHeroineOff();
    void setHeroineDown();
    void showAir();
    void bothShiver();
    void airGone();
    void bothAskForIcecream();

    // icecream_treat.cpp: the menu, the flavour, the cone and the thanks
    void tellTreat();
    void pairAtStand();
    void witchAskedWhichFlavor();
    void openMenuCard();
    void chooseFlavour(Clip& item);
    void icecreamSelectionDone();
    void nolieClosedMenu();
    void fillCone();
    void icecreamMade();
    void eatIcecream();
    void finalClickOnKing();
    void askForThanks();
    void throwHeart();
    void finalLaugh();
    Clip& readyIcecream() const { return clip(step.currentIcecream + "1"); }

    Step7& step;

    Clip& marryGoRound = clip("marryGoRound");
    Clip& witch4 = clip("witch4");
    Clip& king3 = clip("king3");
    Clip& king4 = clip("king4");
    Clip& nolie4 = clip("nolie4");
    Clip& nolie5 = clip("nolie5");
    Clip& love1 = clip("love1");
    Clip& love2 = clip("love2");
    Clip& heartAnim = clip("heartAnim");
    Clip& menuCard = clip("menuCard");
    Clip& cone = clip("cone");

    Current currentKing;
    Current currentWitch;
    Current currentBaby;
    HintChannel& kingHint = channel(carnival::king(), currentKing);
    HintChannel& witchHint = channel(carnival::lady(), currentWitch);
    HintChannel& heroine = channel(carnival::princess(), currentBaby);

    Clip* airMC = nullptr;
    Clip* menuPopup = nullptr;
    int loopCntH = 0;
};

}  // namespace nolie
