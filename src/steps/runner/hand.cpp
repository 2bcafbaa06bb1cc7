/*
 * Finds out what the hand points at, and checks that against the scene. A frame's target is the
 * first non-empty over path among the layers showing at it, nested symbols included. That path is
 * looked up from the hand's parent, so a hand without a parent is not checked. Conditions made
 * here carry their frame along, so that a table row can compare it with what the row answers.
 */
#include "steps/runner/hand.h"

#include <fmt/core.h>

#include "stage/stage.h"

namespace nolie {
namespace {

/// The first `over=` in the symbol or in what it shows.
std::string overIn(const SymbolTable& table, const Timeline& timeline, std::optional<int> frame) {
    for (const Layer& layer : timeline.layers) {
        // The frame filters the outermost timeline alone; nested ones are searched with no frame,
        // so a target in any of their layers counts.
        if (frame && (*frame < layer.first || *frame > layer.last)) continue;
        // The search goes depth first in layer order: a layer's own path comes before those inside
        // its symbol, and both before the next layer.
        if (!layer.over.empty()) return layer.over;
        const auto* inner = std::get_if<Timeline>(&table.symbols.at(layer.symbol).body);
        if (!inner) continue;
        if (std::string found = overIn(table, *inner, std::nullopt); !found.empty()) return found;
    }
    return "";
}

/// The thing of that name at any depth below the scene, such as a button inside a panel.
const Node* findAnywhere(const Node& within, std::string_view name) {
    // What find gives for this node wins over anything found from its children.
    if (const Node* found = within.find(name)) return found;
    for (const auto& child : within.children()) {
        if (const Node* found = findAnywhere(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Condition Hand::at(HandFrame frame) const {
    // The condition keeps a pointer to this hand, which must stay where it is for as long as the
    // condition is used.
    return Condition::ofHand([this, frame] { return clip_.frame() == frame.frame; }, frame);
}

Condition Hand::at(std::string_view label) const {
    if (const auto* timeline = std::get_if<Timeline>(&clip_.symbol().body)) {
        const auto found = std::ranges::find(timeline->labels, label, &Label::name);
        // The label becomes a frame number now, so the condition is the same as for a numbered
        // frame and carries that frame.
        if (found != timeline->labels.end()) return at(HandFrame{found->frame});
    }
    clip_.stage().fault(fmt::format("the hand has no frame \"{}\"", label));
    // After the fault the condition never holds and names no frame, so its row stays silent.
    return [] { return false; };
}

void Hand::checkTarget() const {
    const std::string over = pointsAt(HandFrame{clip_.frame()});
    const Node* scene = clip_.parent();
    // A frame without a target is allowed; the empty first frame is one.
    if (over.empty() || !scene || scene->find(over)) return;
    clip_.stage().fault(fmt::format("the hand's frame {} points at \"{}\", which {} lacks", clip_.frame(),
                                    over, scene->name()));
}

std::string Hand::pointsAt(HandFrame frame) const {
    const auto* timeline = std::get_if<Timeline>(&clip_.symbol().body);
    if (!timeline) return "";
    return overIn(clip_.stage().library().table(), *timeline, frame.frame);
}

bool Hand::pointsAtChild(HandFrame frame, std::string_view name) const {
    const Node* scene = clip_.parent();
    const std::string over = pointsAt(frame);
    if (!scene || over.empty()) return false;
    const Node* pointed = scene->find(over);
    const Node* named = findAnywhere(*scene, name);
    // Containment counts both ways: a hand on a button matches the panel around it, and a hand on
    // the panel matches the button.
    return pointed && named && (pointed->isWithin(*named) || named->isWithin(*pointed));
}

}  // namespace nolie
