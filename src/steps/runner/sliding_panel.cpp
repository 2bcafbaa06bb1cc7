/*
 * Slides a panel in, lifts its Done button and takes both away by tweens on the caller's scope.
 * The constructor starts the slide and sets `rested_` when it ends. `close` sets `closing_` before
 * anything moves, which turns `offers` false, so a second `close` or a late `showDone` does
 * nothing.
 */
#include "steps/runner/sliding_panel.h"

namespace nolie {

SlidingPanel::SlidingPanel(Scope& scope, Clip& panel, Node& done, Slide slide, std::function<void()> rested)
    : scope_(scope), panel_(panel), done_(done), slide_(slide) {
    scope_.tween(panel, slide_.in.value)
        .x(slide_.shownX)
        .ease(slide_.easeComing)
        .then([this, rested = std::move(rested)] {
            rested_ = true;
            if (rested) rested();
        });
}

void SlidingPanel::showDone(float y, Seconds rise) {
    if (!offers()) return;
    doneUp_ = true;
    done_.setTouchable(true);
    scope_.tween(done_, rise.value).y(y).ease(slide_.easeComing);
}

void SlidingPanel::close(std::function<void()> gone) {
    if (!offers()) return;
    closing_ = true;
    doneUp_ = false;
    if (slide_.doneAwayY) {
        done_.setTouchable(false);
        scope_.tween(done_, slide_.out.value).y(*slide_.doneAwayY).ease(slide_.easeGoing);
    } else {
        done_.ignoreTouch();
        done_.remove();
    }
    Clip& panel = *view();
    panel.setChildrenTouchable(false);
    // The scene may have made another panel by the time this one is out of sight.
    scope_.tween(panel, slide_.out.value)
        .x(slide_.goneX)
        .ease(slide_.easeGoing)
        .then([leaving = panel_, gone = std::move(gone)] {
            // `gone` is called even if the panel has been removed by then, so what waits for it
            // still happens.
            if (Clip* away = leaving.get(); away && away->parent()) away->remove();
            if (gone) gone();
        });
}

}  // namespace nolie
