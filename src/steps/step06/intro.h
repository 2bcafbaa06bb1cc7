#pragma once

#include "steps/runner/step_scene.h"
#include "steps/step06/step6.h"

namespace nolie {

/// The baby glows and grows into the princess; she glows in her turn, her name shines over her, and the
/// step goes straight on to the pony ride. Only the pointing hand leads.
class Step6_A : public StepScene {
public:
    Step6_A(StepRunner& runner, Step6& state);

private:
    void decideFirstAction() override;
    void firstPhaseDone();
    void secondPhaseDone();

    Clip& baby = clip("baby");
    Clip& nolie = clip("nolie");
    Node& textMC = child("textMC");
};

}  // namespace nolie
