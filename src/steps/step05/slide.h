#pragma once

#include "stage/scope.h"
#include "steps/runner/units.h"

namespace nolie {

/// The panels, their Done buttons and the bin come and go in half a second, overshooting a little.
inline Tween& slide(Scope& scope, Node& node) {
    constexpr Seconds kSlide{0.5F};
    return scope.tween(node, kSlide.value).ease(Ease::BackOut);
}

}  // namespace nolie
