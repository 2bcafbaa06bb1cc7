#pragma once

#include <span>

#include "sound/slot.h"

namespace nolie {

/// Names a music track: MUSIC_WELCOME, MUSIC_STEP1A and the rest of music_slots.inc.
enum class MusicId {
#define MUSIC(id, constant, gain, repeat, recording) constant = id,
#include "sound/music_slots.inc"
#undef MUSIC
};
using enum MusicId;

inline constexpr MusicId noMusic{-1};

std::span<const SoundSlot<MusicId>> musicSlots();

}  // namespace nolie
