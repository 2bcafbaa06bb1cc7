#pragma once

#include "steps/runner/glide.h"
#include "steps/step01/step1.h"

namespace nolie {

/// Hearts that fall or balloons that rise, all over the stage, as the step's flags say.
/// They leave the layer, and stop, when this is destroyed or the layer leaves the stage.
class Snow {
public:
    Snow(Node& layer, const Step1& step, int speed, int flakesNumber);
    ~Snow() { view_->remove(); }

private:
    struct Flake {
        Glide place;
        float vel;
        float xSpeed;
    };

    void fall(Flake& flake);

    const Step1& step_;
    Scope scope_;
    std::shared_ptr<Node> view_;
    std::vector<Flake> flakesVector_;
};

}  // namespace nolie
