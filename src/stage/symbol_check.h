#pragma once

#include "stage/symbols.h"

namespace nolie {

/// How deep clips may lie in one another: far deeper than the game's own, and shallow for any stack.
inline constexpr std::size_t kDeepestClips = 32;

/// Throws AssetError, naming the first number or slot in the table that points at nothing, the first track,
/// slot or drawing that is empty, or a clip that contains itself: a table that passes its checksum can still
/// be damaged, and the stage indexes by these numbers, into these lists, and builds what a clip holds,
/// without looking.
void checkReferences(const SymbolTable& table);

}  // namespace nolie
