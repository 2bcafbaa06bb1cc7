#pragma once

#include "stage/stage.h"
#include "steps/runner/current.h"
#include "steps/runner/props.h"

namespace nolie {

/// A colour put on bit by bit, as make-up is: the new colour fades in over the one before, which shows
/// beneath it until it is covered. Either two clips with a frame labelled with each colour, or two slots
/// of a character ("lipstick" over "lipstickUnder"), whose variants are the colours; a character's slots
/// keep their colours and the fade through every pose. Should the clips or the character go, it does
/// nothing.
class FadingLayer {
public:
    FadingLayer(Clip& over, Clip& under) : over_(over), under_(under) {}
    FadingLayer(const Current& wearer, std::string overSlot, std::string underSlot)
        : wearer_(&wearer), overSlot_(std::move(overSlot)), underSlot_(std::move(underSlot)) {}
    /// It keeps the scene's own `Current`, not one made for the call.
    FadingLayer(Current&& wearer, std::string overSlot, std::string underSlot) = delete;

    /// The colour before shows, and the new one is not yet seen.
    void begin(std::string_view previous, std::string_view colour) {
        if (Puppet* puppet = wearer()) {
            puppet->wear(underSlot_, previous);
            puppet->wear(overSlot_, colour);
            puppet->setSlotAlpha(overSlot_, 0);
        } else if (over_ && under_) {
            reveal(*under_, previous);
            reveal(*over_, colour);
            over_->setAlpha(0);
        }
    }
    /// From 0, nothing of the new colour, to 1, all of it.
    void setOpacity(float amount) {
        amount = std::clamp(amount, 0.0F, 1.0F);
        if (Puppet* puppet = wearer()) {
            puppet->setSlotAlpha(overSlot_, amount);
        } else if (over_) {
            over_->setAlpha(amount);
        }
    }
    float opacity() const {
        if (const Puppet* puppet = wearer()) return puppet->slotAlpha(overSlot_);
        return over_ ? over_->alpha() : 0;
    }

private:
    Puppet* wearer() const {
        Clip* holder = wearer_ ? wearer_->get() : nullptr;
        return holder ? holder->puppet() : nullptr;
    }

    Current over_;
    Current under_;
    const Current* wearer_ = nullptr;
    std::string overSlot_;
    std::string underSlot_;
};

namespace seating {

/// Puts the symbol in the slot for good; null, and a fault, if it cannot sit there.
inline Node* sitDown(Puppet& wearer, std::string_view slot, std::string_view symbol) {
    wearer.wear(slot, symbol);
    Node* worn = wearer.worn(slot);
    if (!worn) {
        wearer.stage().fault("\"" + std::string(symbol) + "\" cannot sit in the slot " + std::string(slot));
        return nullptr;
    }
    wearer.setChildrenTouchable(true);  // the rest of the puppet still answers as one piece
    return worn;
}

}  // namespace seating

/// Puts a symbol in a puppet's slot as a thing of its own, such as a rider in the saddle, named so that
/// the tables can find it and the child can tap it. It stays there, the same node, through every pose of
/// the puppet until it is taken off, so whoever sits there keeps her pose and her moods.
inline Held<Node> seat(Puppet& wearer, std::string_view slot, std::string_view symbol, std::string name,
                       const Node& scene) {
    Node* worn = seating::sitDown(wearer, slot, symbol);
    if (!worn) return {};
    wearer.stage().giveName(*worn, std::move(name));
    worn->touchAsWhole();
    return {*worn, scene};
}

/// The same for several riders in one saddle, a clip of characters: each of them is found and tapped by
/// their own name.
inline Held<Node> seat(Puppet& wearer, std::string_view slot, std::string_view symbol, const Node& scene) {
    Node* worn = seating::sitDown(wearer, slot, symbol);
    if (!worn) return {};
    for (const auto& each : worn->children()) {
        if (auto* rider = dynamic_cast<Clip*>(each.get())) {
            wearer.stage().giveName(*rider, std::string(rider->name()));
            rider->touchAsWhole();
        }
    }
    return {*worn, scene};
}

}  // namespace nolie
