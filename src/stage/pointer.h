#pragma once

#include "stage/owned_list.h"
#include "stage/scope.h"

namespace nolie {

/// Follows one finger, or the mouse, and routes what it does through the display tree.
class Pointer {
public:
    /// Moves this near to a press are swallowed, so that a wobbly tap is a tap.
    static constexpr float kWobble = 5;

    explicit Pointer(Stage& stage) : stage_(stage) {}

    /// Input, in stage points. While one finger is down, the others are ignored.
    void press(Point at, long finger = 0);
    void move(Point at, long finger = 0);
    void release(Point at, long finger = 0);
    /// The finger's release will never come: ends the press where it is, without a click.
    void cancel();

    /// Where the finger is, as far as the game goes: where it holds what it carries. That is where it
    /// touches, except near the edges, where the finger and what it carries are moved together until the
    /// thing is in sight.
    Point position() const;
    /// Where it touches the screen.
    Point touch() const { return touch_; }
    bool held() const { return finger_.has_value(); }
    /// The node that is being dragged, or null.
    Node* dragged() const;
    /// Whether it is over something that asks for the hand cursor.
    bool showsHand() const;

private:
    friend class Scope;
    friend class Stage;

    struct Listener {
        PointerAction action;
        std::weak_ptr<Node> node;
        PointerHandler handler;
    };

    void listen(Owner owner, PointerAction action, Node& node, PointerHandler handler);
    /// The finger holds the node at `grip`, an offset in stage points from its origin.
    void startDrag(Owner owner, Node& node, Point grip = {});
    void stopDrag(const Owner& owner);
    void moveTo(Point at);
    /// What is carried may change its pose or move its limbs while the finger rests: it is fitted again.
    void keepCarriedInSight() { moveTo(touch_); }
    void send(PointerAction action, Node& target);

    Stage& stage_;
    OwnedList<Listener> listeners_;
    Point touch_ = kStage.centre();
    Point lift_;  ///< how far the finger is moved with what it carries, to bring it into sight
    std::optional<long> finger_;
    bool wobbling_ = false;
    std::weak_ptr<Node> pressed_;
    std::weak_ptr<Node> dragged_;
    Point grip_;
    Owner dragOwner_;
};

}  // namespace nolie
