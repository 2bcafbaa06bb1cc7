/*
 * Turns presses, moves and releases into the position of a container along one axis. A press fixes
 * the grab point and the limits, moves place the row and gather samples, and the release turns
 * these into a throw.
 */
#include "stage/flick_scroller.h"

namespace nolie {
namespace {

constexpr std::chrono::milliseconds kSampleGap{50};

}  // namespace

FlickScroller::FlickScroller(Node& container, Window window, std::function<bool()> locked)
    : container_(share(container)), window_(window), locked_(std::move(locked)), scope_(container.stage()) {
    Node& everywhere = container.stage().root();  // the finger may leave the list
    scope_.on(PointerAction::Press, container,
              [this](const PointerEvent& press) { mouseDownHandler(press); });
    scope_.on(PointerAction::Move, everywhere, [this](const PointerEvent& move) { mouseMoveHandler(move); });
    scope_.on(PointerAction::Release, everywhere, [this](const PointerEvent&) { mouseUpHandler(); });
}

FlickScroller::Sample FlickScroller::sample() const {
    return {along(container_->position()), scope_.stage().now()};
}

void FlickScroller::mouseDownHandler(const PointerEvent& press) {
    touchCnt_ = 0;
    pressedOn_ = true;
    if (locked_()) return;
    container_->killTweens();
    newest_ = older_ = sample();
    grab_ = along(press.at) - newest_.position;
    const Rect row = container_->localBounds();
    // With the start at 20, a row of 500 and a window of 300, this is 20 - 200 = -180. A shorter
    // row gets the start itself, so it springs back there.
    lowest_ = window_.start - std::max(0.0F, along({row.width, row.height}) - window_.length);
    dragging_ = true;
}

void FlickScroller::mouseMoveHandler(const PointerEvent& move) {
    if (!dragging_ || locked_()) return;
    ++touchCnt_;
    const float pulled = along(move.at) - grab_;
    const float allowed = std::clamp(pulled, lowest_, window_.start);
    // Within the limits both values agree. Beyond them, a pull to 60 with the limit at 20 gives
    // 40.
    container_->set(window_.axis == Axis::X ? Tweened::X : Tweened::Y, (pulled + allowed) / 2);
    // The older sample trails behind, so that the speed at release does not hang on the last move
    // alone.
    if (scope_.stage().now() - older_.time > kSampleGap) older_ = std::exchange(newest_, sample());
}

void FlickScroller::mouseUpHandler() {
    touchCnt_ = 0;
    pressedOn_ = false;
    // Ends the drag before the lock is looked at, so a release while locked does not leave it
    // going.
    if (!std::exchange(dragging_, false) || locked_()) return;
    const Sample now = sample();
    const float seconds = std::chrono::duration<float>(now.time - older_.time).count();
    const float velocity = seconds > 0 ? (now.position - older_.position) / seconds : 0;
    scope_.tween(*container_, 0)
        .inertia(window_.axis, {.velocity = velocity, .lower = lowest_, .upper = window_.start});
}

}  // namespace nolie
