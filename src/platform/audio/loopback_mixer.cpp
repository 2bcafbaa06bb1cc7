/*
 * Mixes sounds through an OpenAL loopback device into buffers that the caller supplies. Playing a
 * file makes a voice under a new channel number, fed from a kept decoded buffer if the file is
 * short or from the open file if it is long. Rendering works block by block, then moves the voices
 * on and drops those that have ended. The device's lock guards the voices against the rendering
 * thread; play reads the cache and the unreadable names outside it, so calls that use those belong
 * on one thread.
 */
#include "platform/audio/loopback_mixer.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>

#include "platform/audio/peak_limiter.h"
#include "platform/audio/voice.h"
#include "platform/log.h"

namespace nolie {
namespace {

constexpr std::size_t channelCount = 32;
// Also the grain of time for voices: they end, and finish fading, at the edge of a block.
constexpr std::size_t framesPerBlock = 256;
// A sound of exactly this length is still decoded whole.
constexpr std::chrono::seconds longestDecodedWhole{6};

}  // namespace

struct LoopbackMixer::State {
    /// Decodes outside the lock, so that the speakers never wait for it.
    const std::shared_ptr<AlBuffer>& decodeAndKeep(SoundFile& file, std::string_view name) {
        const auto samples = file.read(file.frames());
        // Caught in play, which logs it and marks the name as unreadable.
        if (samples.empty()) throw std::runtime_error("It holds no sound.");
        const AlLoopback::Lock lock(openAl);
        auto& buffer = decoded[std::string(name)] = std::make_shared<AlBuffer>();
        buffer->fill(samples, file.rate());
        return buffer;
    }

    template <typename Sound>
    std::optional<Channel> start(Sound&& sound, const Playback& playback) {
        const AlLoopback::Lock lock(openAl);
        // Voices that are fading out do not count. A full mixer is no error, so the file is not
        // marked and may play next time.
        if (voices.size() >= channelCount) return std::nullopt;
        // A fresh number for each sound keeps a late stop or setVolume from reaching a newer one.
        const Channel channel{++channelsStarted};
        voices.try_emplace(channel, std::forward<Sound>(sound), playback);
        return channel;
    }

    std::filesystem::path folder;
    // Declared before the device and so destroyed after it, which is why the destructor empties it
    // by hand.
    std::map<std::string, std::shared_ptr<AlBuffer>, std::less<>> decoded;
    std::set<std::string, std::less<>> unreadable;
    unsigned channelsStarted = 0;

    // Shared with the thread that renders.
    AlLoopback openAl{sampleRate};
    std::map<Channel, Voice> voices;
    std::map<Channel, Voice> fadingOut;
    PeakLimiter limiter;
};

LoopbackMixer::LoopbackMixer(std::filesystem::path audioFolder) : state_(std::make_unique<State>()) {
    state_->folder = std::move(audioFolder);
}

LoopbackMixer::~LoopbackMixer() {
    const AlLoopback::Lock lock(state_->openAl);
    // Voices go before the buffers that they play, as OpenAL will not delete a buffer still
    // attached to a source.
    state_->voices.clear();
    state_->fadingOut.clear();
    state_->decoded.clear();
}

void LoopbackMixer::render(std::span<float> stereo) {
    const AlLoopback::Lock lock(state_->openAl);
    while (!stereo.empty()) {
        // Two samples make a frame, so the span must hold an even number. 1200 samples are
        // rendered as blocks of 512, 512 and 176.
        const auto block = stereo.first(std::min(stereo.size(), framesPerBlock * 2));
        stereo = stereo.subspan(block.size());
        state_->openAl.render(block);
        for (float& sample : block) sample *= masterGain;
        // The limiter comes after the gain so that it works on the level that is really put out.
        state_->limiter.process(block);

        const std::chrono::duration<double> length(block.size() / 2.0 / sampleRate);
        for (auto& [channel, voice] : state_->voices) voice.advance(length);
        std::erase_if(state_->voices, [](const auto& entry) { return entry.second.hasEnded(); });
        // The block just rendered held their glide to silence, so they can go.
        state_->fadingOut.clear();
    }
}

std::vector<float> LoopbackMixer::render(std::size_t frames) {
    std::vector<float> stereo(frames * 2);
    render(stereo);
    return stereo;
}

std::optional<Mixer::Channel> LoopbackMixer::play(const Playback& playback) {
    if (const auto kept = state_->decoded.find(playback.file); kept != state_->decoded.end()) {
        return state_->start(kept->second, playback);
    }
    // A file that failed once is neither opened nor logged again.
    if (state_->unreadable.contains(playback.file)) return std::nullopt;

    const auto path = state_->folder / playback.file;
    try {
        SoundFile file(path);
        if (file.length() > longestDecodedWhole) return state_->start(std::move(file), playback);
        return state_->start(state_->decodeAndKeep(file, playback.file), playback);
    } catch (const std::runtime_error& error) {
        logLine(fmt::format("Cannot play {}: {}", path.string(), error.what()));
        state_->unreadable.emplace(playback.file);
        return std::nullopt;
    }
}

void LoopbackMixer::stop(Channel channel) {
    const AlLoopback::Lock lock(state_->openAl);
    // The channel is gone at once, even while its sound fades, so position then finds nothing. An
    // unknown channel gives an empty node.
    auto stopped = state_->voices.extract(channel);
    if (!stopped || !stopped.mapped().hasSounded()) return;

    // Cutting a wave off clicks. OpenAL glides to a new volume, so the voice gets one more block.
    stopped.mapped().setVolume(0);
    state_->fadingOut.insert(std::move(stopped));
}

void LoopbackMixer::setVolume(Channel channel, double volume) {
    const AlLoopback::Lock lock(state_->openAl);
    const auto voice = state_->voices.find(channel);
    if (voice != state_->voices.end()) voice->second.setVolume(volume);
}

std::optional<std::chrono::milliseconds> LoopbackMixer::position(Channel channel) const {
    const AlLoopback::Lock lock(state_->openAl);
    const auto voice = state_->voices.find(channel);
    if (voice == state_->voices.end()) return std::nullopt;
    return voice->second.position();
}

void LoopbackMixer::releaseDecoded() {
    const AlLoopback::Lock lock(state_->openAl);
    // Short sounds are decoded again when next played, but unreadable names stay marked.
    state_->decoded.clear();
}

std::size_t LoopbackMixer::decodedBytes() const {
    std::size_t bytes = 0;
    // Sounds played straight from their files are not in this sum.
    for (const auto& [name, buffer] : state_->decoded) bytes += buffer->bytes();
    return bytes;
}

}  // namespace nolie
