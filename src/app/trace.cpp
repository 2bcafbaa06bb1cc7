/*
 * Writes the milestones as text lines led by the stage's frame number, leaving out stop cues.
 */
#include "app/trace.h"

#include "sound/cues.h"

namespace nolie {

void Trace::cue(std::string_view name) {
    if (!isStopCue(name)) print("cue", name);
}

void Trace::print(std::string_view kind, std::string_view name) {
    out_ << (stage_ ? stage_->frame() : 0) << ' ' << kind << ' ' << name << std::endl;
}

}  // namespace nolie
