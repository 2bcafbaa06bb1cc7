#pragma once

#include <array>
#include <optional>

#include "platform/audio/openal.h"
#include "platform/audio/sound_file.h"
#include "platform/mixer.h"

namespace nolie {

/// One recording as it sounds: an OpenAL source, fed from a whole buffer or from a file.
class Voice {
public:
    Voice(std::shared_ptr<const AlBuffer> decoded, const Mixer::Playback& playback);
    Voice(SoundFile stream, const Mixer::Playback& playback);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void setVolume(double volume);

    /// Call after each mixed block: counts it, and decodes ahead for a stream.
    void advance(std::chrono::duration<double> block);

    bool hasSounded() const { return played_.count() > 0; }
    bool hasEnded() const;
    std::chrono::milliseconds position() const;

private:
    explicit Voice(const Mixer::Playback& playback);
    void queueNextPiece();

    ALuint source_ = 0;
    bool loops_;
    std::chrono::milliseconds start_;
    std::chrono::duration<double> played_{0};

    std::shared_ptr<const AlBuffer> decoded_;

    struct Stream {
        explicit Stream(SoundFile opened) : file(std::move(opened)) {}
        SoundFile file;
        std::array<AlBuffer, 3> pieces;
        std::size_t piecesQueued = 0;
    };
    std::optional<Stream> stream_;
};

}  // namespace nolie
