#include "platform/audio/speakers.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "platform/audio/loopback_mixer.h"
#include "platform/audio/silent_mixer.h"
#include "platform/log.h"

namespace nolie {
namespace {

class SdlAudio {
public:
    SdlAudio() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    }
    ~SdlAudio() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
};

/// The device pulls the mix on its own thread, so music plays on while a screen loads.
class Speakers final : public LoopbackMixer {
public:
    explicit Speakers(const std::filesystem::path& audioFolder) : LoopbackMixer(audioFolder) {
        // Trying to open a device that is not there makes ALSA write a page of errors.
        if (SDL_GetNumAudioDevices(/*iscapture=*/0) == 0) throw std::runtime_error("none was found");

        SDL_AudioSpec format{};
        format.freq = sampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = 2;
        format.samples = 1024;
        format.userdata = this;
        format.callback = [](void* self, Uint8* bytes, int size) {
            static_cast<Speakers*>(self)->render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
        };
        device_ = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, /*allowed_changes=*/0);
        if (device_ == 0) throw std::runtime_error(SDL_GetError());
        SDL_PauseAudioDevice(device_, 0);
    }

    ~Speakers() override { SDL_CloseAudioDevice(device_); }

private:
    SdlAudio audio_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<Mixer> openSpeakers(const std::filesystem::path& audioFolder) {
    try {
        return std::make_unique<Speakers>(audioFolder);
    } catch (const std::runtime_error& error) {
        logLine(fmt::format("No sound device, so the game is silent: {}", error.what()));
        return std::make_unique<SilentMixer>();
    }
}

}  // namespace nolie
