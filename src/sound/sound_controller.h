#pragma once

#include <unordered_map>

#include "sound/custom_sound.h"
#include "sound/effect_slots.h"
#include "sound/music_slots.h"

namespace nolie {

/// The sound registry: a sound for every slot, one current track, and the two volumes. An id whose slot
/// is empty, or that has no slot, plays and stops nothing.
class SoundController {
public:
    /// Reads no file. The mixer must outlive the registry.
    explicit SoundController(Mixer& mixer);

    void playSound(EffectId id);
    void stopSound(EffectId id);
    bool sounding(EffectId id);
    void stopCurrentSound() { stopSound(currentSoundIndex_); }
    void stopAllSoundEffects();

    /// Stops any other track. The current one is not restarted, unless it was stopped.
    void playMusic(MusicId id);
    void stopMusic();
    void stopAllMusics();

    /// These reach what is sounding and what starts later. Music is clamped to 0..100, effects at 0.
    void setMusicVolume(Percent volume);
    void setSoundVolume(Percent volume);

    /// Sets one sounding track's own level, until the next `setMusicVolume`.
    void setTrackVolume(MusicId id, Percent volume);
    /// What plays under words makes room for them: the bed, that is every track and every looping effect
    /// that is not a voice, plays at the `bed` share of its volume, from 0 to 1, and the other effects,
    /// laughs and sobs included, at the `others` share. Spoken lines keep all of theirs.
    void setShareUnderWords(double bed, double others);

private:
    std::unordered_map<EffectId, CustomSound> sounds_;
    std::unordered_map<MusicId, CustomSound> musics_;
    EffectId currentSoundIndex_ = noEffect;
    MusicId currentMusicIndex_ = noMusic;
    Percent soundVolume_{100};
    Percent musicVolume_{100};
};

}  // namespace nolie
