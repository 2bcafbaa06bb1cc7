#pragma once

#include <filesystem>
#include <vector>

namespace nolie {

/// A stereo recording as the ear weighs it: the power of each 100 ms, K-weighted as loudness meters do.
struct Weighed {
    static constexpr double kBlockSeconds = 0.1;
    std::vector<double> blocks;  ///< mean square of the two channels, summed
    double peak = 0;             ///< the largest sample, as a factor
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
    double gap() const { return speech - rest; }
};

/// Stretches where the speech sounds, closer than 0.3 s joined, at least 0.3 s long.
std::vector<Line> linesOf(const Weighed& speech, const Weighed& rest);

}  // namespace nolie
