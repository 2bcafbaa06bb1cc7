#pragma once

#include "steps/runner/shared_key.h"
#include "steps/step09/step9.h"

namespace nolie {

/// The queen's chamber. Somebody knocks, and the queen storms in; in her chair she remembers the prince's
/// praise of the princess and drinks the potion brewed in step 8; before her mirror she wakes it with a
/// kiss, colours her lips and asks who is the fairest. The mirror answers twice, and her rage turns the
/// room red; the huntsman comes in, is given his orders and the box, and obeys.
/// Only the queen asks ("wq_"); keys without her prefix are asked by the pointing hand alone.
class Step9_B : public SharedKeyScene {
public:
    Step9_B(StepRunner& runner, Step9& state);

private:
    // chamber.cpp: what the scene is, and how it begins
    static Bubbles bubbles(Step9_B& scene);
    void setScreen();
    void decideFirstAction() override;
    void beforeReturn(Node& copy) override;
    Condition handShows(std::string_view label) const { return hand.at(label); }
    /// The queen goes on the finger, to be put down where the hand points.
    void liftQueen(Clip& from, std::string_view carriedAs, std::string_view to, std::string_view handLabel);
    void doorOpened();

    // chamber_arrival.cpp
    void tellArrival();
    void openTheDoor();
    void callQueenInside();
    void queenCameIn();
    void seatQueen();
    void queenShout1Done();

    // chamber_potion.cpp
    void tellPotion();
    void queenDrinkPotionDone();
    void standByMirror();

    // chamber_mirror.cpp
    void tellMirror();
    void mirrorAppeared();
    void brushColorAppeared();
    void brushApplyDone();
    void queenAskedMirrorWhoIsFairest();
    void mirrorSaidURFairest();
    void mirrorSaidLiravelIsMoreBeautiful();
    void ragePass();
    void openDoor();

    // chamber_huntsman.cpp
    void tellHuntsman();
    void callHuntsmanInside();
    void huntsmanCameIn();
    void huntsmanSaidAtYourService();
    void queenGaveOrder1();
    void queenGaveOrderToHuntsman();
    void huntsmanSaidOkUrMajesty();
    void end();

    Step9& step;

    Clip& door = clip("door");
    Clip& knock = clip("knock");
    Clip& queen1 = clip("queen1");  // at her place by the mirror
    Clip& queen2 = clip("queen2");  // in her chair
    Clip& queen3 = clip("queen3");  // at the door
    Clip& mirror = clip("mirror");
    Clip& brush = clip("brush");
    Clip& box = clip("box");
    Clip& huntsman = clip("huntsman");
    Clip& hand1 = clip("hand1");

    Current currentWQ;

    // Passes of the looping clips
    int loopCntWQ = 0;
    int loopCntMM = 0;
};

}  // namespace nolie
