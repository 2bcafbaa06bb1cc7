// The five kinds of make-up, and how a colour goes on: a step for every move or two over a side, until
// every side is full.

#include "steps/step10/makeup.h"

#include <algorithm>
#include <numeric>

namespace nolie {

// clang-format off
const std::array<MakeupKind, 5> kMakeupKinds{{
    {"mascara",   "Dmascara",   {{"mascaraL", "mascaraUnderL", "hitPlaceMascara1", 355.7F},
                                 {"mascaraR", "mascaraUnderR", "hitPlaceMascara2", 499.7F}},     false, 2, 5,  2, &Step10::mascara},
    {"eyeliner",  "Deyeliner",  {{"eyelinerL", "eyelinerUnderL", "hitPlaceEyeliner1", 383.7F},
                                 {"eyelinerR", "eyelinerUnderR", "hitPlaceEyeliner2", 474.1F}},  true,  2, 5,  2, &Step10::eyeliner},
    {"powder",    "Dpowder",    {{"powderL", "powderUnderL", "hitPlacePowder1", 378.05F},
                                 {"powderR", "powderUnderR", "hitPlacePowder2", 467.65F}},       false, 2, 5,  2, &Step10::powder},
    {"lipstick",  "Dlipstick",  {{"lipstick", "lipstickUnder", "hitPlaceLipstick", 424.95F}},    false, 2, 10, 4, &Step10::lipstick},
    {"eyeshadow", "Deyeshadow", {{"eyeshadowL", "eyeshadowUnderL", "hitPlaceEyeshadow1", 378.45F},
                                 {"eyeshadowR", "eyeshadowUnderR", "hitPlaceEyeshadow2", 478.45F}}, true, 1, 5, 2, &Step10::eyeshadow},
}};
// clang-format on

const MakeupKind* makeupKind(std::string_view name) {
    // An unknown name gives null. Otherwise the pointer leads into the table itself, so it stays
    // valid and can be compared by address.
    const auto found = std::ranges::find(kMakeupKinds, name, &MakeupKind::name);
    return found == kMakeupKinds.end() ? nullptr : &*found;
}

// The kind is kept by reference and must outlive this object, as the entries of kMakeupKinds do.
Application::Application(const MakeupKind& kind, std::string colour)
    : kind_(kind), colour_(std::move(colour)), moves_(kind.sides.size()), steps_(kind.sides.size()) {}

bool Application::stroke(std::size_t side) {
    // With two moves to a step, the first is only counted; the second clears the count and adds a
    // step. A full side takes no more, so complete can test for equality.
    if (++moves_.at(side) < kind_.movesPerStep) return false;
    moves_[side] = 0;
    if (steps_[side] == kind_.stepsToFull) return false;
    ++steps_[side];
    return true;
}

float Application::opacity(std::size_t side) const {
    // Without the casts this would be whole-number division, 0 until the last step; 3 of 5 steps
    // give 0.6.
    return static_cast<float>(steps_.at(side)) / static_cast<float>(kind_.stepsToFull);
}

int Application::barFrame() const {
    const int steps = std::accumulate(steps_.begin(), steps_.end(), 0);
    // Frame 1 is the empty bar. For mascara, 3 steps on one side and 2 on the other give 1 + 5 * 2
    // = 11; both sides full give 21.
    return std::min(1 + steps * kind_.barFramesPerStep, kBarFrames);
}

bool Application::complete() const {
    return std::ranges::all_of(steps_, [this](int steps) { return steps == kind_.stepsToFull; });
}

}  // namespace nolie
