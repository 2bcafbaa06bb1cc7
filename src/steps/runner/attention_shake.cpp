/*
 * Counts calls of onEnter through a pause, then shifts the chosen node about its resting place
 * until its frames run out and the pause begins again. While shaking_ is set a shake is running,
 * and rest_ holds the place to return to.
 */
#include "steps/runner/attention_shake.h"

namespace nolie {
namespace {

constexpr float kReach = 5;

}  // namespace

AttentionShake::AttentionShake(int frames, std::function<Node*()> choose, std::function<void()> settled)
    : frames_(frames), choose_(std::move(choose)), settled_(std::move(settled)) {}

void AttentionShake::arm() {
    stop();
    canShake_ = true;
    shakeCntr_ = 0;
}

void AttentionShake::stop() {
    canShake_ = false;
    if (shaking_) std::exchange(shaking_, nullptr)->setPosition(rest_);
}

void AttentionShake::onEnter() {
    if (shaking_) {
        // The counter is compared before it grows, so the node is chosen on call 51 after arm and
        // first moves on call 52.
        jitter();
    } else if (canShake_ && shakeCntr_++ == kPause) {
        shakeEffect();
    }
}

void AttentionShake::shakeEffect() {
    canShake_ = false;
    Node* chosen = choose_();
    if (!chosen) return;
    shaking_ = share(*chosen);
    rest_ = chosen->position();
    framesLeft_ = frames_;
}

void AttentionShake::jitter() {
    if (--framesLeft_ == 0) {
        // Arming comes first, because it puts the node back and because a stop called from
        // settled_ then has the last word.
        arm();
        settled_();
        return;
    }
    Random& random = shaking_->stage().random();
    shaking_->setPosition(rest_ + Point{random.fraction(), random.fraction()} * kReach);
}

}  // namespace nolie
