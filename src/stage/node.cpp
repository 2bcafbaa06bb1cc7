// A node's place in the tree and on the stage. Painting and presses are in node_surface.cpp.

#include "stage/node.h"

#include <fmt/core.h>

#include "stage/stage.h"

namespace nolie {
namespace {

// Direct children win over deeper ones. Only unnamed children are searched further, so a name
// inside a named child needs a path.
Node* findByName(const Node& within, std::string_view name) {
    for (const auto& child : within.children()) {
        if (child->name() == name) return child.get();
    }
    for (const auto& child : within.children()) {
        if (!child->name().empty()) continue;
        if (Node* found = findByName(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Node::~Node() {
    // A child that someone else still shares outlives this node, and its plain parent pointer
    // would dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::add(std::shared_ptr<Node> child, std::optional<std::size_t> index) {
    // Removal comes before the index is clamped, so when a node moves within the same parent,
    // `index` counts its siblings without it. The last of three children, added again, finds two
    // left and goes in at 2.
    child->remove();
    child->parent_ = this;
    const auto at = std::min(index.value_or(children_.size()), children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
}

void Node::remove() {
    if (!parent_) return;
    // The parent's pointer may be the only owner, so without this copy the erase could destroy the
    // node while its own method is still running.
    auto self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    stage_.retire(std::move(self));
}

void Node::raise() {
    if (parent_) parent_->add(shared_from_this());
}

bool Node::onStage() const { return isWithin(stage_.root()); }

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

bool Node::showing() const { return visible_ && (parent_ ? parent_->showing() : this == &stage_.root()); }

Node* Node::find(std::string_view path) const {
    const auto dot = path.find('.');
    // Without a dot, `substr` takes the whole path. The first match for a part is final: if the
    // rest is not found below it, no other node of that name is tried.
    Node* first = findByName(*this, path.substr(0, dot));
    return first && dot != std::string_view::npos ? first->find(path.substr(dot + 1)) : first;
}

Node& Node::child(std::string_view path) const {
    if (Node* found = find(path)) return *found;
    return stage_.standIn(fmt::format("\"{}\" has no child \"{}\"", name_, path));
}

Clip& Node::clip(std::string_view path) const {
    if (auto* found = dynamic_cast<Clip*>(find(path))) return *found;
    return stage_.standIn(fmt::format("\"{}\" has no clip \"{}\"", name_, path));
}

Puppet* Node::puppet() {
    // Scenery is a puppet too, of one part; it is not what a caller is after.
    if (auto* self = dynamic_cast<Puppet*>(this); self && self->hasSlots()) return self;
    for (const auto& child : children_) {
        if (Puppet* found = child->puppet()) return found;
    }
    return nullptr;
}

void Node::refreshLooks() {
    for (const auto& child : children_) child->refreshLooks();
}

void Node::set(Tweened property, float value) {
    values_[static_cast<std::size_t>(property)] = value;
    ++claims_[static_cast<std::size_t>(property)];
}

void Node::setPosition(Point at) {
    setX(at.x);
    setY(at.y);
}

void Node::placeOnStage(Point onStage) {
    if (parent_) setPosition(parent_->toStage().inverse() * onStage);
}

void Node::setScale(float scaleX, float scaleY) {
    set(Tweened::ScaleX, scaleX);
    set(Tweened::ScaleY, scaleY);
}

void Node::setTint(Colour colour, float amount) {
    // The colour changes at once; only the amount is a property that a tween can move.
    tint_ = colour;
    set(Tweened::Tint, amount);
}

void Node::killTweens() {
    // Raising the claims makes those that running tweens hold outdated, while the values stay as
    // they are.
    for (unsigned& claim : claims_) ++claim;
}

void Node::setMask(Node* mask) {
    // The old mask is released first, so that giving the same mask again leaves its flag set.
    if (const auto former = mask_.lock()) former->isMask_ = false;
    mask_.reset();
    if (!mask) return;
    mask->isMask_ = true;
    mask_ = mask->weak_from_this();
}

void Node::touchAsWhole() {
    touchable_ = true;
    childrenTouchable_ = false;
}

void Node::ignoreTouch() { touchable_ = childrenTouchable_ = false; }

Matrix Node::toStage() const {
    // Read from the right: the node's own placement, then the seat its parent gives it, then the
    // parent's way to the stage.
    return parent_ ? parent_->toStage() * parent_->seatOf(*this) * toParent() : toParent();
}

Rect Node::boundsIn(const Matrix& transform) const {
    Rect box;
    for (const auto& child : children_) box = box.united(child->boundsIn(transform * child->toParent()));
    return box;
}

void Node::takePlace(const Layer& layer) {
    const Placement& place = layer.placement;
    // Only the pointer is kept, so the layer must outlive the node. The values below follow the
    // order of `Tweened`, and are written without raising any claim.
    layer_ = &layer;
    name_ = layer.name;
    values_ = {place.at.x, place.at.y, place.scaleX, place.scaleY, place.rotation, place.alpha, 0};
}

// `moment` is asked before the field changes, so freezing a node that is already frozen, itself or
// through an ancestor, keeps the earlier moment.
void Node::setFrozen(bool frozen) { frozenAt_ = frozen ? std::optional(moment()) : std::nullopt; }

Node::Moment Node::moment() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node->frozenAt_) return *node->frozenAt_;
    }
    return {stage_.frame(), stage_.frameFraction()};
}

float Node::age() const { return static_cast<float>(framesLived_) + moment().fraction; }

// Needs a layer, which `rootOffset` checks first. A loop wraps round with its phase: at age 35,
// phase 10 and length 40 it is at 5. An act that plays once, or whose parent is no clip, runs on
// the node's own age and stops at its length; the others follow the parent clip's playhead.
float Node::actTime() const {
    const Act& act = layer_->act;
    if (act.timing == Timing::Loop) return std::fmod(age() + act.phase, act.length);
    const auto* holder = dynamic_cast<const Clip*>(parent_);
    if (act.timing == Timing::Once || !holder) return std::min(age(), act.length);

    const auto passed = static_cast<float>(holder->frame() - layer_->first);
    if (holder->playing()) return passed + moment().fraction;
    // Stepped by hand or stopped by a script, the last frame shows the motion's very end.
    return act.length > 1 ? passed * act.length / (act.length - 1) : 0;
}

// Moves that overlap add up in one offset: shifts and rotations are summed, scales and alpha
// multiplied. A move that has not begun contributes nothing.
Offset Node::rootOffset() const {
    Offset offset;
    if (!layer_ || layer_->act.moves.empty()) return offset;
    const float time = actTime();
    for (const Move& move : layer_->act.moves) {
        const Motion& motion = stage_.library().table().motions[move.motion];
        const auto frame = frameOfMove(layer_->act, move, motion, time);
        // The build puts a motion's root tracks first.
        for (const Track& track : motion.tracks) {
            if (!frame || track.part != "root") break;
            offset.add(track.property, valueAt(track, *frame));
        }
    }
    return offset;
}

Matrix Node::toParent(const Offset& offset) const {
    // The offset is applied inside the placement, about the node's own origin, so a motion's shift
    // is turned and scaled along with the node.
    return Matrix::placement(position() + anchor(), rotation(), scaleX(), scaleY()) * offset.about({});
}

Point Node::anchor() const {
    if (!layer_ || layer_->over.empty()) return {};
    for (const Node* around = parent_; around; around = around->parent_) {
        const Node* target = around->find(layer_->over);
        // A target that is this node or contains it is passed over, since its box would depend on
        // the place being worked out here; the search then goes on one ancestor higher.
        if (!target || isWithin(*target)) continue;
        const Rect box = target->bounds();
        // A target that shows nothing has no centre, so its origin serves instead. The result is
        // in the parent's coordinates, as `position` is.
        return parent_->toStage().inverse() * (box.empty() ? target->toStage().origin() : box.centre());
    }
    return {};
}

// No game code runs from here, so the tree changes only where a clip rebuilds its own children.
void Node::advanceTree() {
    // Returning here holds back the whole subtree, not just this node. A node born in the current
    // frame is not aged until the next, so its first picture shows the start of its act.
    if (frozenAt_ || bornOn_ == stage_.frame()) return;
    ++framesLived_;
    // This runs before the loop begins, so a clip that rebuilds its children does not change the
    // list while it is being walked.
    advance();
    for (const auto& child : children_) child->advanceTree();
}

}  // namespace nolie
