#pragma once

#include "steps/runner/beat.h"

namespace nolie {

/// The pointing hand, `hand1`. Its first frame is empty, and each other one points at one place: the
/// thing that its `over=` names.
class Hand {
public:
    explicit Hand(Clip& clip) : clip_(clip) { clip_.ignoreTouch(); }

    /// A frame that points at something the scene lacks is a fault.
    void show(HandFrame frame) {
        clip_.show(frame.frame);
        checkTarget();
    }
    /// A frame by its label, where the hand's frames are labelled.
    void show(std::string_view label) {
        clip_.show(label);
        checkTarget();
    }
    void hide() { clip_.show(1); }
    bool shown() const { return clip_.frame() != 1; }
    /// Above its siblings.
    void raise() { clip_.raise(); }
    Condition at(HandFrame frame) const;
    /// By its label, so that a row checks where that frame points as it does for a numbered one.
    Condition at(std::string_view label) const;
    /// For tables: `heroine.whenReady("fr_shelf", hand.shows(HandFrame{5}))`.
    Beat shows(HandFrame frame) {
        return [this, frame] { show(frame); };
    }

    /// The path of what that frame points at, or nothing if it points at nothing.
    std::string pointsAt(HandFrame frame) const;
    /// Whether that frame points at the thing called `name` in the scene, at any depth, or at something
    /// within it or around it.
    bool pointsAtChild(HandFrame frame, std::string_view name) const;

private:
    void checkTarget() const;

    Clip& clip_;
};

}  // namespace nolie
