#pragma once

#include "steps/runner/glide.h"
#include "steps/runner/step_scene.h"
#include "steps/step02/step2.h"

namespace nolie {

/// The journey through three stretches of sky: along the cloud road, over the rainbow, and to the cloud
/// on which Nolie turns into a baby. Each stretch has a file of its own.
class Step2_A : public StepScene {
public:
    Step2_A(StepRunner& runner, Step2& state);

private:
    /// A walk to the right, until Didudu, who comes last, has reached the mark.
    struct Walk {
        float pace;
        float mark;
        void (Step2_A::*arrive)();
        std::vector<Glide> walkers = {};  ///< Didudu first
    };

    // sky.cpp
    void decideFirstAction() override;
    void onEnter() override;
    void allShow(std::string_view label);
    void setOff(Walk way);
    void walkOn();
    void comeIn(std::string_view label, float vudazX);

    // sky_road.cpp
    void tellArrival();
    void tellBarWalk();
    void cloudGone();
    void nolieWowDone();
    void onAppearBar();
    void startBarWalk();
    void restHalfway();
    void reachTheGap();

    // sky_rainbow.cpp
    void tellRainbowMagic();
    void tellRainbowJumps();
    void nolieShockedDone();
    void vudazAskForClick();
    void rainbowAppeared();
    void carryToRainbow(HintChannel& asker, Clip& traveller, const std::string& copy, HandFrame handFrame,
                        Beat landed);
    void vudazAskForRainbow();
    void diduduAskForRainbow();
    void allJumpDone();
    void nolieHurrayDone();
    void leaveRainbow();

    // sky_baby.cpp
    void tellGrowingCloud();
    void tellTurning();
    void tellLastRide();
    void vudazAskForCloud();
    void growCloud();
    void diduduAskForNolie();
    void putNolieOnCloud();
    void nolieTurnedIntoBaby();
    void wannaGo();
    void rideAway();
    void onCloudFinish();

    Step2& step;

    Clip& nolie1 = clip("nolie1");  // on the cloud road
    Clip& vudaz = clip("vudaz");
    Clip& didudu = clip("didudu");
    Clip& nolie3 = clip("nolie3");  // on the rainbow
    Clip& vudaz3 = clip("vudaz3");
    Clip& didudu3 = clip("didudu3");
    Clip& nolie11 = clip("nolie11");  // beyond it
    Clip& vudaz11 = clip("vudaz11");
    Clip& didudu11 = clip("didudu11");
    Clip& nolie2 = clip("nolie2");  // on the cloud that grows
    Clip& baby = clip("baby");
    Current currentBaby = &nolie1;
    Current currentVudaz = &vudaz;
    Current currentDidudu = &didudu;

    HintChannel& heroine = channel(cast::heroine(), currentBaby);
    HintChannel& vudazHint = channel(cast::vudaz(), currentVudaz);
    HintChannel& diduduHint = channel(cast::didudu(), currentDidudu);

    Clip& bgMC = clip("bgMC");  // a frame for each stretch
    Clip& cloudMC = clip("cloudMC");
    Node& barMC = child("barMC");
    Node& sCloud1 = child("sCloud1");  // the road
    Node& sCloud2 = child("sCloud2");
    Node& cloud3 = child("cloud3");
    Clip& rainbow = clip("rainbow");
    Clip& otherCloud = clip("otherCloud");
    Clip& lastCloud = clip("lastCloud");
    Clip& magicEffect = clip("magicEffect");
    Clip& passingCloud = clip("passingCloud");  // hides the change from one stretch to the next

    std::optional<Walk> walk;
    Glide bar{scope, child("barMC.bar")};
    Glide background{scope, bgMC};

    // Passes of the looping clips
    int loopCntH = 0;
    int loopCntW = 0;
};

}  // namespace nolie
