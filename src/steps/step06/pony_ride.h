#pragma once

#include "steps/runner/layers.h"
#include "steps/runner/step_scene.h"
#include "steps/step06/step6.h"

namespace nolie {

/// The meadow. The pony rears and frightens the princess; the king comforts her, they ride together,
/// and then she rides alone (pony_ride.cpp). Jasmine brings her a gift, tells of the carnival and goes,
/// and the king says that they may go there (gift.cpp).
class Step6_B : public StepScene {
public:
    Step6_B(StepRunner& runner, Step6& state);

private:
    static Moods heroineWaits();
    static Moods jasmineWaits();

    // pony_ride.cpp: the meadow, and the rides
    void setScreen();
    void decideFirstAction() override;
    /// Seats these riders in the pony's saddle ("riderNolie", "riderBoth"), or nobody: they stay there,
    /// with their poses and her moods, through every pose of the pony until others are seated.
    void seatRiders(std::string_view riders);
    void tellRides();
    void nolieGetSad();
    void nolieAskForDad();
    void bothGetBackToPosition();
    void kingAskForFloor();
    void nolieHurrayDone();
    void nolieCame();
    void bravo();

    // gift.cpp
    void tellGift();
    void jasmineArrives();
    void wantNolie();
    void nolieWannaComeDown();
    void giveGift();
    void askForGift();
    void openGift(int tap);
    void giftOpeningDone();
    void nowClickJasmine();
    void jasmineGone();
    void showTaskupLaugh();

    /// Where the bubbles stand: the princess on the pony and on her feet, the king, and Jasmine as she
    /// arrives and beside the princess.
    static constexpr Point kBubbleOverRider{372, 150};
    static constexpr Point kBubbleOverNolie{492, 214};
    static constexpr Point kBubbleOverKing{628, 206};
    static constexpr Point kBubbleOverJasmineArriving{150, 210};
    static constexpr Point kBubbleOverJasmine{360, 214};
    /// The gift in the princess's hands, where it is tapped open.
    static constexpr float kGiftInHerHandsX = 540;
    static constexpr float kGiftInHerHandsY = 352;

    Step6& step;

    Clip& king = clip("king");
    Clip& horse1 = clip("horse1");
    Clip& horse2 = clip("horse2");
    Clip& nolie2 = clip("nolie2");
    Clip& jasmine1 = clip("jasmine1");
    Clip& jasmine2 = clip("jasmine2");
    Clip& giftMC = clip("giftMC");
    Node& hitPlaceNolie = child("hitPlaceNolie");
    Node& hitPlaceGift = child("hitPlaceGift");

    Held<Node> saddle;
    Current currentBaby;
    Current currentKing = &king;
    Current currentJasmine;
    HintChannel& kingHint = channel(cast::king().bubble, currentKing, onceOnly("kingTense"));
    HintChannel& heroine = channel("bubbleH", currentBaby, heroineWaits());
    HintChannel& jasmineHint = channel("bubbleJ", currentJasmine, jasmineWaits());

    // Passes of the looping clips
    int loopCntH = 0;
    int loopCntK = 0;
    int loopCntJ = 0;
};

}  // namespace nolie
