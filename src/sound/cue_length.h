#pragma once

#include <optional>
#include <string_view>

#include "sound/effect_slots.h"

namespace nolie {

/// What a mouth needs to know of a cue's recording.
struct CueLength {
    int frames = 0;         ///< Story frames, 20 a second; of one pass if it loops.
    bool isVoice = false;   ///< Somebody speaks, laughs, sobs or the like.
    bool loops = false;     ///< It goes on until its stop cue.
    bool isSpeech = false;  ///< Words, rather than a laugh or a sob.
};

/// Whether the recording of that name is a spoken line, which the mix keeps clear.
bool isSpokenLine(std::string_view recording);

/// Nothing for a cue that plays nothing: a stop cue or an unknown name. Reads and decodes no file.
std::optional<CueLength> cueLength(std::string_view cue);

/// The same for a sound slot played without a cue; nothing if its recording has no length on file.
std::optional<CueLength> slotLength(EffectId slot);
/// The same for an effect's recording, by its name ("whoareyou").
std::optional<CueLength> recordingLength(std::string_view recording);

}  // namespace nolie
