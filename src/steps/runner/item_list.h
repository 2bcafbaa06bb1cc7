#pragma once

#include "stage/flick_scroller.h"

namespace nolie {

/// Where a scrolling list of things to choose lies, and how it comes in. Every list of the story is one:
/// the caps, the wardrobes, the pots and the colours.
struct ListLayout {
    /// The layout that holds the items, in the step's folder or another ("step01/ScrollMC_Cap_Step1").
    std::string symbol;
    /// Its children whose names begin so are the items.
    std::string itemPrefix;
    /// The container's name in the scene, by which the automatic player finds the list.
    std::string name = "itemList";
    /// The scene's child that clips the list to its window.
    std::string mask;
    /// A panel behind the list that slides in with it, and its place when in; none if empty.
    std::string panel = {};
    float panelShownX = 0;
    /// The scene's child with the parts `moreAbove`, `moreBelow` and the clip `gesture` (frames "tap",
    /// "up", "down", "blank"), which show where the window hides items and how to take one; none if empty.
    std::string guide = {};
    FlickScroller::Window window;
    /// The container's place before it slides in, and where it goes.
    Point hidden;
    float shownAcross;
    /// Where the first pan of a run takes it along the list, once it is in.
    float pannedTo;
    /// How long that pan lasts while the list's flag in the record is set, and after.
    float panSeconds = 2;
    float quickPanSeconds = 0.1F;
    /// Whether a tap on an item takes it while the list slides in; never while it slides out.
    bool picksWhileSliding = false;
    /// Fewer moves than these between press and release make a tap on an item, not a scroll.
    int movesOfAScroll = 3;
};

/// A list that slides into the scene, pans once, and then follows the finger and can be thrown. No press
/// scrolls it while it slides or pans, or while `locked`, and nothing stops its slide.
///
/// `slowPan` is the list's flag in the save record: while it is set the pan is slow, for a child who has
/// not seen the list before, and once the pan has run it is cleared and `panned` follows, so that the
/// step can put it in the record. Items are nodes of the list: keep one beyond a beat as a
/// `Held<Clip>(item, scene)`, which lets go when the list is removed.
class ItemList {
public:
    ItemList(
        Scope& scope, Clip& scene, ListLayout layout, bool& slowPan,
        std::function<bool()> locked = [] { return false; }, std::function<void()> panned = nullptr);
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;
    ~ItemList();

    /// The item that the release ends a tap on, taken out of those that are left; or null. A taken item
    /// takes no more presses. Nothing is taken once the list is on its way out, nor by the release of a
    /// press from before the list was there.
    Clip* take(const PointerEvent& release);
    /// One of the items that are left, or null.
    Node* anyItem() const;
    const std::vector<Clip*>& items() const { return items_; }
    /// The item of that name, taken or not; null if the list has none.
    Clip* item(std::string_view name) const;
    /// Puts a taken item back among those that are left.
    void giveBack(Clip& item);
    /// Arrows show where the window hides items. A hand shows how to take the first one, and how to
    /// scroll when the window hides all that are left.
    void showTheWay();
    /// It slides away, takes nothing more, and is removed at the end, after which `then` follows.
    void slideOut(std::function<void()> then = nullptr);
    /// Takes it out of the scene now, with its items.
    void remove();
    bool sliding() const { return sliding_; }
    /// Its first pan has yet to end.
    bool panning() const { return panning_; }
    /// Slid out or removed: it takes nothing more.
    bool closing() const { return closing_; }

private:
    bool refusesFinger() const { return sliding_ || panning_ || closing_ || locked_(); }

    Scope& scope_;
    Clip& scene_;
    ListLayout layout_;
    std::function<bool()> locked_;
    std::shared_ptr<Node> container_;
    std::vector<Clip*> all_;
    std::vector<Clip*> items_;
    bool sliding_ = true;
    bool panning_ = true;
    bool closing_ = false;
    bool untouched_ = true;
    /// Its tweens end after it, if the scene drops it first.
    std::shared_ptr<ItemList*> self_ = std::make_shared<ItemList*>(this);
    FlickScroller scroller_;
};

}  // namespace nolie
