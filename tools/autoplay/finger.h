#pragma once

#include <deque>
#include <functional>

#include "platform/input.h"

namespace nolie {

/// Makes gestures over time: they are queued, and one step of them is done on each frame.
class Finger {
public:
    explicit Finger(Input& input) : input_(input) {}

    void tap(Point at) {
        then([this, at] { input_.press(at, 0); });
        then([this, at] { input_.release(at, 0); });
    }

    /// Presses, goes there in so many moves, rests for `frames`, and lifts.
    void stroke(Point from, Point to, int moves, int frames = 0) {
        then([this, from] { input_.press(from, 0); });
        for (int move = 1; move <= moves; ++move) {
            const Point at = from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves));
            then([this, at] { input_.move(at, 0); });
        }
        wait(frames);
        then([this, to] { input_.release(to, 0); });
    }

    void wait(int frames) { steps_.resize(steps_.size() + static_cast<std::size_t>(frames)); }
    void then(std::function<void()> step) { steps_.push_back(std::move(step)); }

    bool busy() const { return !steps_.empty(); }
    /// Only between a release and the next press.
    void forget() { steps_.clear(); }

    void step() {
        if (steps_.empty()) return;
        const auto next = std::move(steps_.front());
        steps_.pop_front();
        if (next) next();
    }

private:
    Input& input_;
    std::deque<std::function<void()>> steps_;
};

}  // namespace nolie
