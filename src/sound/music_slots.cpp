#include "sound/music_slots.h"

namespace nolie {

std::span<const Slot<MusicId>> musicSlots() {
    static constexpr Slot<MusicId> slots[] = {
#define MUSIC(id, constant, gain, repeat, recording) {constant, gain, Repeat::repeat, recording},
#include "sound/music_slots.inc"
#undef MUSIC
    };
    return slots;
}

}  // namespace nolie
