#pragma once

#include <optional>
#include <string>

#include "platform/mixer.h"
#include "sound/slot.h"

namespace nolie {

/// A volume, where 100 is normal.
enum class Percent : int {};

/// One recording with its gain and loop flag. It controls at most one channel.
class CustomSound {
public:
    CustomSound(Mixer& mixer, std::string file, double gain, Repeat repeat);

    /// Starts a one-shot afresh. A loop that runs already is left alone, at the volume it has.
    void playSound(Percent volume);
    void stopSound();

    /// Re-levels the channel. Without one the volume is not remembered.
    void setVolume(Percent volume);
    /// A further factor, from 0 to 1, under whatever volume the rules give: the music makes room for words.
    void setShare(double share);

    /// True from a start until `stopSound`, also when a one-shot has played to its end.
    bool hasChannel() const { return channel_.has_value(); }
    /// A one-shot that has not yet played to its end.
    bool sounding() const { return channel_ && mixer_.position(*channel_); }

private:
    double withGain(Percent volume) const {
        return static_cast<int>(volume) * customVolumeMax_ / 100 * share_;
    }

    Mixer& mixer_;
    std::string file_;
    double customVolumeMax_;
    bool isLooping_;
    std::optional<Mixer::Channel> channel_;
    Percent volume_{100};  ///< of the channel, while there is one
    double share_ = 1;
};

}  // namespace nolie
