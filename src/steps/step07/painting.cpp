/*
 * Gives a pot clip a single node that shows a shared painting, cut to the pot's outline.
 */
#include "steps/step07/painting.h"

namespace nolie {

void showPainting(const std::shared_ptr<Painting>& painting, Node& mask, Point origin) {
    Node* pot = mask.parent();
    if (!pot) return;
    if (Node* before = pot->find("painting")) before->remove();
    const auto shown = pot->stage().makePainting(painting);
    shown->setName("painting");
    shown->setPosition({-origin.x, -origin.y});
    // The index is looked up after the old node has gone, as its removal can shift the outline.
    const auto below = std::ranges::find(pot->children(), mask.shared_from_this());
    pot->add(shown, static_cast<std::size_t>(below - pot->children().begin()));
    shown->setMask(&mask);
}

}  // namespace nolie
