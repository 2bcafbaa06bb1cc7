#pragma once

#include <span>
#include <string_view>

#include "sound/effect_slots.h"

namespace nolie {

enum class CueAction {
    play,
    stop,
    playClick,    ///< Plays only while the effects are switched on.
    playTitle,    ///< Plays, and ducks the title music.
    playLullaby,  ///< Plays, and ducks the music of step 3.
    nothing,
};

/// A name by which a scene asks for a sound. Scenes never name a slot themselves.
struct Cue {
    std::string_view name;
    CueAction action;
    EffectId slot;
};

std::span<const Cue> allCues();

/// The cue of exactly this name, or null. One hash look-up: cheap enough for every frame.
const Cue* findCue(std::string_view name);

bool isStopCue(std::string_view name);

/// Cues that the story sends on purpose although nothing is heard: the tense sighs that the grown-ups
/// have no recording for, and stop cues of voices that end by themselves. Any other cue that the table
/// lacks is a mistake.
bool isSilentCue(std::string_view name);

}  // namespace nolie
