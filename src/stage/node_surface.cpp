// How a node is painted, and how a press finds it.

#include <ranges>

#include "stage/node.h"

namespace nolie {

void Node::paint(Canvas& canvas, const Matrix& parentTransform, const Shade& parentShade) const {
    if (!visible_ || isMask_) return;
    const Offset offset = rootOffset();
    const Shade shade = parentShade * Shade::tint(tint_, get(Tweened::Tint), alpha() * offset.alpha);
    if (shade.alpha <= 0) return;
    const Matrix transform = parentTransform * toParent(offset);

    // Drawn straight at half alpha, overlapping children would show through one another, so such a
    // node is flattened at full strength and faded once.
    const bool glows = glow_ && glow_->strength > 0;
    const bool fadesAsOne = shade.alpha < 1 && overlapsItself();
    if (!glows && !filter_ && !fadesAsOne) return paintMasked(canvas, transform, shade);

    canvas.pushLayer(boundsIn(transform).grown(glows ? glow_->blur + 1 : 1), glows ? glow_->blur : 0);
    // Painted with an empty shade, because popLayer puts the shade on; passing it here as well
    // would apply it twice.
    paintMasked(canvas, transform, {});
    canvas.popLayer({shade, filter_, glows ? glow_ : std::nullopt});
}

void Node::paintMasked(Canvas& canvas, const Matrix& transform, const Shade& shade) const {
    const auto mask = mask_.lock();
    if (!mask) return paintContent(canvas, transform, shade);

    const Rect area = mask->bounds();
    if (mask->isPlainRectangle()) {
        canvas.pushClip(area);
        paintContent(canvas, transform, shade);
        canvas.popClip();
        return;
    }
    canvas.pushLayer(area);
    paintContent(canvas, transform, shade);
    canvas.pushLayer(area);
    // paintContent is called directly, since paint() returns at once for a mask.
    mask->paintContent(canvas, mask->toStage(), {});
    canvas.popLayerAsMask();
    canvas.popLayer({});
}

void Node::paintContent(Canvas& canvas, const Matrix& transform, const Shade& shade) const {
    for (const auto& child : children_) child->paint(canvas, transform, shade);
}

Node::Hit Node::hit(Point inParent, Point onStage) {
    if (!visible_ || isMask_ || (!touchable_ && !childrenTouchable_)) return {};
    // The mask is tested with the stage point, through its own toStage(), so it need not share
    // this node's parent.
    if (const auto mask = mask_.lock(); mask && !mask->coversShape(mask->toStage().inverse() * onStage)) {
        return {};
    }
    const Point local = toParent().inverse() * inParent;

    // With touchable children the loop below asks them one by one, so here the node's own surface
    // is enough; otherwise the children's shapes count as its own.
    bool drawn = childrenTouchable_ ? covers(local) : coversShape(local);
    if (childrenTouchable_) {
        // Unnamed scenery gives way to a named sibling beneath it, and otherwise stands for its holder.
        for (const auto& child : children_ | std::views::reverse) {
            const Hit below = child->hit(seatOf(*child).inverse() * local, onStage);
            if (below.target) return below;
            drawn = drawn || below.drawn;
        }
    }
    if (!drawn || !touchable_) return {};
    // An unnamed node reports drawn without a target, and its parent takes that as a hit on
    // itself.
    return {name_.empty() ? nullptr : this, true};
}

bool Node::coversShape(Point local) const {
    // Touch settings play no part: a visible child adds its shape even if it takes no presses
    // itself.
    return covers(local) || std::ranges::any_of(children_, [&](const auto& child) {
               return child->visible_ && !child->isMask_ &&
                      child->coversShape((seatOf(*child) * child->toParent()).inverse() * local);
           });
}

}  // namespace nolie
