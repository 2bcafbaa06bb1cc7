#pragma once

#include "platform/desktop/display_list.h"

namespace nolie {

/// Where two pictures may differ: the reach of every drawing that is in one and not in the other. Outside
/// these areas the two are made of the same drawings in the same order, so their pixels are the same, and
/// only what lies within them need be drawn again over what the screen still holds.
std::vector<Rect> changedAreas(const std::vector<DrawItem>& before, const std::vector<DrawItem>& now);

/// The drawings behind those areas: those of `before` that are gone, then those of `now` that are new.
struct ChangedDrawings {
    std::vector<const DrawItem*> gone, added;
};
ChangedDrawings changedDrawings(const std::vector<DrawItem>& before, const std::vector<DrawItem>& now);

/// The same areas as at most `most` rectangles that cover them, so that few are drawn and shown. Those that
/// overlap are joined where that adds no more than their overlap, and then those whose joining adds the
/// least. Those returned may overlap.
std::vector<Rect> joinedAreas(std::vector<Rect> areas, std::size_t most);

}  // namespace nolie
