/*
 * Scatters flakes over the stage, moves each one every frame and sends it back in from the
 * opposite edge once it has left. A frame callback and a sway timer share one scope, which ends
 * when the flakes' node is off the stage.
 */
#include "steps/runner/snow.h"

namespace nolie {

Snow::Snow(Node& layer, Flakes flakes)
    : drift_(flakes.drift), scope_(layer.stage()), view_(layer.stage().make<Node>()) {
    Random& random = layer.stage().random();
    for (int made = 0; made < flakes.count; ++made) {
        const auto clip = layer.stage().build(flakes.symbol);
        // With the default speed of 5, a fraction of 0.5 gives 6 units a step.
        const float vel = random.fraction() * static_cast<float>(flakes.speed) + 3.5F;
        const float xSpeed = random.coin() ? 0.5F : -0.5F;
        clip->setScale(random.fraction() + 0.3F);
        clip->setPosition({random.fraction() * kStage.width, random.fraction() * kStage.height});
        clip->show(flakes.frame);
        view_->add(clip);
        flakesVector_.push_back({Glide(scope_, *clip), vel, xSpeed});
    }
    view_->ignoreTouch();
    layer.add(view_);

    scope_.onFrame([this] {
        if (!view_->onStage()) return scope_.end();
        for (Flake& flake : flakesVector_) fall(flake);
    });
    scope_.every(2, [this] {
        for (Flake& flake : flakesVector_) flake.xSpeed = -flake.xSpeed;
    });
}

void Snow::fall(Flake& flake) {
    const bool falling = drift_ == Drift::falling;
    flake.place.step({flake.xSpeed, falling ? flake.vel : -flake.vel});

    const float y = flake.place.at().y;
    // A falling flake 40 high that passes 900 comes back at y = −40, at a new random x.
    if (falling ? y <= 900 : y >= -50) return;
    const float height = flake.place.node().bounds().height;
    flake.place.jumpTo(
        {scope_.stage().random().fraction() * 820, falling ? -height : kStage.height + height});
}

}  // namespace nolie
