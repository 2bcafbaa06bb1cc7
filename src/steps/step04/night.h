#pragma once

#include "steps/runner/step_scene.h"
#include "steps/step04/step4.h"

namespace nolie {

/// The night over the castle. The child wakes the moon, who yawns and goes to bed as the sun comes up
/// laughing; then the morning begins in the bedroom.
class Step4_A : public StepScene {
public:
    Step4_A(StepRunner& runner, Step4& state);

private:
    void decideFirstAction() override;
    void wakeTheMoon();
    void sunRiseDone();

    Clip& bgMC = clip("bgMC");
    Clip& moon = clip("bgMC.moon");
    Clip& sunMC = clip("bgMC.sunMC");
    Node& hitPlaceMoon = child("hitPlaceMoon");
};

}  // namespace nolie
