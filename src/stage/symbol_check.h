#pragma once

#include "stage/symbols.h"

namespace nolie {

/// Throws AssetError, naming the first number in the table that points at nothing, or the first track,
/// slot or drawing that is empty: a table that passes its checksum can still be damaged, and the stage
/// indexes by these numbers, and into these lists, without looking.
void checkReferences(const SymbolTable& table);

}  // namespace nolie
