#pragma once

#include "stage/stage.h"
#include "steps/runner/props.h"

namespace nolie {

/// A colour put on bit by bit, as make-up is: the new colour fades in over the one before, which shows
/// beneath it until it is covered. Both are clips with a frame labelled with each colour.
class FadingLayer {
public:
    FadingLayer(Clip& over, Clip& under) : over_(over), under_(under) {}

    /// The colour before shows, and the new one is not yet seen.
    void begin(std::string_view previous, std::string_view colour) {
        reveal(under_, previous);
        reveal(over_, colour);
        over_.setAlpha(0);
    }
    /// From 0, nothing of the new colour, to 1, all of it.
    void setOpacity(float amount) { over_.setAlpha(std::clamp(amount, 0.0F, 1.0F)); }
    float opacity() const { return over_.alpha(); }

private:
    Clip& over_;
    Clip& under_;
};

/// Puts a symbol in a puppet's slot as a thing of its own, such as a rider in the saddle, named so that
/// the tables can find it and the child can tap it. The rest of the puppet still answers as one piece.
inline Held<Node> seat(Puppet& wearer, std::string_view slot, std::string_view symbol, std::string name,
                       const Node& scene) {
    wearer.wear(slot, symbol);
    Node* worn = wearer.worn(slot);
    if (!worn) {
        wearer.stage().fault("\"" + std::string(symbol) + "\" cannot sit in the slot " + std::string(slot));
        return {};
    }
    wearer.stage().giveName(*worn, std::move(name));
    worn->touchAsWhole();
    wearer.setChildrenTouchable(true);
    return {*worn, scene};
}

}  // namespace nolie
