#pragma once

#include "steps/runner/step_scene.h"
#include "steps/step03/step3.h"

namespace nolie {

/// The royal bedroom at night. The king and the queen come in and are put to bed, he sings her to sleep
/// and goes; then Didudu and Vudaz come in by the window, and Vudaz's magic brings the wish for a baby.
class Step3_A : public StepScene {
public:
    Step3_A(StepRunner& runner, Step3& state);

private:
    // royal_bedroom.cpp
    void setScreen();
    void decideFirstAction() override;

    // bedtime_arrival.cpp
    void tellArrival();
    void openDoor();
    void bothCame();
    void queenInBed();
    void pullBlanket();
    void queenPulledBlanket();
    void kingInBed();

    // bedtime_lullaby.cpp
    void tellLullaby();
    void liftCrown();
    void crownKept();
    void pamperingDone();
    void kingLeaves();
    void kingGone();

    // bedtime_dwarfs.cpp
    void tellDwarfs();
    void dwarfsCame();
    void openWindow();
    void diduduVudazCameInRoom();
    void diduduAskForApple();
    void vudazAskToClick();
    void vudazTransplantationDone();
    void babyTransplantationDone();

    Step3& step;

    Clip& door = clip("door");
    Clip& knockMC = clip("door.knockMC");
    Clip& windows = clip("windows");
    Clip& knockMC2 = clip("knockMC2");
    Clip& diduduVudazComing = clip("windows.diduduVudazComing");
    Clip& diduduVudaz = clip("diduduVudaz");
    Clip& king1 = clip("king1");  // standing, and coming in with the queen
    Clip& king2 = clip("king2");  // at the bedside
    Clip& king3 = clip("king3");  // walking out
    Clip& queen1 = clip("queen1");
    Clip& queen2 = clip("queen2");  // in bed
    Clip& blanket = clip("blanket");
    Clip& crown = clip("crown");
    Clip& didudu = clip("didudu");
    Clip& vudaz = clip("vudaz");
    Clip& babyTransplant = clip("babyTransplant");
    Current currentKing = &king1;
    Current currentQueen = &queen1;
    Current currentDidudu = nullptr;
    Current currentVudaz = nullptr;

    HintChannel& kingHint = channel(cast::king(), currentKing);
    HintChannel& queenHint = channel(cast::queen(), currentQueen);
    HintChannel& diduduHint = channel(cast::didudu(), currentDidudu);
    HintChannel& vudazHint = channel(cast::vudaz(), currentVudaz);

    // Passes of the looping clips
    int loopCntK = 0;  // the pampering, then the song
    int loopCntG = 0;  // the bites of the apple
};

}  // namespace nolie
