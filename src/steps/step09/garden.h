#pragma once

#include "steps/runner/shared_key.h"
#include "steps/step09/step9.h"

namespace nolie {

/// The palace garden, some months on. The princess lets her birds out of their cage and feeds them; the
/// king, the queen and a prince come out of the palace; the prince and the king shake hands, and the
/// prince marvels at the princess; the king is proud of her and the queen is not, and goes in.
/// One key serves the whole scene: "lr_" the princess asks, "d_" the king, "wq_" the queen; the prince
/// asks nothing aloud, so the pointing hand alone asks for him.
class Step9_A : public SharedKeyScene {
public:
    Step9_A(StepRunner& runner, Step9& state);

private:
    // garden.cpp: what the scene is, and how it begins
    static Bubbles bubbles(Step9_A& scene);
    void setScreen();
    void decideFirstAction() override;
    void afterFewMonthsGone();
    void beforeReturn(Node& copy) override;
    Condition handShows(std::string_view label) const { return hand.at(label); }

    // garden_birds.cpp
    void tellBirds();
    void openCage();
    void birdsCameOutOfCage();
    void feedBirds();

    // garden_guests.cpp
    void tellGuests();
    void allCameOut();
    void bringGroup();
    void shakeHandDone();
    void princeSaidNegotiationWillKingdoms();
    void princeSaidSheIsBeautiful();
    void askForKing();
    void dadSaidThatsMyLovelyDaughter();
    void takeQueen();
    void queenWentIn();

    Step9& step;

    Clip& liravel1 = clip("liravel1");
    Clip& dad1 = clip("dad1");
    Clip& prince1 = clip("prince1");
    Clip& queen1 = clip("queen1");
    Clip& allComingOut = clip("allComingOut");
    Clip& queenGoIn = clip("QueenGoIn");
    Clip& caption = clip("mc_afterFewMonths");
    Clip& cage = clip("cage");
    Clip& door = clip("door");
    Clip& foodBowl = clip("foodBowl");
    Clip& hand1 = clip("hand1");

    Current currentLiravel = &liravel1;
    Current currentDad;
    Current currentPrince;
    Current currentWQ;

    // Passes of the looping clips
    int loopCntH = 0;
    int loopCntP = 0;
};

}  // namespace nolie
