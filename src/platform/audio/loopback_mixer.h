#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/mixer.h"

namespace nolie {

/// The real mix, made by OpenAL and handed to whoever asks for it: the speakers, a test or a tool. Its
/// time passes only in `render`.
///
/// A short recording is decoded at its first use and kept; a long one, such as a track, is streamed. The
/// true peak of the mix stays under -1 dBTP.
class LoopbackMixer : public Mixer {
public:
    static constexpr int sampleRate = 44100;

    /// Lifts the whole mix, so that a played step comes to about -18 LUFS.
    static constexpr float masterGain = 1.2f;

    /// Reads nothing yet. Throws std::runtime_error when OpenAL cannot be set up.
    explicit LoopbackMixer(std::filesystem::path audioFolder);
    ~LoopbackMixer() override;

    /// Mixes the next sample frames, left and right interleaved. One other thread may do this.
    void render(std::span<float> stereo);
    std::vector<float> render(std::size_t frames);

    std::optional<Channel> play(const Playback& playback) override;
    void stop(Channel channel) override;
    void setVolume(Channel channel, double volume) override;
    std::optional<std::chrono::milliseconds> position(Channel channel) const override;
    void releaseDecoded() override;
    std::size_t decodedBytes() const override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace nolie
