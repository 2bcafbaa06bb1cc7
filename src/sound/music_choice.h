#pragma once

#include <optional>
#include <string_view>

#include "sound/music_slots.h"

namespace nolie {

/// The track for a story step ("Step1" to "Step10") at the music level, 1 to 4, that its runner has
/// chosen. `noMusic` asks for silence; nothing at all leaves the music as it is.
std::optional<MusicId> stepMusic(std::string_view screen, int level);

}  // namespace nolie
