#pragma once

#include "steps/runner/glide.h"

namespace nolie {

/// Things that drift all over the stage: hearts that fall, or balloons that rise.
/// They leave the layer, and stop, when this is destroyed or the layer leaves the stage.
class Snow {
public:
    enum class Drift { falling, rising };

    struct Flakes {
        std::string symbol;  ///< a clip whose frame `frame` is the flake
        int frame = 1;
        Drift drift = Drift::falling;
        int speed = 5;
        int count = 30;
    };

    Snow(Node& layer, Flakes flakes);
    ~Snow() { view_->remove(); }
    Snow(const Snow&) = delete;
    Snow& operator=(const Snow&) = delete;

private:
    struct Flake {
        Glide place;
        float vel;
        float xSpeed;
    };

    void fall(Flake& flake);

    Drift drift_;
    Scope scope_;
    std::shared_ptr<Node> view_;
    std::vector<Flake> flakesVector_;
};

}  // namespace nolie
