#pragma once

#include "steps/runner/shared_key.h"
#include "steps/step08/step8.h"

namespace nolie {

/// The comic that opens the step: the witch waits on its first panel, and one tap on her plays it through,
/// the good queen turned into a dove and the witch laughing; then the garden follows at once.
class Step8_A : public SharedKeyScene {
public:
    Step8_A(StepRunner& runner, Step8& state);

private:
    void decideFirstAction() override;
    void startComic();

    Clip& comic = clip("comic");
    Clip& hand1 = clip("hand1");
};

}  // namespace nolie
