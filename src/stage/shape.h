#pragma once

#include "stage/node.h"

namespace nolie {

/// What code has drawn. A plain value: copy it to keep a painting, or to show it elsewhere.
struct Graphics {
    struct Figure {
        Colour colour;
        float lineWidth = 0;  ///< 0 for a filled polygon
        std::vector<Point> points;
    };
    std::vector<Figure> figures;

    /// The polygon must be convex.
    void fill(Colour colour, std::vector<Point> corners) {
        figures.push_back({colour, 0, std::move(corners)});
    }
    /// Begins a stroke with round ends.
    void moveTo(Point start, Colour colour, float width) { figures.push_back({colour, width, {start}}); }
    /// Carries on the stroke begun last.
    void lineTo(Point next) {
        if (!figures.empty()) figures.back().points.push_back(next);
    }
};

/// Shows run-time graphics. Made with `stage.make<Shape>()`.
class Shape : public Node {
public:
    using Node::Node;

    Graphics graphics;

private:
    Rect boundsIn(const Matrix& transform) const override;
    bool covers(Point local) const override { return boundsIn({}).contains(local); }
    void paintContent(Canvas& canvas, const Matrix& transform, const Shade& shade) const override;
    bool overlapsItself() const override;
};

}  // namespace nolie
