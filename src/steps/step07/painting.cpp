#include "steps/step07/painting.h"

#include "stage/stage.h"

namespace nolie {

void showPainting(const Painting& painting, Node& pot, Node& mask, Point origin, PaintingDepth depth) {
    if (Node* before = pot.find("painting")) before->remove();
    const auto shape = pot.stage().make<Shape>();
    shape->setName("painting");
    shape->graphics = painting.strokes;
    shape->setPosition({-origin.x, -origin.y});
    shape->ignoreTouch();
    if (depth == PaintingDepth::aboveClay) {
        pot.add(shape, 1);
    } else {
        pot.add(shape);
    }
    shape->setMask(&mask);
}

}  // namespace nolie
