#pragma once

#include "steps/step08/moods.h"
#include "steps/step08/step8.h"
#include "steps/step08/step8_scene.h"

namespace nolie {

/// The queen's chamber. The first visit: she rises from the plank, catches the dove at the window and
/// turns into the old witch, who tries four colour potions and then asks the child to choose one of three.
/// The second visit: the witch drinks the brewed potion and is the queen again; the heroine brings her a
/// rose and takes the caged birds away, and the mirror tells the queen that she is the fairest.
class Step8_C : public Step8Scene {
public:
    Step8_C(StepRunner& runner, Step8& state);

private:
    void decideFirstAction() override;

    // chamber.cpp: what both visits share
    void setScreen();
    void startDoorKnock();
    void knockOnDoor();
    void knockOnDoorDone1();
    void theEnd();

    // chamber_queen.cpp: the plank, the window, the dove and the change into the witch
    void tellQueen();
    void plankShaking();
    void openPlank();
    void queenAppearedFromPlank();
    void queenPlaced();
    void knockOnWindow();
    void queenLookedWindow();
    void openWindow();
    void windowOpened();
    void doveCameInside();
    void queenCaughtDove();
    void queenTransformedToWitch();
    void closeWindow();
    void witchSaidNeedToGetTransformed();
    void cauldronAppeared();
    void witchPlaced();

    // chamber_potions.cpp: the four colours, and the choice of a potion
    void tellPotions();
    void randomHint();
    void bottlesAsTheyStand();
    void giveBottle(const std::string& copy);
    void potionPouredInCauldron();
    void potionDrunk();
    void witchSaidHelpInMakingPotion();
    void witchBlowWindDone();
    void cauldronOptionsAppeared();
    void choosePotion(const std::string& potion);

    // chamber_return.cpp: the second visit
    void tellReturn();
    void witchTransformedToQueen();
    void queenSaidFinallyIAmFairestQueen();
    void openDoor();
    void nolieCameIn();
    void nolieBroughtIn();
    void roseGiven();
    void nolieBesideCage();
    void nolieMovedCage();
    void cageGiven();
    void nolieCarriedOut();
    void nolieWentOut();
    void queenAskedWhoIsTheFairest();
    void mirrorSaidYouAreFairest();

    Step8& step;
    bool secondVisit() const { return step.currentLevel == 5; }

    Clip& queen1 = clip("queen1");
    Clip& queen2 = clip("queen2");
    Clip& witch1 = clip("witch1");
    Clip& witch2 = clip("witch2");
    Clip& witch3 = clip("witch3");
    Clip& nolie1 = clip("nolie1");  // at the door
    Clip& nolie2 = clip("nolie2");  // before the queen
    Clip& nolie3 = clip("nolie3");  // beside the cage
    Clip& dove = clip("dove");
    Clip& woodenPlank = clip("wooden_plank");
    Clip& appearFromPlank = clip("appear_from_plank");
    Clip& window = clip("window");
    Clip& knock = clip("knock");
    Clip& door = clip("door");
    Clip& sunlight = clip("sunlight");
    Clip& birdCage = clip("bird_cage");
    Clip& mirror = clip("mirror");
    Node& hitQueen1 = child("hitQueen1");
    Node& hitWitch2 = child("hitWitch2");
    Node& hitColorBottle = child("hitColorBottle");
    Node& hitSpatula = child("hitSpatula");
    Node& hitNolie1 = child("hitNolie1");
    Node& hitNolie2 = child("hitNolie2");
    Node& hitNolie3 = child("hitNolie3");

    Current currentNolie;
    Current currentWQ;
    Current currentWitch;

    /// The colour keys not yet played.
    Tasks randomHintArray{random(), {"w_Dyellow", "w_Dgreen", "w_Dorange", "w_Dpink"}};

    // Passes of the looping clips
    int loopCnt = 0;
    int loopCntD = 0;
    int loopCntWQ = 0;
    int loopCntW = 0;
    int loopCntH = 0;
};

}  // namespace nolie
