#pragma once

#include <span>
#include <vector>

#include "stage/motion.h"

namespace nolie {

/// A hand's pull towards one of the drawing's marks.
struct Reach {
    int hand = 0;
    int mark = 0;
    float weight = 0;
};

/// The index of the first part of that name, or kNone.
int findPart(const Drawing& drawing, std::string_view name);

/// Where every part lies in the drawing's coordinates, given each one's offset from rest.
void placeParts(const Drawing& drawing, std::span<const Offset> offsets, std::vector<Matrix>& places);

/// Turns the shoulder and the elbow so that the palm goes to the mark, moved by `aside`. A mark is
/// drawn for the right hand; the left one goes to its mirror image. `places` are those of `offsets`.
void bendArm(const Drawing& drawing, const Reach& reach, Point aside, std::span<const Matrix> places,
             std::span<Offset> offsets);

}  // namespace nolie
