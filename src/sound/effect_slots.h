#pragma once

#include <span>

#include "sound/slot.h"

namespace nolie {

/// Names a sound effect or a spoken line: SOUND_CLICK, SOUND_LAUGH and the rest of effect_slots.inc.
enum class EffectId {
#define EFFECT(id, constant, gain, repeat, recording) constant = id,
#include "sound/effect_slots.inc"
#undef EFFECT
};
using enum EffectId;

inline constexpr EffectId noEffect{-1};

std::span<const SoundSlot<EffectId>> effectSlots();

}  // namespace nolie
