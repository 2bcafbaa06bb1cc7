/*
 * Starts, stops and re-levels one recording on the mixer, with `channel_` as the only record of a
 * running playback.
 */
#include "sound/custom_sound.h"

namespace nolie {

CustomSound::CustomSound(Mixer& mixer, std::string file, double gain, Repeat repeat)
    : mixer_(mixer), file_(std::move(file)), customVolumeMax_(gain), isLooping_(repeat == Repeat::loop) {}

void CustomSound::playSound(Percent volume) {
    if (isLooping_ && channel_) return;
    // Lets go of the old channel first; overwritten, it could no longer be stopped. If the mixer
    // then gives none, `channel_` stays empty and the next call tries again, also for a loop.
    stopSound();
    volume_ = volume;
    channel_ = mixer_.play({.file = file_, .volume = withGain(volume), .loops = isLooping_});
}

void CustomSound::stopSound() {
    if (channel_) mixer_.stop(*channel_);
    channel_.reset();
}

void CustomSound::setVolume(Percent volume) {
    if (!channel_) return;
    volume_ = volume;
    mixer_.setVolume(*channel_, withGain(volume));
}

void CustomSound::setShare(double share) {
    if (share == share_) return;
    // Kept even without a channel, so that a sound started later begins at this share.
    share_ = share;
    if (channel_) mixer_.setVolume(*channel_, withGain(volume_));
}

}  // namespace nolie
