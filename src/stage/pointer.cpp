/*
 * Turns finger input into events on the display tree. press(), move() and release() first settle
 * touch_ through moveTo(), which also carries a dragged node along, then look up the target there
 * and send() the event from it up to the root. pressed_ remembers where the press landed, so that
 * release() can tell a click.
 */
#include "stage/pointer.h"

#include "stage/stage.h"

namespace nolie {

void Pointer::press(Point at, long finger) {
    if (finger_) return;
    finger_ = finger;
    wobbling_ = true;
    moveTo(at);
    Node& target = stage_.targetAt(touch_);
    pressed_ = target.weak_from_this();
    send(PointerAction::Press, target);
}

void Pointer::move(Point at, long finger) {
    if (finger_ && *finger_ != finger) return;
    // touch_ stays at the press while moves are swallowed: after a press at x = 100, 104 is
    // ignored and 106 goes through, and from then on small moves count too.
    if (wobbling_ && (at - touch_).length() <= kWobble) return;
    wobbling_ = false;
    moveTo(at);
    send(PointerAction::Move, stage_.targetAt(touch_));
}

bool Pointer::showsHand() const {
    for (const Node* node = &stage_.targetAt(touch_); node; node = node->parent()) {
        if (node->handCursor()) return true;
    }
    return false;
}

void Pointer::release(Point at, long finger) {
    if (finger_ != finger) return;
    if (!wobbling_ || (at - touch_).length() > kWobble) moveTo(at);
    // Cleared before anything is sent, so that the Release event reports held as false.
    finger_.reset();
    wobbling_ = false;

    const auto pressed = std::exchange(pressed_, {}).lock();
    const auto target = stage_.targetAt(touch_).shared_from_this();
    send(PointerAction::Release, *target);
    // The stage is asked after Release, whose handlers may have taken the node away.
    if (target == pressed && target->onStage()) send(PointerAction::Click, *target);
}

void Pointer::cancel() {
    if (!finger_) return;
    finger_.reset();
    wobbling_ = false;
    pressed_.reset();
    // No target is looked up, so only listeners on the root hear this Release.
    send(PointerAction::Release, stage_.root());
}

Node* Pointer::dragged() const { return dragOwner_ && *dragOwner_ ? dragged_.lock().get() : nullptr; }

Point Pointer::position() const { return dragged() ? touch_ - lift_ : touch_; }

void Pointer::listen(Owner owner, PointerAction action, Node& node, PointerHandler handler) {
    listeners_.add(std::move(owner), {action, node.weak_from_this(), std::move(handler)});
}

void Pointer::startDrag(Owner owner, Node& node, Point grip) {
    dragOwner_ = std::move(owner);
    dragged_ = node.weak_from_this();
    grip_ = grip;
    moveTo(touch_);
}

void Pointer::stopDrag(const Owner& owner) {
    // An owner whose drag was replaced by another's cannot end the new one.
    if (dragOwner_ == owner) dragged_.reset();
}

void Pointer::moveTo(Point at) {
    touch_ = at;
    lift_ = {};
    Node* node = dragged();
    if (!node || !node->parent()) return;
    const Matrix toParent = node->parent()->toStage().inverse();
    node->setPosition(toParent * (at - grip_));
    // Near the edges the finger brings what it carries into sight, and is moved with it: it still holds the
    // thing where it holds it everywhere else, and both move on together. What is larger than the stage
    // stays where it is.
    const Rect held = node->bounds();
    // On a stage from 0 to 400, a thing from -20 to 60 gives -20, which moves it to 0 to 80; one
    // from 380 to 440 gives 40 and goes back to 340 to 400.
    const auto intoSight = [](float low, float high, float stageLow, float stageHigh) {
        const float back = std::min(high - stageHigh, low - stageLow);
        const float on = std::min(stageLow - low, stageHigh - high);
        return back > 0 ? back : on > 0 ? -on : 0;
    };
    lift_ = {intoSight(held.x, held.right(), kStage.x, kStage.right()),
             intoSight(held.y, held.bottom(), kStage.y, kStage.bottom())};
    if (lift_ == Point{}) return;
    node->setPosition(toParent * (position() - grip_));
}

void Pointer::send(PointerAction action, Node& target) {
    // The way up is fixed first, since a handler may take the tree apart.
    std::vector<std::shared_ptr<Node>> path;
    for (Node* node = &target; node; node = node->parent()) path.push_back(node->shared_from_this());

    const PointerEvent event{action, position(), held(), target, touch_};
    stage_.guard([&] {
        for (const auto& node : path) {
            listeners_.visit([&](const Listener& listener) {
                if (listener.action == action && listener.node.lock() == node) listener.handler(event);
                // A listener whose node is gone is marked finished, for a later sweep().
                return !listener.node.expired();
            });
        }
    });
}

}  // namespace nolie
