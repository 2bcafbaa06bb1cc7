/*
 * Scatters flakes over the stage, moves them a step on every frame and sends those that have left
 * it back in from the opposite side. The picture is chosen once, on creation, but the direction is
 * read from the step's flags on each frame.
 */
#include "steps/step01/snow.h"

namespace nolie {

Snow::Snow(Node& layer, const Step1& step, int speed, int flakesNumber)
    : step_(step), scope_(layer.stage()), view_(layer.stage().make<Node>()) {
    Random& random = layer.stage().random();
    for (int made = 0; made < flakesNumber; ++made) {
        const auto clip = layer.stage().build("step01/Snowflake");
        // The fraction is scaled by speed and added to a base of 3.5, so with speed 4 a fraction
        // of 0.5 gives 5.5.
        const float vel = random.fraction() * static_cast<float>(speed) + 3.5F;
        const float xSpeed = random.coin() ? 0.5F : -0.5F;
        clip->setScale(random.fraction() + 0.3F);
        clip->setPosition({random.fraction() * kStage.width, random.fraction() * kStage.height});
        clip->show(step.isBalloon ? 2 : 1);
        view_->add(clip);
        flakesVector_.push_back({Glide(scope_, *clip), vel, xSpeed});
    }
    view_->ignoreTouch();
    layer.add(view_);

    scope_.onFrame([this] {
        // Ending the scope stops the sway timer below as well.
        if (!view_->onStage()) return scope_.end();
        for (Flake& flake : flakesVector_) fall(flake);
    });
    scope_.every(2, [this] {
        // Turning round every 2 seconds makes a flake sway about its column instead of drifting
        // off sideways.
        for (Flake& flake : flakesVector_) flake.xSpeed = -flake.xSpeed;
    });
}

void Snow::fall(Flake& flake) {
    // y grows downwards, so hearts fall and balloons rise. With neither flag set a flake sways on
    // the spot.
    flake.place.step({flake.xSpeed, step_.isHeart ? flake.vel : step_.isBalloon ? -flake.vel : 0});

    const float y = flake.place.at().y;
    const bool gone = step_.isHeart ? y > 900 : step_.isBalloon && y < -50;
    if (!gone) return;
    const float height = flake.place.node().bounds().height;
    // It starts again at a new random x, one flake height outside the edge, so it does not pop up
    // in full view.
    flake.place.jumpTo(
        {scope_.stage().random().fraction() * 820, step_.isHeart ? -height : kStage.height + height});
}

}  // namespace nolie
