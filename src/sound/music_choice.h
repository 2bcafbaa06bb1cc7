#pragma once

#include <optional>
#include <string_view>

#include "sound/music_slots.h"

namespace nolie {

/// Which of its tracks a story step wants, 1 to 4: not always the scene's number.
struct MusicLevel {
    int value = 1;
    constexpr explicit MusicLevel(int level) : value(level) {}
    constexpr bool operator==(const MusicLevel&) const = default;
};

/// The track for a story step ("Step1" to "Step10") at the music level, 1 to 4, that its runner has
/// chosen. `noMusic` asks for silence; nothing at all leaves the music as it is.
std::optional<MusicId> stepMusic(std::string_view screen, MusicLevel level);

}  // namespace nolie
