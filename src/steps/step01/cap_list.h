#pragma once

#include "stage/flick_scroller.h"

namespace nolie {

/// The panel with the seven caps, of which its window shows four and a half.
class CapList {
public:
    /// Slides into the scene and pans. It does not scroll while `capHeld` says so, nor before the first
    /// pan of the run has ended and cleared `firstPan`.
    CapList(Scope& scope, Clip& scene, bool& firstPan, std::function<bool()> capHeld);

    /// Takes the cap from the list if that release ends a tap on it.
    bool take(const PointerEvent& release);
    /// One of the caps that are left, or null.
    Node* anyCap() const;
    /// Arrows show where the window hides caps. A hand shows how to take the first one, and how to scroll
    /// when the window hides all that are left.
    void showTheWay();
    void slideOut();

private:
    Scope& scope_;
    Clip& scene_;
    std::function<bool()> capHeld_;
    std::shared_ptr<Node> mc_;
    std::vector<Clip*> capArray_;
    bool sliding_ = true;
    bool untouched_ = true;
    FlickScroller scroller_;
};

}  // namespace nolie
