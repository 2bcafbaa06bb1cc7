#pragma once

#include <cstdint>

namespace nolie {

enum class Ease : std::uint8_t {
    Linear,
    Smooth,
    QuadIn,
    QuadOut,
    CubicOut,
    StrongOut,
    BackOut,
    BounceOut,
    ElasticOut,
    Step,
};

/// How far along the way (0 to 1, or briefly beyond) a movement is at `progress` (0 to 1) of its time.
float eased(Ease ease, float progress);

}  // namespace nolie
