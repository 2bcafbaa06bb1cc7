#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

namespace nolie {

/// An OpenAL device that mixes into memory, with its context.
class AlLoopback {
public:
    /// Throws std::runtime_error when OpenAL cannot provide one.
    explicit AlLoopback(int rate);

    /// While it lives, this thread alone uses the device. Every OpenAL call needs one.
    class Lock {
    public:
        explicit Lock(AlLoopback& loopback);
        ~Lock();

    private:
        std::lock_guard<std::mutex> guard_;
    };

    void render(std::span<float> stereo);

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context_;
    std::mutex mutex_;
};

/// Decoded sound that OpenAL holds.
class AlBuffer {
public:
    AlBuffer() { alGenBuffers(1, &name_); }
    ~AlBuffer() { alDeleteBuffers(1, &name_); }
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;

    void fill(std::span<const std::int16_t> stereo, int rate);
    ALuint name() const { return name_; }
    std::size_t bytes() const { return bytes_; }

private:
    ALuint name_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace nolie
