#pragma once

#include <string_view>

namespace nolie {

/// Whether the cue means something: the table has it, or it is one of the cues that are meant to be
/// silent (`isSilentCue`). A cue that means nothing is a mistake in the story.
bool isKnownCue(std::string_view name);

}  // namespace nolie
