#include "steps/step01/snow.h"

namespace nolie {

Snow::Snow(Node& layer, const Step1& step, int speed, int flakesNumber)
    : step_(step), scope_(layer.stage()), view_(layer.stage().make<Node>()) {
    Random& random = layer.stage().random();
    for (int made = 0; made < flakesNumber; ++made) {
        const auto clip = layer.stage().build("step01/Snowflake");
        const float vel = random.fraction() * static_cast<float>(speed) + 3.5F;
        const float xSpeed = random.coin() ? 0.5F : -0.5F;
        clip->setScale(random.fraction() + 0.3F);
        clip->setPosition({random.fraction() * kStage.width, random.fraction() * kStage.height});
        clip->show(step.isBalloon ? 2 : 1);
        view_->add(clip);
        flakesVector_.push_back({clip, clip->position(), vel, xSpeed});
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
    flake.at.x += flake.xSpeed;
    flake.at.y += step_.isHeart ? flake.vel : step_.isBalloon ? -flake.vel : 0;

    const bool gone = step_.isHeart ? flake.at.y > 900 : step_.isBalloon && flake.at.y < -50;
    if (!gone) {
        // It glides there over the frame, which is smoother than a jump.
        scope_.tween(*flake.clip, 1.0F / Stage::kFramesPerSecond).position(flake.at).ease(Ease::Linear);
        return;
    }
    const float height = flake.clip->bounds().height;
    flake.at = {scope_.stage().random().fraction() * 820, step_.isHeart ? -height : kStage.height + height};
    flake.clip->setPosition(flake.at);
}

}  // namespace nolie
