/*
 * Mixes OpenAL into the caller's memory instead of a sound card. A Lock makes the context current
 * for its own thread alone, and `render` takes none itself, so the caller must hold one.
 */
#include "platform/audio/openal.h"

#include <stdexcept>

namespace nolie {

AlLoopback::AlLoopback(int rate)
    : device_(alcLoopbackOpenDeviceSOFT(nullptr), alcCloseDevice), context_(nullptr, alcDestroyContext) {
    // OpenAL's own limiter stops at full scale, which leaves no room for the peaks between samples.
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, rate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    if (device_) context_.reset(alcCreateContext(device_.get(), attributes));
    // Without a device the context stays null as well, so this covers both failures.
    if (!context_) throw std::runtime_error("OpenAL has no loopback device");
}

AlLoopback::Lock::Lock(AlLoopback& loopback) : guard_(loopback.mutex_) {
    alcSetThreadContext(loopback.context_.get());
}

// The body runs before `guard_` is released, so the context is let go before another thread can
// take it.
AlLoopback::Lock::~Lock() { alcSetThreadContext(nullptr); }

void AlLoopback::render(std::span<float> stereo) {
    // OpenAL counts frames, not floats: 2048 floats are 1024 frames.
    alcRenderSamplesSOFT(device_.get(), stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

void AlBuffer::fill(std::span<const std::int16_t> stereo, int rate) {
    bytes_ = stereo.size_bytes();
    alBufferData(name_, AL_FORMAT_STEREO16, stereo.data(), static_cast<ALsizei>(bytes_), rate);
}

}  // namespace nolie
