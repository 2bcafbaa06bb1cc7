#pragma once

#include <chrono>
#include <functional>

#include "stage/node.h"

namespace nolie {

using Duration = std::chrono::microseconds;

enum class Axis { X, Y };

/// A throw that glides, slows down, may pass a bound briefly and settles between the bounds.
struct Throw {
    float velocity = 0;  ///< points a second
    float lower = 0;
    float upper = 0;
    float resistance = 300;  ///< speed lost in a second
    float minSeconds = 0.3F;
    float maxSeconds = 10;
    float overshootSeconds = 1;  ///< how long it may go on after it would have reached a bound
};

/// Moves properties of a node over time: `scope.tween(panel, 0.3F).x(658).ease(Ease::BackOut).then(…)`.
///
/// It starts from the values that the node has when its delay ends. A property is its own until
/// somebody sets it or tweens it anew; a tween that has lost them all ends without its completion.
class Tween {
public:
    Tween(Node& node, Duration now, float seconds);

    Tween& x(float to) { return move(Tweened::X, to); }
    Tween& y(float to) { return move(Tweened::Y, to); }
    Tween& position(Point to) { return x(to.x).y(to.y); }
    Tween& scale(float to) { return scale(to, to); }
    Tween& scale(float toX, float toY) { return move(Tweened::ScaleX, toX).move(Tweened::ScaleY, toY); }
    Tween& rotation(float to) { return move(Tweened::Rotation, to); }
    Tween& alpha(float to) { return move(Tweened::Alpha, to); }
    Tween& tint(Colour colour, float amount);
    Tween& move(Tweened property, float to);
    /// Sets the goal, the duration and the ease.
    Tween& inertia(Axis axis, const Throw& thrown);

    /// The default is `Ease::QuadOut`.
    Tween& ease(Ease ease);
    Tween& delay(float seconds);
    Tween& then(std::function<void()> completion);

    /// Returns false once it has ended.
    bool update(Duration now);

private:
    struct Moved {
        std::size_t property;
        unsigned claim;
        float to;
        float from = 0;
        float bulge = 0;  ///< how far a throw would have gone past its goal
    };

    std::weak_ptr<Node> node_;
    std::vector<Moved> moved_;
    Duration start_;
    float seconds_;
    Ease ease_ = Ease::QuadOut;
    bool begun_ = false;
    std::function<void()> completion_;
};

inline Duration durationOf(float seconds) {
    return Duration(std::lround(static_cast<double>(seconds) * 1e6));
}

}  // namespace nolie
