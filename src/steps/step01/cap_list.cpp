#include "steps/step01/cap_list.h"

namespace nolie {
namespace {

constexpr FlickScroller::Window kWindow{Axis::Y, 75, 400};
constexpr int kMovesOfAScroll = 3;

}  // namespace

CapList::CapList(Scope& scope, Clip& scene, bool& firstPan, std::function<bool()> capHeld)
    : scope_(scope),
      scene_(scene),
      capHeld_(std::move(capHeld)),
      mc_(scope.stage().make<Node>()),
      scroller_(*mc_, kWindow, [this, &firstPan] { return sliding_ || firstPan || capHeld_(); }) {
    const auto list = scope.build("step01/ScrollMC_Cap_Step1");
    for (const auto& item : list->children()) {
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
    showTheWay();

    scope.tween(scene.child("pannel"), 0.3F).x(658.75F).ease(Ease::BackOut);
    scope.tween(*mc_, 0.3F).x(600.5F).ease(Ease::BackOut).then([this, &firstPan] {
        sliding_ = false;
        scope_.tween(*mc_, 2).y(84.2F).ease(Ease::BackOut).then([&firstPan] { firstPan = false; });
    });
}

bool CapList::take(const PointerEvent& release) {
    if (scroller_.touchCnt() >= kMovesOfAScroll) return false;
    const auto cap = std::ranges::find(capArray_, &release.target);
    if (cap == capArray_.end()) return false;
    (*cap)->show(2);
    capArray_.erase(cap);
    return true;
}

Node* CapList::anyCap() const { return capArray_.empty() ? nullptr : scope_.stage().random().pick(capArray_); }

void CapList::showTheWay() {
    constexpr float kMargin = 20;  // a cap whose middle is nearer to the window's edge is half hidden
    bool above = false, below = false, inView = false;
    if (!sliding_ && !capHeld_()) {
        for (const Clip* cap : capArray_) {
            const float y = mc_->y() + cap->y() - kWindow.start;
            (y < kMargin ? above : y > kWindow.length - kMargin ? below : inView) = true;
        }
    }
    scene_.child("listGuide.moreAbove").setVisible(above);
    scene_.child("listGuide.moreBelow").setVisible(below);
    scene_.clip("listGuide.swipe").show(inView ? "blank" : below ? "up" : above ? "down" : "blank");
}

void CapList::slideOut() {
    sliding_ = true;
    for (Node* leaving : {mc_.get(), &scene_.child("pannel")}) scope_.tween(*leaving, 0.5F).x(900).ease(Ease::BackOut);
}

}  // namespace nolie
