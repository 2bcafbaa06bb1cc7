#pragma once

#include <memory>

#include "stage/painting.h"
#include "stage/stage.h"

namespace nolie {

/// Every stroke of the child's painting is this wide.
inline constexpr float kStrokeWidth = 20;

/// Shows the painting within the pot's outline `mask`, just beneath the outline in the pot clip that holds
/// it, with the point `origin` of the painter's coordinates on the pot's origin. What showed it there
/// before goes; the painting itself is the step's, and outlives the node.
void showPainting(const std::shared_ptr<Painting>& painting, Node& mask, Point origin);

}  // namespace nolie
