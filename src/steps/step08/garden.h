#pragma once

#include "steps/step08/moods.h"
#include "steps/step08/step8.h"
#include "steps/step08/step8_scene.h"

namespace nolie {

/// The palace garden. The heroine throws her frisbee and hops on the court with Bruno; the king brings
/// his new queen through the garden door; the child brings them together, the heroine greets her
/// stepmother, they leave, and she smells a rose. Each beat waits for one tap, or one carry.
class Step8_B : public Step8Scene {
public:
    Step8_B(StepRunner& runner, Step8& state);

private:
    void decideFirstAction() override;

    // garden.cpp
    void setScreen();
    void theEnd();

    // garden_court.cpp: the frisbee, the hops and the arrival
    void tellCourt();
    void nolieThrowFrisbee1Done();
    void brunoReachedNumber6();
    void doorOpened();
    void dadQueenCame();
    void nolieReachedNumber2();
    void pickDad();
    void dadPlaced();

    // garden_greetings.cpp: who she is, the greeting, the leaving and the rose
    void tellGreetings();
    void pickNolie();
    void noliePlaced();
    void nolieSaidWhoIsShe();
    void dadSaidWeGotMarried();
    void nolieShocked();
    void brunoPlaced();
    void nolieLookBruno2Done();
    void nolieTookBruno();
    void dadSaidHerBeautyEnthralledMe();
    void queenPlaced();
    void queenSaidHelloLiravel();
    void nolieSaidHelloStepMother();
    void queenCuddleNolieHairDone();
    void queenBack();
    void pickCouple();
    void coupleGoing();
    void dadQueenGone();
    void nolieThoughtRoseToQueen();
    void roseGiven();
    void roseSmellDone();

    Step8& step;

    Clip& nolie1 = clip("nolie1");  // at the court
    Clip& nolie2 = clip("nolie2");  // by the king
    Clip& bruno1 = clip("bruno1");
    Clip& bruno2 = clip("bruno2");
    Clip& dad1 = clip("dad1");
    Clip& queen1 = clip("queen1");
    Clip& queen2 = clip("queen2");
    Clip& dadQueenCome = clip("dadQueenCome");
    Clip& dadQueenGo = clip("dadQueenGo");
    Clip& frisbee1 = clip("frisbee1");
    Clip& frisbee2 = clip("frisbee2");
    Clip& door = clip("door");
    Clip& rose = clip("rose");
    Node& hitDad1 = child("hitDad1");
    Node& hitNolie2 = child("hitNolie2");
    Node& hitBruno2 = child("hitBruno2");
    Node& hitQueen2 = child("hitQueen2");
    Node& hitDadQueen = child("hitDadQueen");
    Node& hitRose = child("hitRose");

    Current currentNolie;
    Current currentBruno;
    Current currentDad;
    Current currentWQ;

    // Passes of the looping clips
    int loopCntH = 0;
    int loopCntB = 0;
    int loopCntWQ = 0;
};

}  // namespace nolie
