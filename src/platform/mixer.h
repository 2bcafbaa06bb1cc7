#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

namespace nolie {

/// Plays recordings side by side. Call it from one thread.
class Mixer {
public:
    /// One playback. A channel is never reused, so it is harmless to name one that has ended.
    enum class Channel : unsigned {};

    struct Playback {
        std::string_view file;  ///< Relative to the audio folder: "effects/click.ogg".
        double volume = 1;      ///< A factor; may be above 1.
        bool loops = false;
        std::chrono::milliseconds start{0};
    };

    virtual ~Mixer() = default;

    /// Gives no channel when none is free, or when the file cannot be read, which is logged once.
    virtual std::optional<Channel> play(const Playback& playback) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;

    /// How far into its recording a one-shot has played; nothing once it has ended or was stopped.
    virtual std::optional<std::chrono::milliseconds> position(Channel channel) const = 0;

    /// Forgets the recordings kept decoded for their next use. What is sounding plays on.
    virtual void releaseDecoded() = 0;
    virtual std::size_t decodedBytes() const = 0;
};

}  // namespace nolie
