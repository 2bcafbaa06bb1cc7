#pragma once

#include "steps/runner/step_runner.h"

namespace nolie {

/// Step 5: the newborn in the nursery that step 3 furnished, four visits long, and twice a close look at
/// the changing mat between them.
struct Step5 : StepState {
    /// Which return visit comes next: 0 the changing table; 1 the first half of the mat (wiping), then
    /// the freshener; 2 its second half (the new diaper), then dressing, feeding and rocking.
    int zoomScreenCntr = 0;
    std::string currentMat = "mat1";
    std::string currentDiaper = "blank";
    std::string currentBabyDress = "noDress";
    std::string currentBabyCap = "noCap";
    std::string currentBabySocks = "noSocks";
    std::string currentBabyGloves = "noGloves";

    // The nursery as step 3 left it; only entering the step changes it.
    std::string currentWall = "wall1";
    std::string currentCarpet = "carpet1";
    std::string currentBed = "bed1";
    std::string currentPillow = "pillow1";
    std::string currentToy = "toy1";
    std::string currentLamp = "lamp1";
    std::string currentSpeaker = "speaker1";
    std::string currentCrib = "crib1";
    std::string currentSticker = "sticker1";
};

/// Takes the nursery from the record. What step 3 left empty is shown, and kept, as the first item.
void furnishNursery(Step5& step, GameData& record);

/// The step's scenes, music and looks.
StepPlan planOfStep5(Step5& step);

ScreenModule step05Module();

}  // namespace nolie
