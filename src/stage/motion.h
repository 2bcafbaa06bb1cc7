#pragma once

#include <optional>

#include "stage/symbols.h"

namespace nolie {

/// How far a part is from its rest place.
struct Offset {
    Point shift;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;

    /// Adds one track's value to what earlier motions did.
    void add(Property property, float value);
    Matrix about(Point pivot) const;
};

Offset blend(const Offset& from, const Offset& to, float amount);

/// The motion's own frame when it is `time` frames into `span` frames that it has to fill.
float fitted(const Motion& motion, float time, float span);

/// The motion's own frame at `time` in the act, or nothing while the move has not begun.
std::optional<float> frameOfMove(const Act& act, const Move& move, const Motion& motion, float time);

float valueAt(const Track& track, float frame);
/// What a Show track asks for; empty for nothing.
std::string_view shownAt(const Track& track, float frame);

}  // namespace nolie
