/*
 * Carries values of a node to their goals as time passes. The chained setters collect goals and
 * timing; update then writes the values straight into the node. Tweens compete through the node's
 * claim counters: a new goal raises its property's counter, and a tween holding an older number
 * lets that property go. The node is held weakly, so a tween ends once it is gone.
 */
#include "stage/tween.h"

#include <utility>

namespace nolie {
namespace {

/// A quarter of this, at the most, is seen beyond a bound.
constexpr float kLargestBulge = 160;
/// The strong ease-out sets off at five times its mean speed.
constexpr float kLaunchSlope = 5;

}  // namespace

Tween::Tween(Node& node, Duration now, float seconds)
    : node_(node.weak_from_this()), start_(now), seconds_(seconds) {}

Tween& Tween::move(Tweened property, float to) {
    const auto index = static_cast<std::size_t>(property);
    if (const auto node = node_.lock()) moved_.push_back({index, ++node->claims_[index], to});
    return *this;
}

Tween& Tween::tint(Colour colour, float amount) {
    if (const auto node = node_.lock()) node->tint_ = colour;
    return move(Tweened::Tint, amount);
}

Tween& Tween::inertia(Axis axis, const Throw& thrown) {
    const auto node = node_.lock();
    if (!node) return *this;
    const Tweened property = axis == Axis::X ? Tweened::X : Tweened::Y;
    const float from = node->get(property), speed = std::abs(thrown.velocity);

    seconds_ = speed / thrown.resistance;
    if (speed > 0) {
        const float room = std::max(0.0F, thrown.velocity > 0 ? thrown.upper - from : from - thrown.lower);
        // With 600 points a second, resistance 300, 100 points of room and 1 second of overshoot,
        // the 2 seconds that resistance gives shrink to 5 * 100 / 600 + 1, about 1.83.
        seconds_ = std::min(seconds_, kLaunchSlope * room / speed + thrown.overshootSeconds);
    }
    seconds_ = std::clamp(seconds_, thrown.minSeconds, thrown.maxSeconds);

    // Dividing by the launch slope makes the glide set off at the thrown velocity. In the same
    // example it would cover 220 points, so the goal is the bound at 100 and the bulge is 120.
    const float unbounded = from + thrown.velocity * seconds_ / kLaunchSlope;
    const float to = std::clamp(unbounded, thrown.lower, thrown.upper);
    move(property, to);
    moved_.back().bulge = std::clamp(unbounded - to, -kLargestBulge, kLargestBulge);
    return ease(Ease::StrongOut);
}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(float seconds) {
    start_ += durationOf(seconds);
    return *this;
}

Tween& Tween::then(std::function<void()> completion) {
    completion_ = std::move(completion);
    return *this;
}

bool Tween::update(Duration now) {
    const auto node = node_.lock();
    if (!node) return false;
    std::erase_if(moved_, [&](const Moved& moved) { return node->claims_[moved.property] != moved.claim; });
    if (moved_.empty()) return false;
    if (now < start_) return true;

    const Duration length = durationOf(seconds_);
    // A length of zero counts as done at once, so the division below never has a zero divisor.
    const bool done = now - start_ >= length;
    const float progress =
        done ? 1 : static_cast<float>((now - start_).count()) / static_cast<float>(length.count());
    const float way = eased(ease_, progress);
    for (Moved& moved : moved_) {
        float& value = node->values_[moved.property];
        // Read on the first update after the delay, so changes made to the value in the meantime
        // are kept.
        if (!begun_) moved.from = value;
        // The bulge term is zero at both ends and a quarter of the bulge when way is 0.5; a bulge
        // of 120 adds 30 points there.
        value = done ? moved.to : moved.from + (moved.to - moved.from) * way + moved.bulge * way * (1 - way);
    }
    begun_ = true;
    if (done && completion_) std::exchange(completion_, nullptr)();  // once, even if it throws
    return !done;
}

}  // namespace nolie
