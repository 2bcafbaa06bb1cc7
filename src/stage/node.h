#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stage/library.h"
#include "stage/motion.h"

namespace nolie {

class Clip;
class Puppet;
class Stage;

/// The properties that a tween can move.
enum class Tweened : std::uint8_t { X, Y, ScaleX, ScaleY, Rotation, Alpha, Tint };
inline constexpr std::size_t kTweenedCount = 7;

/// A thing in the display tree; by itself, a plain container.
///
/// Nodes are made by the stage and shared: a parent holds its children, and whoever needs a node after
/// its removal keeps a `std::shared_ptr` of their own. A removed node lives at least to the end of the
/// frame, so a handler may remove its own clip and go on.
class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(Stage& stage) : stage_(stage) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Stage& stage() const { return stage_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The tree

    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// Puts the child on top, or at `index` from the bottom, taking it from its former parent.
    void add(std::shared_ptr<Node> child, std::optional<std::size_t> index = std::nullopt);
    /// Takes this node from its parent, if it has one. It can be added again.
    void remove();
    /// Puts this node above its siblings.
    void raise();
    bool onStage() const;
    /// True for `ancestor` itself too.
    bool isWithin(const Node& ancestor) const;

    /// By instance name or a path of them ("windows.curtain1"), looking through unnamed children.
    Node* find(std::string_view path) const;
    /// As `find`, for what must be there: a missing one is a fault, and an empty stand-in is returned.
    Node& child(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    /// The first puppet at or below this node, or null.
    Puppet* puppet();
    /// The puppets at or below this node ask again for the looks that their poses name.
    virtual void refreshLooks();

    // Place and look. Setting a property cancels a tween of it.

    float x() const { return get(Tweened::X); }
    float y() const { return get(Tweened::Y); }
    Point position() const { return {x(), y()}; }
    float scaleX() const { return get(Tweened::ScaleX); }
    float scaleY() const { return get(Tweened::ScaleY); }
    float rotation() const { return get(Tweened::Rotation); }
    float alpha() const { return get(Tweened::Alpha); }
    float get(Tweened property) const { return values_[static_cast<std::size_t>(property)]; }

    void setX(float x) { set(Tweened::X, x); }
    void setY(float y) { set(Tweened::Y, y); }
    void setPosition(Point at);
    /// Moves it so that its origin lies there on the stage. One that is on nothing, such as a stand-in for a
    /// child that the art lacks, stays where it is.
    void placeOnStage(Point onStage);
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    /// Turns it to face the other way.
    void mirror() { set(Tweened::ScaleX, -scaleX()); }
    void setRotation(float degrees) { set(Tweened::Rotation, degrees); }
    void setAlpha(float alpha) { set(Tweened::Alpha, alpha); }
    /// Mixes `amount` (0 to 1) of the colour into everything that it draws.
    void setTint(Colour colour, float amount);
    void set(Tweened property, float value);
    /// Stops its tweens where they are; their completions do not run.
    void killTweens();

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// It is on the stage, and neither it nor any ancestor is hidden.
    bool showing() const;

    void setGlow(std::optional<Glow> glow) { glow_ = glow; }
    void setFilter(std::optional<ColourMatrix> filter) { filter_ = filter; }
    /// Only what lies within `mask` is drawn or takes presses; the mask itself is no longer drawn.
    /// An invisible hit area masks with its rectangle, anything else with its shape. Null unmasks.
    void setMask(Node* mask);
    Node* mask() const { return mask_.lock().get(); }

    // Time

    /// While frozen, it and everything in it keep the picture of this moment: no playhead moves, no motion
    /// runs and nobody blinks. Tweens belong to their scope, and go on.
    void setFrozen(bool frozen);

    // Presses

    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// While off, a press on a child is reported as a press on this node.
    void setChildrenTouchable(bool touchable) { childrenTouchable_ = touchable; }
    bool childrenTouchable() const { return childrenTouchable_; }
    /// It takes presses as one piece, under its own name.
    void touchAsWhole();
    /// Presses pass through it and its children.
    void ignoreTouch();
    /// A mouse's arrow becomes a hand over it and its children.
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool hand) { handCursor_ = hand; }

    // Geometry

    /// From its own coordinates to the stage's.
    Matrix toStage() const;
    /// The box around what it shows now, in stage coordinates, visible or not.
    Rect bounds() const { return boundsIn(toStage()); }
    Rect localBounds() const { return boundsIn({}); }
    /// Whether it, or something shown within it, is drawn at that point of the stage.
    bool drawsAt(Point onStage) const { return coversShape(toStage().inverse() * onStage); }
    /// The path of the thing that it stands over, for a layer with `over=`.
    std::string_view pointsAt() const { return layer_ ? std::string_view(layer_->over) : ""; }
    /// For a hit area with `data-for`: the names of its siblings whose drawing it stands for.
    std::span<const std::string> drawnAs() const {
        return layer_ ? std::span<const std::string>(layer_->drawnAs) : std::span<const std::string>{};
    }

protected:
    /// What a press at some point meets within a node.
    struct Hit {
        Node* target = nullptr;
        bool drawn = false;  ///< something is there, named or not
    };

    /// A story frame, and how much of it has passed.
    struct Moment {
        long frame = 0;
        float fraction = 0;
    };

    /// Called once a frame while on the stage, before the children.
    virtual void advance() {}
    virtual Rect boundsIn(const Matrix& transform) const;
    virtual bool covers(Point /*local*/) const { return false; }
    virtual void paintContent(Canvas& canvas, const Matrix& transform, const Shade& shade) const;
    /// Whether its content can overlap itself, and so has to fade as one picture.
    virtual bool overlapsItself() const { return children_.size() > 1; }
    virtual bool isPlainRectangle() const { return false; }
    /// Where a child's own placement starts from.
    virtual Matrix seatOf(const Node& /*child*/) const { return {}; }

    const Act* act() const { return layer_ ? &layer_->act : nullptr; }
    /// The stage's time, or the time at which this node or an ancestor was frozen.
    Moment moment() const;
    /// How far its act has come, in frames.
    float actTime() const;
    /// Frames since it was made, with the part of a frame that has passed.
    float age() const;
    void paint(Canvas& canvas, const Matrix& parentTransform, const Shade& parentShade) const;
    Matrix toParent() const { return toParent(rootOffset()); }

private:
    friend class Clip;
    friend class Puppet;
    friend class Stage;
    friend class Tween;

    void takePlace(const Layer& layer);
    Offset rootOffset() const;
    Matrix toParent(const Offset& offset) const;
    Point anchor() const;
    void advanceTree();
    Hit hit(Point inParent, Point onStage);
    bool coversShape(Point local) const;
    void paintMasked(Canvas& canvas, const Matrix& transform, const Shade& shade) const;

    Stage& stage_;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    const Layer* layer_ = nullptr;  ///< the timeline layer that made it
    long bornOn_ = 0;
    int framesLived_ = 0;
    std::optional<Moment> frozenAt_;

    std::array<float, kTweenedCount> values_{0, 0, 1, 1, 0, 1, 0};
    std::array<unsigned, kTweenedCount>
        claims_{};  ///< a tween moves a property while its claim is the latest
    Colour tint_;
    std::optional<Glow> glow_;
    std::optional<ColourMatrix> filter_;
    std::weak_ptr<Node> mask_;
    bool isMask_ = false;
    bool visible_ = true;
    bool touchable_ = true;
    bool childrenTouchable_ = true;
    bool handCursor_ = false;
};

/// Shares ownership of a node that is known by reference.
template <class T>
std::shared_ptr<T> share(T& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
}

}  // namespace nolie
