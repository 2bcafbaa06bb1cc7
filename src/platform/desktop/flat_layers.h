#pragma once

#include "platform/desktop/display_list.h"

namespace nolie {

/// A faded or tinted group whose drawings do not overlap one another (stars, fireflies, lit windows) looks
/// the same drawn one by one, each faded or tinted as the group is, as laid down through a picture of its
/// own: each pixel is covered by one drawing at the most. Drawn so, it needs neither the picture, which a
/// software renderer must finish before it can read, nor the pass that lays it down over all of its area.
///
/// Moves the drawings of `layer` into `into`, shaded by `effect` and within `clip`, if the layer can be
/// drawn so; otherwise leaves both as they are and returns false.
bool layFlat(LayerItem& layer, const LayerEffect& effect, const Rect& clip, std::vector<DrawItem>& into);

}  // namespace nolie
