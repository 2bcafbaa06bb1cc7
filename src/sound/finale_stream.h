#pragma once

#include "platform/mixer.h"

namespace nolie {

/// The finale's music. It plays once, at full level, and follows the finale's animation: where a track
/// is only silenced while the game is away, this one waits.
class FinaleStream {
public:
    explicit FinaleStream(Mixer& mixer) : mixer_(mixer) {}

    /// Starts it from the beginning, unless it is under way.
    void play();
    void stop();

    /// While held it keeps its position and is silent, also when it is started meanwhile.
    void setHeld(bool held);

private:
    void soundIfDue();

    Mixer& mixer_;
    bool underWay_ = false;
    bool held_ = false;
    std::optional<Mixer::Channel> channel_;
    std::chrono::milliseconds resumeTime_{0};
};

}  // namespace nolie
