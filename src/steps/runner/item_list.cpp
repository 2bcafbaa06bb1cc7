/*
 * Slides a container of items into a scene, pans it once along its axis, then leaves it to the
 * scroller until it slides out or is removed. sliding_ and panning_ start set and are cleared by
 * the chained tweens, while closing_ is final once set. Tweens can outlast the list, so their
 * callbacks reach it through a weak pointer to self_. all_ keeps the items in layout order and
 * items_ those not yet taken; both hold plain pointers, so remove() empties them before the
 * container leaves the scene.
 */
#include "steps/runner/item_list.h"

#include "stage/stage.h"

namespace nolie {

// scroller_ is built from container_ and layout_, so both must stay declared before it in the
// class. The tweens keep slowPan by reference, so the flag has to outlive them.
ItemList::ItemList(Scope& scope, Clip& scene, ListLayout layout, bool& slowPan, std::function<bool()> locked,
                   std::function<void()> panned)
    : scope_(scope),
      scene_(scene),
      layout_(std::move(layout)),
      locked_(std::move(locked)),
      container_(scope.stage().make<Node>()),
      scroller_(*container_, layout_.window, [this] { return refusesFinger(); }) {
    if (Node* before = scene.find(layout_.name)) before->remove();  // reopened before it had quite gone
    const auto list = scope.build(layout_.symbol);
    for (const auto& item : list->children()) {
        if (!item->name().starts_with(layout_.itemPrefix)) continue;
        item->touchAsWhole();
        all_.push_back(&list->clip(item->name()));
    }
    items_ = all_;
    scope.stage().giveName(*container_, layout_.name);
    container_->add(list);
    container_->setMask(&scene.child(layout_.mask));
    container_->setPosition(layout_.hidden);
    scene.add(container_);
    if (!layout_.guide.empty()) {
        scene.child(layout_.guide).raise();
        scene.child(layout_.guide).setVisible(true);
    }
    showTheWay();

    constexpr float kSlideSeconds = 0.3F;
    const Tweened across = layout_.window.axis == Axis::Y ? Tweened::X : Tweened::Y;
    const Tweened along = layout_.window.axis == Axis::Y ? Tweened::Y : Tweened::X;
    if (!layout_.panel.empty()) {
        scope.tween(scene.child(layout_.panel), kSlideSeconds).x(layout_.panelShownX).ease(Ease::BackOut);
    }
    const std::weak_ptr<ItemList*> alive = self_;
    scope.tween(*container_, kSlideSeconds)
        .move(across, layout_.shownAcross)
        .ease(Ease::BackOut)
        .then([alive, along, &slowPan, panned = std::move(panned)] {
            const auto living = alive.lock();
            // A list that starts to leave while it is still sliding in never pans, so slowPan
            // stays as it was and panned is not called.
            if (!living || (*living)->closing_) return;
            ItemList& self = **living;
            self.sliding_ = false;
            self.scope_
                .tween(*self.container_, slowPan ? self.layout_.panSeconds : self.layout_.quickPanSeconds)
                .move(along, self.layout_.pannedTo)
                .ease(Ease::BackOut)
                .then([alive, &slowPan, panned] {
                    if (const auto still = alive.lock()) (*still)->panning_ = false;
                    // Cleared before panned runs, so the step reads the new value.
                    slowPan = false;
                    if (panned) panned();
                });
        });
}

ItemList::~ItemList() {
    scroller_.end();
    if (!closing_) container_->remove();  // one on its way out goes at the end of its slide
}

Clip* ItemList::take(const PointerEvent& release) {
    // closing_ is tested by itself because slideOut sets sliding_ as well, and picksWhileSliding
    // must not let a tap through then.
    if (closing_ || (sliding_ && !layout_.picksWhileSliding)) return nullptr;
    // The press that opened the list was on what stood here before it: that is no tap on an item.
    if (!scroller_.pressedOn() || scroller_.touchCnt() >= layout_.movesOfAScroll) return nullptr;
    // With movesOfAScroll at 3, a press with 2 moves gets as far as this search and one with 3
    // does not.
    const auto found = std::ranges::find(items_, &release.target);
    if (found == items_.end()) return nullptr;
    Clip* taken = *found;
    taken->ignoreTouch();
    items_.erase(found);
    untouched_ = false;
    return taken;
}

Node* ItemList::anyItem() const { return items_.empty() ? nullptr : scope_.stage().random().pick(items_); }

Clip* ItemList::item(std::string_view name) const {
    const auto found = std::ranges::find(all_, name, &Clip::name);
    return found == all_.end() ? nullptr : *found;
}

void ItemList::giveBack(Clip& item) {
    if (std::ranges::count(items_, &item)) return;
    item.touchAsWhole();
    items_.push_back(&item);
    // Back to layout order, since showTheWay takes the first and last entries as the ends of the
    // list. With a, b, c in all_ and a, c left, giving back b makes a, c, b and then a, b, c.
    std::ranges::sort(items_, {},
                      [this](const Clip* each) { return std::ranges::find(all_, each) - all_.begin(); });
}

// The guide is worked out only for the moment of the call, so it needs another call after the list
// has moved, an item has gone or the lock has changed.
void ItemList::showTheWay() {
    if (layout_.guide.empty()) return;
    if (closing_) {
        scene_.child(layout_.guide).setVisible(false);
        return;
    }
    const bool vertical = layout_.window.axis == Axis::Y;
    const Rect window = scene_.child(layout_.mask).bounds();
    const float first = vertical ? window.y : window.x;
    const float last = vertical ? window.bottom() : window.right();
    // An item whose middle is this far inside the window can be seen whole enough to be tapped.
    const float viewStart = first + 9;
    const float viewEnd = last - 25;

    std::vector<float> places;
    // While the list slides or is locked, places stays empty, which turns off both arrows and the
    // hand below.
    if (!sliding_ && !locked_()) {
        for (const Clip* item : items_) {
            const Point place = item->toStage().origin();
            places.push_back(vertical ? place.y : place.x);
        }
    }
    const auto inView =
        std::ranges::find_if(places, [&](float at) { return at >= viewStart && at <= viewEnd; });
    const bool before = !places.empty() && places.front() < viewStart;
    const bool after = !places.empty() && places.back() > viewEnd;
    scene_.child(layout_.guide + ".moreAbove").setVisible(before);
    scene_.child(layout_.guide + ".moreBelow").setVisible(after);

    Clip& gesture = scene_.clip(layout_.guide + ".gesture");
    // For a window from 100 to 500 the view runs from 109 to 475. An item at 200 draws the hand to
    // 200; with items only at 80 and 480 it rests in the middle, at 292, and both arrows show.
    const float at = inView != places.end() ? *inView : (viewStart + viewEnd) / 2;
    if (vertical)
        gesture.setY(at);
    else
        gesture.setX(at);
    if (inView != places.end()) {
        gesture.show(untouched_ ? "tap" : "blank");
    } else {
        // When items are hidden at both ends, "up" wins, so the hand leads towards the later items
        // first.
        gesture.show(after ? "up" : before ? "down" : "blank");
    }
}

// A second call does nothing, and its `then` is dropped. sliding_ is never cleared again after
// this.
void ItemList::slideOut(std::function<void()> then) {
    if (closing_) return;
    sliding_ = true;
    closing_ = true;
    showTheWay();
    constexpr float kAway = 900;
    const Tweened across = layout_.window.axis == Axis::Y ? Tweened::X : Tweened::Y;
    if (!layout_.panel.empty()) scope_.tween(scene_.child(layout_.panel), 0.5F).x(kAway).ease(Ease::BackOut);
    const std::weak_ptr<ItemList*> alive = self_;
    scope_.tween(*container_, 0.5F)
        .move(across, kAway)
        .ease(Ease::BackOut)
        .then([alive, container = container_, then = std::move(then)] {
            if (const auto living = alive.lock()) {
                (*living)->remove();
            } else {
                // The list was destroyed during the slide. Its destructor left the container in
                // place, so this callback, which shares ownership of it, takes it out.
                container->remove();
            }
            if (then) then();
        });
}

void ItemList::remove() {
    closing_ = true;
    scroller_.end();
    items_.clear();
    all_.clear();
    container_->killTweens();
    container_->remove();
    if (!layout_.guide.empty()) scene_.child(layout_.guide).setVisible(false);
}

}  // namespace nolie
