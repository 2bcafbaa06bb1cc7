/*
 * Keeps strokes as data and draws them through a node that hands the canvas the whole list, with a
 * key for the node and a generation that rises on clear().
 */
#include "stage/painting.h"

#include "stage/painting_node.h"
#include "stage/stage.h"

namespace nolie {

void Painting::begin(Colour colour, float width, Point at) {
    strokes_.push_back({colour, width, {at}});
    ++changes_;
}

void Painting::extend(Point at) {
    // A finger that rests adds no point, so changes_ stays as it is. The last stroke has a point
    // to compare with, since begin() puts one in.
    if (strokes_.empty() || strokes_.back().points.back() == at) return;
    strokes_.back().points.push_back(at);
    ++changes_;
}

void Painting::clear() {
    if (strokes_.empty()) return;
    strokes_.clear();
    ++changes_;
    ++generation_;
}

PaintingNode::PaintingNode(Stage& stage, std::shared_ptr<const Painting> painting, std::uint64_t key)
    : Node(stage), painting_(std::move(painting)), key_(key) {}

Rect PaintingNode::boundsIn(const Matrix& transform) const {
    Rect box;
    for (const Stroke& stroke : painting_->strokes()) {
        // A stroke of width 0 still gets a box with some extent.
        const float radius = std::max(stroke.width / 2, 0.001F);
        for (const Point point : stroke.points) box = box.united(Rect{point.x, point.y, 0, 0}.grown(radius));
    }
    return transform * box;
}

void PaintingNode::paintContent(Canvas& canvas, const Matrix& transform, const Shade& shade) const {
    if (!painting_->empty())
        canvas.drawStrokes({key_, painting_->generation(), painting_->strokes()}, transform, shade);
    Node::paintContent(canvas, transform, shade);
}

std::shared_ptr<Node> Stage::makePainting(std::shared_ptr<const Painting> painting) {
    // Counting up gives two nodes that show the same painting different keys.
    return make<PaintingNode>(std::move(painting), ++paintings_);
}

}  // namespace nolie
