#pragma once

#include "stage/stage.h"

namespace nolie {

/// Lets a finger drag and throw a row that is longer than its window. Beyond its ends the row follows
/// only half as far, and springs back.
class FlickScroller {
public:
    struct Window {
        Axis axis;
        float start;  ///< the container's position when the row's first end is at the window's edge
        float length;
    };

    /// Presses, moves and releases are refused while `locked` says so. A press stops the container's
    /// tweens, so lock it while it slides in.
    FlickScroller(
        Node& container, Window window, std::function<bool()> locked = [] { return false; });

    /// The moves of the present press, by which a release handler tells a tap from a scroll. The scroller
    /// hears the release after every handler below the stage.
    int touchCnt() const { return touchCnt_; }
    /// Whether the present press began on the container, locked or not: a press from before the list was
    /// there is nobody's tap on it.
    bool pressedOn() const { return pressedOn_; }
    /// Stops listening, and stops a throw.
    void end() { scope_.end(); }

private:
    struct Sample {
        float position = 0;
        Duration time{};
    };

    void mouseDownHandler(const PointerEvent& press);
    void mouseMoveHandler(const PointerEvent& move);
    void mouseUpHandler();
    Sample sample() const;
    float along(Point point) const { return window_.axis == Axis::X ? point.x : point.y; }

    std::shared_ptr<Node> container_;
    Window window_;
    std::function<bool()> locked_;
    Scope scope_;
    bool dragging_ = false;
    bool pressedOn_ = false;
    int touchCnt_ = 0;
    float grab_ = 0;
    float lowest_ = 0;
    Sample newest_;
    Sample older_;
};

}  // namespace nolie
