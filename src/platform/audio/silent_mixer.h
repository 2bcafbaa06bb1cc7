#pragma once

#include "platform/mixer.h"

namespace nolie {

/// Opens no device and reads no file: for machines without sound and for fast headless runs.
class SilentMixer final : public Mixer {
public:
    std::optional<Channel> play(const Playback&) override { return std::nullopt; }
    void stop(Channel) override {}
    void setVolume(Channel, double) override {}
    std::optional<std::chrono::milliseconds> position(Channel) const override { return std::nullopt; }
    void releaseDecoded() override {}
    std::size_t decodedBytes() const override { return 0; }
};

}  // namespace nolie
