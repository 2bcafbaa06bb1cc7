#pragma once

#include "stage/stage.h"

namespace nolie {

/// The place of something that the story moves a fixed way on each frame. The story counts in whole
/// steps; the picture glides after it over the frame, which is smoother than a jump.
class Glide {
public:
    /// From here on, move the node only through this.
    Glide(Scope& scope, Node& node) : scope_(&scope), node_(share(node)), at_(node.position()) {}

    Node& node() const { return *node_; }
    /// Where it is for the story; the picture is at most one step behind.
    Point at() const { return at_; }

    void step(Point way) {
        at_ = {at_.x + way.x, at_.y + way.y};
        scope_->tween(*node_, 1.0F / Stage::kFramesPerSecond).position(at_).ease(Ease::Linear);
    }
    void jumpTo(Point at) {
        at_ = at;
        node_->setPosition(at);
    }

private:
    Scope* scope_;
    std::shared_ptr<Node> node_;
    Point at_;
};

}  // namespace nolie
