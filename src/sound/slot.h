#pragma once

#include <string_view>

namespace nolie {

enum class Repeat { once, loop };

/// One row of a slot table: what a music or effect id sounds like.
template <typename Id>
struct SoundSlot {
    Id id;
    double gain;  ///< Multiplies every volume; often above 1.
    Repeat repeat;
    std::string_view recording;  ///< File name without folder and ending; empty in a slot with no sound.
};

}  // namespace nolie
