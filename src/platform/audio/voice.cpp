/*
 * Plays one recording through one OpenAL source. A decoded one is a single buffer that OpenAL
 * loops itself; a stream circulates a few small buffers, which `advance` refills as the source
 * finishes them, and it loops by rewinding the file. All of it needs the context to be current.
 */
#include "platform/audio/voice.h"

namespace nolie {
namespace {

// OpenAL caps a source's gain at 1 by default, so louder volumes need this raised.
constexpr float highestVolume = 16;
constexpr std::int64_t framesPerPiece = 4096;

ALint sourceValue(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

Voice::Voice(const Mixer::Playback& playback) : loops_(playback.loops), start_(playback.start) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source_, AL_MAX_GAIN, highestVolume);
    setVolume(playback.volume);
}

Voice::Voice(std::shared_ptr<const AlBuffer> decoded, const Mixer::Playback& playback) : Voice(playback) {
    decoded_ = std::move(decoded);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(decoded_->name()));
    alSourcei(source_, AL_LOOPING, loops_);
    alSourcef(source_, AL_SEC_OFFSET, std::chrono::duration<float>(start_).count());
    alSourcePlay(source_);
}

Voice::Voice(SoundFile stream, const Mixer::Playback& playback) : Voice(playback) {
    stream_.emplace(std::move(stream));
    if (start_.count() > 0) stream_->file.seek(start_);
    // Three pieces of 4096 frames hold about 279 ms at 44100 Hz, which must outlast the time
    // between two calls of `advance`.
    for (std::size_t piece = 0; piece < stream_->pieces.size(); ++piece) queueNextPiece();
    alSourcePlay(source_);
}

// The source goes before the members do, as OpenAL refuses to delete a buffer still attached to a
// source.
Voice::~Voice() { alDeleteSources(1, &source_); }

void Voice::setVolume(double volume) { alSourcef(source_, AL_GAIN, static_cast<float>(volume)); }

void Voice::advance(std::chrono::duration<double> block) {
    played_ += block;
    if (!stream_) return;
    for (ALint spent = sourceValue(source_, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(source_, 1, &piece);
        queueNextPiece();
    }
}

bool Voice::hasEnded() const { return sourceValue(source_, AL_SOURCE_STATE) != AL_PLAYING; }

// Counts mixed time, so it runs on past the recording's length when looping.
std::chrono::milliseconds Voice::position() const {
    return start_ + std::chrono::round<std::chrono::milliseconds>(played_);
}

void Voice::queueNextPiece() {
    SoundFile& file = stream_->file;
    auto samples = file.read(framesPerPiece);
    // A loop restarts at the file's beginning, not at `start_`. If that yields nothing either,
    // nothing is queued and the source plays out.
    if (samples.empty() && loops_) {
        file.seek({});
        samples = file.read(framesPerPiece);
    }
    if (samples.empty()) return;

    // Pieces come back in the order they were queued, so the oldest is the free one.
    AlBuffer& piece = stream_->pieces[stream_->piecesQueued++ % stream_->pieces.size()];
    piece.fill(samples, file.rate());
    const ALuint name = piece.name();
    alSourceQueueBuffers(source_, 1, &name);
}

}  // namespace nolie
