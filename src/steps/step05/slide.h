#pragma once

#include "stage/scope.h"
#include "steps/runner/units.h"

namespace nolie {

/// The bin comes and goes in half a second, overshooting a little, as the panels do.
inline Tween& slide(Scope& scope, Node& node) {
    constexpr Seconds kSlide{0.5F};
    return scope.tween(node, kSlide.value).ease(Ease::BackOut);
}

}  // namespace nolie
