/*
 * Builds the table of effect slots from effect_slots.inc; being static, it outlives every span
 * handed out.
 */
#include "sound/effect_slots.h"

namespace nolie {

std::span<const SoundSlot<EffectId>> effectSlots() {
    static constexpr SoundSlot<EffectId> slots[] = {
#define EFFECT(id, constant, gain, repeat, recording) {constant, gain, Repeat::repeat, recording},
#include "sound/effect_slots.inc"
#undef EFFECT
    };
    return slots;
}

}  // namespace nolie
