#pragma once

#include "steps/runner/step_scene.h"

namespace nolie::carnival {

/// The people that the child carries at the carnival are drawn at the size that they stand at, so their
/// copy keeps the size that it is drawn at, whichever of them the finger landed on.
inline const TakenFrom kAsDrawn{};

}  // namespace nolie::carnival
