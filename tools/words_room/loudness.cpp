/*
 * Turns stereo sound files into loudness figures and finds the spoken lines in them. weigh runs
 * once per file and reduces it to mean K-weighted power per 100 ms block plus two peaks taken from
 * the unfiltered samples. The other functions work on those blocks alone and never touch the file
 * again. Power stays linear until the last step, because averages are taken over power, and lufs
 * turns the result into a level.
 */
#include "words_room/loudness.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

namespace nolie {
namespace {

/// A biquad in direct form I.
struct Biquad {
    // The leading feedback coefficient is taken as 1 and left out, so a holds the two that follow
    // it, and their products are subtracted.
    std::array<double, 3> b;
    std::array<double, 2> a;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b[0] * x + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        return y;
    }
};

/// The two stages of K-weighting at 44.1 kHz: a high shelf for the head, and a high pass.
std::array<Biquad, 2> kWeighting() {
    return {Biquad{{1.53084, -2.65097, 1.16908}, {-1.66365, 0.71259}},
            Biquad{{1.0, -2.0, 1.0}, {-1.98917, 0.98920}}};
}

// The floor keeps digital silence finite: zero power gives -0.691 - 120 = -120.691 LUFS instead of
// minus infinity.
double lufs(double power) { return -0.691 + 10 * std::log10(std::max(power, 1e-12)); }

}  // namespace

Weighed weigh(const std::filesystem::path& file) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> in(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    if (!in || info.channels != 2) throw std::runtime_error("cannot read " + file.string() + " as stereo");
    // At 44100 Hz this is 4410 frames, or 8820 interleaved floats in the buffer.
    const auto block = static_cast<std::size_t>(info.samplerate * Weighed::kBlockSeconds);
    // Each channel needs its own filters, and they live outside the read loop because their state
    // must carry over from one block to the next.
    std::array<std::array<Biquad, 2>, 2> filters{kWeighting(), kWeighting()};
    std::array<TruePeakMeter, 2> truePeaks;
    std::vector<float> frames(block * 2);
    Weighed weighed;
    // Only full blocks count: a short read ends the loop, so a tail under 100 ms is left out.
    while (sf_readf_float(in.get(), frames.data(), static_cast<sf_count_t>(block)) ==
           static_cast<sf_count_t>(block)) {
        double power = 0;
        for (std::size_t frame = 0; frame < block; ++frame) {
            for (std::size_t channel = 0; channel < 2; ++channel) {
                const double sample = frames[frame * 2 + channel];
                weighed.peak = std::max(weighed.peak, std::abs(sample));
                weighed.truePeak = std::max(weighed.truePeak, truePeaks[channel](sample));
                double shaped = sample;
                for (Biquad& stage : filters[channel]) shaped = stage(shaped);
                power += shaped * shaped;
            }
        }
        // Divided by frames, not by samples, so the two channels' powers add up.
        weighed.blocks.push_back(power / static_cast<double>(block));
    }
    return weighed;
}

double loudnessOf(const Weighed& sound, std::size_t first, std::size_t end) {
    end = std::min(end, sound.blocks.size());
    if (first >= end) return lufs(0);
    double sum = 0;
    for (std::size_t at = first; at < end; ++at) sum += sound.blocks[at];
    return lufs(sum / static_cast<double>(end - first));
}

double integratedLoudness(const Weighed& sound) {
    std::vector<double> windows;
    // Windows overlap by three blocks, so five blocks give two windows; fewer than four give none,
    // and the result is the floor of lufs.
    for (std::size_t at = 0; at + 4 <= sound.blocks.size(); ++at) {
        windows.push_back(
            (sound.blocks[at] + sound.blocks[at + 1] + sound.blocks[at + 2] + sound.blocks[at + 3]) / 4);
    }
    const auto gatedMean = [&](double threshold) {
        double sum = 0;
        int count = 0;
        for (const double power : windows) {
            if (lufs(power) <= threshold) continue;
            sum += power;
            ++count;
        }
        return count ? sum / count : 0.0;
    };
    const double absolute = gatedMean(-70);
    // The second gate hangs on the first: if the windows above -70 average -20 LUFS, only those
    // above -30 count in the final mean.
    return lufs(gatedMean(lufs(absolute) - 10));
}

std::vector<Line> linesOf(const Weighed& speech, const Weighed& rest) {
    constexpr double kSounding = -45;  // LUFS of a 100 ms block in which somebody speaks
    constexpr double kSilent = -60;    // below this, nobody speaks in the block
    constexpr std::size_t kJoin = 3;
    constexpr std::size_t kShortest = 3;
    std::vector<std::pair<std::size_t, std::size_t>> stretches;
    for (std::size_t at = 0; at < speech.blocks.size(); ++at) {
        if (lufs(speech.blocks[at]) < kSounding) continue;
        // The stored end is exclusive, so the difference counts the quiet blocks between. With an
        // end of 10, block 13 still joins, while block 14 starts a new stretch.
        if (!stretches.empty() && at - stretches.back().second <= kJoin) {
            stretches.back().second = at + 1;
        } else {
            stretches.emplace_back(at, at + 1);
        }
    }
    // What plays while nobody speaks, near the line: what the words have to rise above.
    constexpr auto kNear = static_cast<std::size_t>(10 / Weighed::kBlockSeconds);
    const auto nearby = [&](std::size_t first, std::size_t end) {
        double sum = 0;
        int count = 0;
        const std::size_t last = std::min(end + kNear, std::min(speech.blocks.size(), rest.blocks.size()));
        // The indexes are unsigned, so subtracting near the start would wrap around; a line at
        // block 40 searches from 0, one at 250 from 150.
        for (std::size_t at = first > kNear ? first - kNear : 0; at < last; ++at) {
            // Blocks between kSilent and kSounding are neither speech nor silence, so faint word
            // endings don't count towards the background.
            if (lufs(speech.blocks[at]) >= kSilent) continue;
            sum += rest.blocks[at];
            ++count;
        }
        return lufs(count ? sum / count : 0);
    };
    std::vector<Line> lines;
    for (const auto& [first, end] : stretches) {
        // Joined gaps count towards the length: sounding blocks 5 and 8 alone make a stretch of
        // four, which is kept.
        if (end - first < kShortest) continue;
        lines.push_back({static_cast<double>(first) * Weighed::kBlockSeconds,
                         static_cast<double>(end - first) * Weighed::kBlockSeconds,
                         loudnessOf(speech, first, end), loudnessOf(rest, first, end), nearby(first, end)});
    }
    return lines;
}

TruePeakMeter::TruePeakMeter() {
    // Each phase between two samples is a Hann-windowed sinc, its taps summing to one.
    constexpr double kPi = 3.14159265358979323846;
    // Phase 0 would be the sample itself, which the call operator reads directly. Starting at 1
    // also keeps t off zero, where the sinc would divide by zero.
    for (int phase = 1; phase < kPhases; ++phase) {
        double sum = 0;
        for (int tap = 0; tap < kTaps; ++tap) {
            const double t = tap - (kTaps / 2 - 1) - static_cast<double>(phase) / kPhases;
            const double sinc = std::sin(kPi * t) / (kPi * t);
            const double window = 0.5 + 0.5 * std::cos(kPi * t / (kTaps / 2 + 1));
            phases_[phase - 1][tap] = sinc * window;
            sum += sinc * window;
        }
        // With weights summing to one, a constant signal keeps its level between samples.
        for (double& weight : phases_[phase - 1]) weight /= sum;
    }
}

// The newest sample enters at the back, and the values tested lie from history_[5] up to just
// before history_[6], so the result trails the input by about six samples.
double TruePeakMeter::operator()(double sample) {
    std::shift_left(history_.begin(), history_.end(), 1);
    history_.back() = sample;
    // The newest full window lies around history_[kTaps / 2 - 1]; the sample itself counts too.
    largest_ = std::max(largest_, std::abs(history_[kTaps / 2 - 1]));
    for (const auto& weights : phases_) {
        double value = 0;
        for (int tap = 0; tap < kTaps; ++tap) value += weights[tap] * history_[tap];
        largest_ = std::max(largest_, std::abs(value));
    }
    return largest_;
}

}  // namespace nolie
