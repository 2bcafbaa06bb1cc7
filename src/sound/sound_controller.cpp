/*
 * Builds a sound for the effect and music rows that name a recording, then turns calls by id into
 * calls on those sounds. An id without one is looked up as null and the call ends quietly. The two
 * volumes are kept here, handed over when something starts and passed on again when they change,
 * while the last effect asked for and the last track started are remembered by id.
 */
#include "sound/sound_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "sound/cue_length.h"

namespace nolie {
namespace {

template <typename Id>
std::unordered_map<Id, CustomSound> makeSounds(Mixer& mixer, std::span<const SoundSlot<Id>> slots,
                                               std::string_view folder) {
    std::unordered_map<Id, CustomSound> sounds;
    for (const SoundSlot<Id>& slot : slots) {
        if (slot.recording.empty()) continue;
        // If two rows share an id, try_emplace keeps the first. A recording `rain` in the folder
        // `effects` becomes `effects/rain.ogg`.
        sounds.try_emplace(slot.id, mixer, fmt::format("{}/{}.ogg", folder, slot.recording), slot.gain,
                           slot.repeat);
    }
    return sounds;
}

template <typename Id>
CustomSound* find(std::unordered_map<Id, CustomSound>& sounds, Id id) {
    const auto found = sounds.find(id);
    return found == sounds.end() ? nullptr : &found->second;
}

}  // namespace

SoundController::SoundController(Mixer& mixer)
    : sounds_(makeSounds(mixer, effectSlots(), "effects")),
      musics_(makeSounds(mixer, musicSlots(), "music")) {}

void SoundController::playSound(EffectId id) {
    if (id == noEffect) return;
    currentSoundIndex_ = id;
    if (CustomSound* sound = find(sounds_, id)) sound->playSound(soundVolume_);
}

void SoundController::stopSound(EffectId id) {
    if (CustomSound* sound = find(sounds_, id)) sound->stopSound();
}

bool SoundController::sounding(EffectId id) {
    const CustomSound* sound = find(sounds_, id);
    return sound && sound->sounding();
}

void SoundController::stopAllSoundEffects() {
    for (auto& [id, sound] : sounds_) sound.stopSound();
}

// An id without a sound still stops the old track but leaves it as the current one. Asking for
// that track again then skips the first start and relies on the channel test to start it.
void SoundController::playMusic(MusicId id) {
    if (id == noMusic) return;
    if (id != currentMusicIndex_) stopMusic();
    CustomSound* track = find(musics_, id);
    if (!track) return;
    if (id != currentMusicIndex_) track->playSound(musicVolume_);
    if (!track->hasChannel()) track->playSound(musicVolume_);
    currentMusicIndex_ = id;
}

void SoundController::stopMusic() {
    if (CustomSound* track = find(musics_, currentMusicIndex_)) track->stopSound();
}

void SoundController::stopAllMusics() {
    for (auto& [id, track] : musics_) track.stopSound();
}

void SoundController::setMusicVolume(Percent volume) {
    musicVolume_ = std::clamp(volume, Percent{0}, Percent{100});
    setTrackVolume(currentMusicIndex_, musicVolume_);
}

void SoundController::setSoundVolume(Percent volume) {
    soundVolume_ = std::max(volume, Percent{0});
    for (auto& [id, sound] : sounds_) sound.setVolume(soundVolume_);
}

void SoundController::setShareUnderWords(double bed, double others) {
    for (auto& [id, track] : musics_) track.setShare(bed);
    for (const SoundSlot<EffectId>& slot : effectSlots()) {
        // Spoken lines are passed over, so their share stays as it was. A loop of unknown length
        // counts as ambience; one known to be a voice gets `others`, as does an effect that plays
        // once.
        CustomSound* sound = isSpokenLine(slot.recording) ? nullptr : find(sounds_, slot.id);
        if (!sound) continue;
        const auto length = slotLength(slot.id);
        const bool ambience = slot.repeat == Repeat::loop && !(length && length->isVoice);
        sound->setShare(ambience ? bed : others);
    }
}

void SoundController::setTrackVolume(MusicId id, Percent volume) {
    if (CustomSound* track = find(musics_, id)) track->setVolume(volume);
}

}  // namespace nolie
