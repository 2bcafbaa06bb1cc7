#pragma once

#include <functional>
#include <memory>

#include "stage/script.h"
#include "stage/tween.h"

namespace nolie {

enum class PointerAction { Press, Move, Release, Click };

struct PointerEvent {
    PointerAction action = PointerAction::Press;
    Point at;           ///< where the finger holds what it carries, as `Pointer::position`
    bool held = false;  ///< the finger or the button is down
    Node& target;       ///< what it touches, the same all the way up the tree
    Point touch = at;   ///< where it touches the screen

    const std::string& name() const { return target.name(); }
};

using PointerHandler = std::function<void(const PointerEvent&)>;

/// Owns what a screen, a scene or a passing effect has set going: listeners, frame loops, timers,
/// tweens, a drag and a script. They all end with it, even from inside one of them.
class Scope {
public:
    explicit Scope(Stage& stage) : stage_(stage) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { end(); }

    Stage& stage() const { return stage_; }

    /// Ends everything begun so far. The scope can be used again.
    void end();

    /// Hears events on the node and, after them, on its children. The stage's root hears them all, last.
    void on(PointerAction action, Node& node, PointerHandler handler);
    /// Runs once a frame, after the playheads have moved and before their scripts.
    void onFrame(std::function<void()> loop);
    void after(float seconds, std::function<void()> action);
    void every(float seconds, std::function<void()> action);
    /// The reference is only for describing the tween at once.
    Tween& tween(Node& node, float seconds);

    /// Keeps the node's origin on the pointer. The stage has one drag at a time.
    void drag(Node& node, Point grip = {});
    void stopDrag();

    /// The script for the clips that `build` makes.
    Script& script();
    /// Adds an action to a frame of the clip of that full name; an unknown clip or frame is a fault.
    void at(std::string_view clip, int frame, FrameAction action);
    /// A new instance of a clip or layout, with this scope's script. See `Stage::build`.
    std::shared_ptr<Clip> build(std::string_view symbol);

private:
    Stage& stage_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<Script> script_;
};

}  // namespace nolie
