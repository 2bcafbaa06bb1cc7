#pragma once

#include "steps/runner/step_scene.h"
#include "steps/step02/step2.h"

namespace nolie {

/// The royal dinner on the palace terrace. The king and the queen are served food and then juice; he
/// moves to her side, and they send five lanterns into the night.
class Step2_B : public StepScene {
public:
    Step2_B(StepRunner& runner, Step2& state);

private:
    /// All that differs between serving the king and serving the queen.
    struct Diner {
        Clip& figure;
        HintChannel& hint;
        Clip& plate;
        std::string place;  ///< the hit area
        std::string foodKey;
        std::string juiceKey;
        std::string& foodItem;
        std::string& juiceItem;
        Point bubbleAt;
        float juicePlaceX;
        HandFrame foodHand;
        HandFrame juiceHand;
    };

    // dinner.cpp
    void setScreen();
    void onEnter() override;
    void tellTalk();
    void bothShow(std::string_view label);
    void bothLaugh(std::string_view label, Beat then);

    // dinner_serving.cpp
    void tellMaid();
    void tellServing(Diner& diner);
    void walkMaid(std::string_view way);
    void maidCame();
    void maidGone();
    void openPannel(std::string_view symbol, void (Step2_B::*activity)());
    void foodActivity();
    void juiceActivity();
    void cycleHint(const Diner& diner);

    // dinner_meal.cpp
    void tellMeal();
    void tellThanks();
    void prayDone();
    void startEating();
    void foodEatingDone();
    void juiceDrinkingDone();
    void kingAskForQueen();

    // dinner_lanterns.cpp
    void tellSurprise();
    void tellLanterns();
    void appearLight();
    void passOn(std::string_view label);
    void lightAppearDone();
    void lightLantern(Clip& lantern);
    void lightGone();
    void bothHappy();
    void finalLaugh();

    Step2& step;

    Clip& king1 = clip("king1");  // in his own chair
    Clip& king2 = clip("king2");  // beside the queen
    Clip& queen = clip("queen");
    Clip& maid = clip("maid");
    Current currentKing = &king1;
    Current currentQueen = &queen;
    Current currentMaid = &maid;

    HintChannel& kingHint = channel(cast::king(), currentKing);
    HintChannel& queenHint = channel(cast::queen(), currentQueen);
    HintChannel& maidHint = channel(cast::maid(), currentMaid);

    std::array<Diner, 2> diners{{
        {king1,
         kingHint,
         clip("kingFoodPlate"),
         "hitPlaceKeepKingFood",
         "fr_kingFood",
         "fr_kingJuice",
         step.kingFoodItem,
         step.kingJuiceItem,
         {474.1F, 170.2F},
         429.1F,
         HandFrame{2},
         HandFrame{6}},
        {queen,
         queenHint,
         clip("queenFoodPlate"),
         "hitPlaceKeepQueenFood",
         "fr_queenFood",
         "fr_queenJuice",
         step.queenFoodItem,
         step.queenJuiceItem,
         {295, 179.1F},
         321.2F,
         HandFrame{3},
         HandFrame{7}},
    }};

    /// The spoons and the napkins, which are in use during the meal.
    std::array<Node*, 3> tableware{&child("spoon1"), &child("spoon2"), &child("tableMC")};
    Clip& juiceGlass1 = clip("juiceGlass1");
    Clip& juiceGlass2 = clip("juiceGlass2");
    std::array<Clip*, 5> lanterns{&clip("light1"), &clip("light2"), &clip("light3"), &clip("light4"),
                                  &clip("light5")};
    std::array<Clip*, 5> skyLanterns{&clip("light11"), &clip("light22"), &clip("light33"), &clip("light44"),
                                     &clip("light55")};
    Clip* pannel = nullptr;

    Tasks activityArray1{random(), {"fr_kingFood", "fr_queenFood"}};
    Tasks activityArray2{random(), {"fr_kingJuice", "fr_queenJuice"}};
    bool juiceDone = false;
    int loopCnt = 0;  // frames since a hint's picture changed

    // Passes of the looping clips
    int loopCntK = 0;
    int loopCntQ = 0;
    int loopCntM = 0;
    std::size_t loopCnt1 = 0;  // lanterns that have passed the turn on
};

}  // namespace nolie
