#pragma once

#include "stage/shape.h"

namespace nolie {

/// What the child paints on a pot with a finger: strokes in the pot maker's coordinates, kept as data so
/// that the painted pot can be shown again in the shop after the scene that painted it has gone.
struct Painting {
    Graphics strokes;

    bool empty() const { return strokes.figures.empty(); }
    void begin(Point at, Colour colour) { strokes.moveTo(at, colour, kStrokeWidth); }
    void extend(Point to) { strokes.lineTo(to); }
    void clear() { strokes.figures.clear(); }

    static constexpr float kStrokeWidth = 20;
};

/// Draws the painting inside `pot` within its outline `mask`, with the point `origin` of the painter's
/// coordinates on the pot's origin: above its lowest part, or on top of all. What drew it there before goes.
enum class PaintingDepth { aboveClay, onTop };
void showPainting(const Painting& painting, Node& pot, Node& mask, Point origin,
                  PaintingDepth depth = PaintingDepth::aboveClay);

}  // namespace nolie
