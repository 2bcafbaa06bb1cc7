#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/audio/loopback_mixer.h"

namespace nolie {

/// The real mixer over a folder of made-up recordings, whose shapes make the mix easy to read.
class Listening : public testing::Test {
protected:
    static constexpr int rate = LoopbackMixer::sampleRate;
    static constexpr double steadyLevel = 0.075;
    static constexpr double rampPerSecond = 0.05;

    ~Listening() override { std::filesystem::remove_all(folder_); }

    /// Writes a mono WAV that sounds as `wave` at volume 1. The decoder ignores the name's ending.
    void record(const std::string& file, double seconds, const std::function<double(double)>& wave) {
        std::filesystem::create_directories((folder_ / file).parent_path());
        std::ofstream out(folder_ / file, std::ios::binary);
        const auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
        const auto frames = static_cast<std::int32_t>(seconds * rate);
        out << "RIFF";
        put(36 + frames * 2);
        out << "WAVEfmt ";
        for (std::int32_t word : {16, 0x10001, rate, rate * 2, 0x100002}) put(word);  // 16-bit mono PCM
        out << "data";
        put(frames * 2);
        for (int frame = 0; frame < frames; ++frame) {
            put(static_cast<std::int16_t>(
                std::lround(wave(1.0 * frame / rate) / LoopbackMixer::masterGain * 32768)));
        }
    }

    /// A constant: the mix then shows the volume.
    void recordSteady(const std::string& file, double seconds = 1) {
        record(file, seconds, [](double) { return steadyLevel; });
    }

    /// A slow rise: the mix then shows the position.
    void recordRamp(const std::string& file, double seconds) {
        record(file, seconds, [](double time) { return time * rampPerSecond; });
    }

    double levelAfter(double seconds) { return mixer_.render(std::lround(seconds * rate)).back(); }

    /// The summed volumes of the steady recordings that sound now, to two decimals.
    double volume() { return std::round(levelAfter(0.02) / steadyLevel * 100) / 100; }

    /// Where the one ramp that sounds will be after some more seconds, to a tenth of a second.
    double positionAfter(double seconds, double gain = 1) {
        return std::round(levelAfter(seconds) / gain / rampPerSecond * 10) / 10;
    }

    const std::filesystem::path folder_ = testing::TempDir() + "nolie_audio_" + std::to_string(getpid());
    LoopbackMixer mixer_{folder_};
};

}  // namespace nolie
