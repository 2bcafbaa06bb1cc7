#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace nolie {

/// Keeps a stereo mix under -1 dBTP by dipping its level just ahead of each peak. Delays the sound by
/// about 2 ms, and leaves a mix that stays below the ceiling as it is.
class PeakLimiter {
public:
    PeakLimiter();
    void process(std::span<float> stereo);

private:
    static constexpr std::size_t taps = 16;      // Frames around a point that give the wave's height there.
    static constexpr std::size_t ramp = 64;      // Frames that a dip takes to reach its depth.
    static constexpr std::size_t history = 128;  // Room for both.

    using Frame = std::array<float, 2>;
    const Frame& framesAgo(std::size_t count) const { return frames_[(now_ - count) % history]; }
    float recentPeak() const;
    float gainFor(float peak);

    std::array<std::array<float, taps>, 3> betweenSamples_{};
    std::array<Frame, history> frames_{};
    std::size_t now_ = 0;

    double dip_ = 0;  // The share of the level that is taken away.
    std::size_t hold_ = 0;
    std::array<double, ramp> recentDips_{};
    double dipSum_ = 0;
};

}  // namespace nolie
