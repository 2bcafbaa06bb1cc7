#pragma once

#include <filesystem>
#include <memory>

#include "platform/mixer.h"

namespace nolie {

/// A mixer that sounds on the machine's default device. Where there is none, logs one line and gives a
/// silent mixer. Destroy it before SDL_Quit.
std::unique_ptr<Mixer> openSpeakers(const std::filesystem::path& audioFolder);

}  // namespace nolie
