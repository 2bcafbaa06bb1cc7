/*
 * Measures and paints figures drawn at run time, taking a line width of 0 as a filled polygon and
 * a greater one as a stroke.
 */
#include "stage/shape.h"

namespace nolie {

Rect Shape::boundsIn(const Matrix& transform) const {
    Rect box;
    for (const auto& figure : graphics.figures) {
        // A stroke of width 6 reaches 3 past its points. The small minimum keeps a filled figure's
        // points from giving empty boxes.
        const float radius = std::max(figure.lineWidth / 2, 0.001F);
        for (const Point point : figure.points) box = box.united(Rect{point.x, point.y, 0, 0}.grown(radius));
    }
    return transform * box;
}

void Shape::paintContent(Canvas& canvas, const Matrix& transform, const Shade& shade) const {
    for (const auto& figure : graphics.figures) {
        const Shade coloured = shade * Shade::tint(figure.colour, 1);
        if (figure.lineWidth > 0) {
            canvas.drawLine(figure.points, figure.lineWidth, transform, coloured);
        } else {
            canvas.fillPolygon(figure.points, transform, coloured);
        }
    }
}

bool Shape::overlapsItself() const {
    // A single convex polygon can't cover itself, but a stroke may cross its own path.
    const auto& figures = graphics.figures;
    return figures.size() > 1 || (!figures.empty() && figures[0].lineWidth > 0);
}

}  // namespace nolie
