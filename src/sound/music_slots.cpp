/*
 * Builds the table of music slots from music_slots.inc; being static, it outlives every span
 * handed out.
 */
#include "sound/music_slots.h"

namespace nolie {

std::span<const SoundSlot<MusicId>> musicSlots() {
    static constexpr SoundSlot<MusicId> slots[] = {
#define MUSIC(id, constant, gain, repeat, recording) {constant, gain, Repeat::repeat, recording},
#include "sound/music_slots.inc"
#undef MUSIC
    };
    return slots;
}

}  // namespace nolie
