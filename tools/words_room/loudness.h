#pragma once

#include <array>
#include <filesystem>
#include <vector>

namespace nolie {

/// A stereo recording as the ear weighs it: the power of each 100 ms, K-weighted as loudness meters do.
struct Weighed {
    static constexpr double kBlockSeconds = 0.1;
    std::vector<double> blocks;  ///< mean square of the two channels, summed
    double peak = 0;             ///< the largest sample, as a factor
    double truePeak = 0;         ///< the largest value between samples too, found at four times the rate
};

/// Reads a WAV file; throws std::runtime_error if it cannot.
Weighed weigh(const std::filesystem::path& file);

/// Gated integrated loudness in LUFS, from 400 ms windows every 100 ms, as the broadcast standard has it.
double integratedLoudness(const Weighed& sound);

/// The loudness of a stretch of blocks, without gating.
double loudnessOf(const Weighed& sound, std::size_t first, std::size_t end);

/// One spoken line, found in the speech alone, and how far it stands above the rest under it.
struct Line {
    double startSeconds = 0;
    double seconds = 0;
    double speech = 0;  ///< LUFS
    double rest = 0;    ///< LUFS of everything else, over the same stretch
    double nearby = 0;  ///< LUFS of everything else while nobody speaks, within 10 s of the line
    double gap() const { return speech - rest; }
    double gapOverNearby() const { return speech - nearby; }
};

/// Stretches where the speech sounds, closer than 0.3 s joined, at least 0.3 s long.
std::vector<Line> linesOf(const Weighed& speech, const Weighed& rest);

/// Finds the largest value of a band-limited signal between its samples, as a true-peak meter does.
class TruePeakMeter {
public:
    TruePeakMeter();
    double operator()(double sample);  ///< takes the next sample, gives the largest value up to it

private:
    static constexpr int kTaps = 12;   // per phase
    static constexpr int kPhases = 4;  // four times the rate
    std::array<std::array<double, kTaps>, kPhases - 1> phases_{};
    std::array<double, kTaps> history_{};
    double largest_ = 0;
};

}  // namespace nolie
