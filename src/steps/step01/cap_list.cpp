/*
 * Builds the panel of caps, slides it in, pans it and lets the child scroll it and tap caps out of
 * it. capArray_ holds the caps that are left, and taking a cap, picking a random one and placing
 * the hints all work from it. Scrolling is held back during a slide, during the first pan and
 * while a cap is held.
 */
#include "steps/step01/cap_list.h"

namespace nolie {
namespace {

constexpr FlickScroller::Window kWindow{Axis::Y, 75, 400};
constexpr int kMovesOfAScroll = 3;
// A cap whose middle is beyond these is half hidden.
constexpr float kViewTop = 95;
constexpr float kViewBottom = 455;

}  // namespace

// The callbacks keep firstPan by reference, so the caller's flag must outlive them. scroller_ is
// the last member, because it is built on *mc_ and its callback reads sliding_ and capHeld_.
CapList::CapList(Scope& scope, Clip& scene, bool& firstPan, std::function<bool()> capHeld)
    : scope_(scope),
      scene_(scene),
      capHeld_(std::move(capHeld)),
      mc_(scope.stage().make<Node>()),
      scroller_(*mc_, kWindow, [this, &firstPan] { return sliding_ || firstPan || capHeld_(); }) {
    const auto list = scope.build("step01/ScrollMC_Cap_Step1");
    for (const auto& item : list->children()) {
        // Other children of the symbol stay in the panel but cannot be taken.
        if (!item->name().starts_with("hat")) continue;
        item->touchAsWhole();
        capArray_.push_back(&list->clip(item->name()));
    }
    mc_->setName("mc");
    mc_->add(list);
    mc_->setMask(&scene.child("maskMC"));
    mc_->setPosition({840.8F, -75.8F});
    scene.add(mc_);
    scene.child("listGuide").raise();
    scene.child("listGuide").setVisible(true);
    // sliding_ is still true, so no places are gathered; both arrows are hidden and the gesture is
    // blank.
    showTheWay();

    scope.tween(scene.child("pannel"), 0.3F).x(658.75F).ease(Ease::BackOut);
    scope.tween(*mc_, 0.3F).x(600.5F).ease(Ease::BackOut).then([this, &firstPan] {
        // The slide is over, but during the first pan firstPan still holds the scroller for the 2
        // seconds that follow.
        sliding_ = false;
        scope_.tween(*mc_, 2).y(84.2F).ease(Ease::BackOut).then([&firstPan] { firstPan = false; });
    });
}

bool CapList::take(const PointerEvent& release) {
    // Two moves still pass as a tap; from the third on the touch was a scroll, and its release
    // takes nothing.
    if (scroller_.touchCnt() >= kMovesOfAScroll) return false;
    const auto cap = std::ranges::find(capArray_, &release.target);
    if (cap == capArray_.end()) return false;
    (*cap)->show(2);
    // A cap that has left the array cannot be taken again and no longer counts for the arrows.
    capArray_.erase(cap);
    untouched_ = false;
    return true;
}

Node* CapList::anyCap() const {
    return capArray_.empty() ? nullptr : scope_.stage().random().pick(capArray_);
}

void CapList::showTheWay() {
    std::vector<float> places;
    if (!sliding_ && !capHeld_()) {
        // The list's own offset is added, because the limits are heights in the scene. With the
        // list at 84.2, a cap at 10 lies at 94.2, just above kViewTop, and counts as hidden.
        for (const Clip* cap : capArray_) places.push_back(mc_->y() + cap->y());
    }
    const auto inView =
        std::ranges::find_if(places, [](float y) { return y >= kViewTop && y <= kViewBottom; });
    // The first and last entries stand for the highest and lowest cap, so capArray_ must stay in
    // order from top to bottom.
    const bool above = !places.empty() && places.front() < kViewTop;
    const bool below = !places.empty() && places.back() > kViewBottom;
    scene_.child("listGuide.moreAbove").setVisible(above);
    scene_.child("listGuide.moreBelow").setVisible(below);

    Clip& gesture = scene_.clip("listGuide.gesture");
    if (inView != places.end()) {
        gesture.setY(*inView);
        gesture.show(untouched_ ? "tap" : "blank");
    } else {
        gesture.setY((kViewTop + kViewBottom) / 2);
        // With no cap in view the hand waits halfway, at 275, and shows how to scroll. Caps below
        // win over caps above.
        gesture.show(below ? "up" : above ? "down" : "blank");
    }
}

void CapList::slideOut() {
    sliding_ = true;
    for (Node* leaving : {mc_.get(), &scene_.child("pannel")})
        scope_.tween(*leaving, 0.5F).x(900).ease(Ease::BackOut);
}

}  // namespace nolie
