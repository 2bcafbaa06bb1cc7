// Measures how clearly the words stand above everything else in a playthrough's sound:
//
//     build/autoplay 2 --stems /tmp/step2 && build/words_room /tmp/step2

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "words_room/loudness.h"

int main(int count, char** arguments) {
    using namespace nolie;
    if (count != 2) {
        fmt::print(stderr, "usage: words_room DIR   (the folder that autoplay --stems wrote)\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = arguments[1];
        const Weighed mix = weigh(folder / "mix.wav");
        const std::vector<Line> lines = linesOf(weigh(folder / "speech.wav"), weigh(folder / "rest.wav"));
        std::vector<double> gaps;
        for (const Line& line : lines) gaps.push_back(line.gap());
        std::ranges::sort(gaps);
        const double median = gaps.empty() ? 0 : gaps[gaps.size() / 2];
        fmt::print("loudness_lufs {:.1f}\nsample_peak_dbfs {:.1f}\nlines {}\n", integratedLoudness(mix),
                   20 * std::log10(std::max(mix.peak, 1e-9)), lines.size());
        fmt::print("gap_median_db {:.1f}\ngap_least_db {:.1f}\n", median, gaps.empty() ? 0.0 : gaps.front());
        for (const Line& line : lines) {
            if (line.gap() < 10) {
                fmt::print("  at {:6.1f} s, {:.1f} s long: {:.1f} dB over the rest\n", line.startSeconds,
                           line.seconds, line.gap());
            }
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
