/*
 * Plays the finale's music, giving up its channel while held and starting a new one from the saved
 * position afterwards.
 */
#include "sound/finale_stream.h"

namespace nolie {

void FinaleStream::play() {
    underWay_ = true;
    soundIfDue();
}

void FinaleStream::stop() {
    if (channel_) mixer_.stop(*channel_);
    channel_.reset();
    underWay_ = false;
    resumeTime_ = {};
}

void FinaleStream::setHeld(bool held) {
    held_ = held;
    if (held_ && channel_) {
        // Read before `stop`, after which the channel has no position. `stop` also clears
        // `underWay_` and `resumeTime_`, so both are set again after it.
        const auto position = mixer_.position(*channel_);
        stop();
        underWay_ = position.has_value();  // A stream that has played out does not come back.
        if (position) resumeTime_ = *position;
    }
    soundIfDue();
}

void FinaleStream::soundIfDue() {
    if (underWay_ && !held_ && !channel_)
        channel_ = mixer_.play({.file = "ClimaxMusic.mp3", .start = resumeTime_});
}

}  // namespace nolie
