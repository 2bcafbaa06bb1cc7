/*
 * Looks up how many story frames a sound lasts, and whether it is a voice, words or a loop, from
 * two texts built into the program. Each text is parsed when it is first needed, and the resulting
 * table is kept for the rest of the run. A cue or a recording's name is first turned into a slot,
 * for which `slotLength` then gives the answer.
 */
#include "sound/cue_length.h"

#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "sound/cues.h"

namespace nolie {
namespace {

// assets/audio/lengths.txt: "recording frames" lines under headings such as "[voices]".
constexpr const char* lengthsText =
#include "recording_lengths.inc"
    ;

// assets/audio/script.txt: "name | speaker | frames | words" lines.
constexpr const char* scriptText =
#include "spoken_lines.inc"
    ;

std::unordered_set<std::string> readSpokenLines() {
    std::unordered_set<std::string> names;
    std::istringstream lines(scriptText);
    for (std::string line; std::getline(lines, line);) {
        const auto bar = line.find('|');
        if (line.empty() || line.starts_with('#') || bar == std::string::npos) continue;
        std::string name = line.substr(0, bar);
        // Drops the spaces before the bar, so that the name matches the slot's recording exactly.
        // A name of nothing but spaces becomes empty, because `npos` + 1 is 0.
        name.erase(name.find_last_not_of(' ') + 1);
        names.insert(name);
    }
    return names;
}

std::unordered_map<EffectId, CueLength> readLengths() {
    std::unordered_map<std::string, CueLength> byRecording;
    std::istringstream lines(lengthsText);
    bool isVoice = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('[')) {
            isVoice = line == "[voices]";
        } else if (!line.empty() && !line.starts_with('#')) {
            const auto space = line.find(' ');
            // `std::stoi` skips the space that the second part starts with: a line "click 12"
            // gives "click" 12 frames. A recording listed twice keeps its last line.
            byRecording[line.substr(0, space)] = {std::stoi(line.substr(space)), isVoice};
        }
    }

    std::unordered_map<EffectId, CueLength> bySlot;
    for (const auto& slot : effectSlots()) {
        const auto found = byRecording.find(std::string(slot.recording));
        if (found == byRecording.end()) continue;
        bySlot[slot.id] = {found->second.frames, found->second.isVoice, slot.repeat == Repeat::loop,
                           isSpokenLine(slot.recording)};
    }
    return bySlot;
}

}  // namespace

bool isSpokenLine(std::string_view recording) {
    static const auto spoken = readSpokenLines();
    return spoken.contains(std::string(recording));
}

std::optional<CueLength> cueLength(std::string_view cue) {
    const Cue* entry = findCue(cue);
    // A stop cue names the slot of the sound it ends, so without this test it would be given that
    // sound's length.
    if (!entry || entry->action == CueAction::stop) return std::nullopt;
    return slotLength(entry->slot);
}

std::optional<CueLength> slotLength(EffectId slot) {
    static const auto lengths = readLengths();
    const auto found = lengths.find(slot);
    if (found == lengths.end()) return std::nullopt;
    return found->second;
}

std::optional<CueLength> recordingLength(std::string_view recording) {
    for (const auto& slot : effectSlots()) {
        // If several slots share a recording, the first one in the table answers, with its own
        // loop flag.
        if (slot.recording == recording) return slotLength(slot.id);
    }
    return std::nullopt;
}

}  // namespace nolie
