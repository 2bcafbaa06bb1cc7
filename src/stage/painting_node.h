#pragma once

#include "stage/node.h"
#include "stage/painting.h"

namespace nolie {

/// Shows a painting, in its own coordinates. Made with `Stage::makePainting`. It takes no presses, so
/// that whatever is painted on goes on taking them.
class PaintingNode : public Node {
public:
    PaintingNode(Stage& stage, std::shared_ptr<const Painting> painting, std::uint64_t key);

private:
    Rect boundsIn(const Matrix& transform) const override;
    void paintContent(Canvas& canvas, const Matrix& transform, const Shade& shade) const override;
    /// Its strokes cross, and so must fade as one picture.
    bool overlapsItself() const override { return !painting_->empty() || Node::overlapsItself(); }

    std::shared_ptr<const Painting> painting_;
    std::uint64_t key_;
};

}  // namespace nolie
