#include "platform/audio/peak_limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nolie {
namespace {

constexpr float ceiling = 0.83f;         // -1.6 dB: the peaks between samples are only estimated.
constexpr double recovery = 1 - 0.0003;  // A dip fades in about 75 ms.

}  // namespace

PeakLimiter::PeakLimiter() {
    // Windowed sinc filters for the points a quarter, a half and three quarters between two samples.
    for (std::size_t point = 0; point < betweenSamples_.size(); ++point) {
        for (std::size_t tap = 0; tap < taps; ++tap) {
            const double angle = std::numbers::pi * (tap + (point + 1) / 4.0 - taps / 2);
            const double window = 0.5 + 0.5 * std::cos(angle / (taps / 2));
            betweenSamples_[point][tap] = static_cast<float>(std::sin(angle) / angle * window);
        }
    }
}

void PeakLimiter::process(std::span<float> stereo) {
    for (std::size_t at = 0; at + 1 < stereo.size(); at += 2) {
        frames_[++now_ % history] = {stereo[at], stereo[at + 1]};
        const float gain = gainFor(recentPeak());
        const Frame& delayed = framesAgo(taps + ramp);
        stereo[at] = delayed[0] * gain;
        stereo[at + 1] = delayed[1] * gain;
    }
}

float PeakLimiter::recentPeak() const {
    float peak = 0;
    for (std::size_t side = 0; side < 2; ++side) {
        const float sample = std::abs(framesAgo(taps / 2)[side]);
        peak = std::max(peak, sample);
        if (std::max(sample, std::abs(framesAgo(taps / 2 - 1)[side])) < ceiling / 4) continue;
        for (const auto& filter : betweenSamples_) {
            float height = 0;
            for (std::size_t tap = 0; tap < taps; ++tap) height += filter[tap] * framesAgo(tap)[side];
            peak = std::max(peak, std::abs(height));
        }
    }
    return peak;
}

float PeakLimiter::gainFor(float peak) {
    if (peak > ceiling) {
        dip_ = std::max<double>(dip_, 1 - ceiling / peak);
        hold_ = taps + ramp;
    } else if (hold_ > 0) {
        --hold_;
    } else {
        dip_ = dip_ < 1e-6 ? 0 : dip_ * recovery;
    }

    // The moving average turns each step into a ramp.
    double& oldest = recentDips_[now_ % ramp];
    dipSum_ += dip_ - oldest;
    oldest = dip_;
    return static_cast<float>(1 - dipSum_ / ramp);
}

}  // namespace nolie
