#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "steps/step10/step10.h"

namespace nolie {

/// One side of her face that a kind of make-up goes on: her slot for the colour, the slot beneath it
/// for the colour before, and the hit area over it with its place across the face.
struct MakeupSide {
    std::string_view slot;
    std::string_view under;
    std::string_view hitArea;
    float x;
};

/// A kind of make-up, and how it goes on.
struct MakeupKind {
    std::string_view name;
    std::string_view copy;  ///< the applicator on the finger
    std::vector<MakeupSide> sides;
    /// She closes her eyes for it.
    bool closesEyes;
    /// Moves over a side that make one step of its colour.
    int movesPerStep;
    /// Steps that bring a side's colour from nothing to full.
    int stepsToFull;
    /// Frames of the bar that each step fills.
    int barFramesPerStep;
    MakeupColour Step10::*colour;
};

extern const std::array<MakeupKind, 5> kMakeupKinds;
const MakeupKind* makeupKind(std::string_view name);

/// One colour being put on. Only whole steps are counted, side by side; how much of the colour shows,
/// how full the bar is and whether it is done all follow from them, so that nothing drawn can hold the
/// count back or run it ahead.
class Application {
public:
    static constexpr int kBarFrames = 21;

    Application(const MakeupKind& kind, std::string colour);

    /// A move of the finger over that side. Whether it made a step.
    bool stroke(std::size_t side);
    /// From 0, none of the new colour, to 1, all of it.
    float opacity(std::size_t side) const;
    int barFrame() const;
    bool complete() const;

    const MakeupKind& kind() const { return kind_; }
    const std::string& colour() const { return colour_; }

private:
    const MakeupKind& kind_;
    std::string colour_;
    std::vector<int> moves_;
    std::vector<int> steps_;
};

}  // namespace nolie
