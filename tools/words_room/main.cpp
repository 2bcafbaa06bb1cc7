// Measures how clearly the words stand above everything else in a playthrough's sound:
//
//     build/autoplay 2 --stems /tmp/step2 && build/words_room /tmp/step2
//
// A line is measured twice: over what plays under it, and over the moments near it that have no words.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "words_room/loudness.h"

// Returns 2 for wrong usage, 1 when measuring fails and 0 otherwise; faint lines are printed but
// don't change the exit code.
int main(int count, char** arguments) {
    using namespace nolie;
    if (count != 2) {
        fmt::print(stderr, "usage: words_room DIR   (the folder that autoplay --stems wrote)\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = arguments[1];
        const Weighed mix = weigh(folder / "mix.wav");
        // Blocks of the two files are compared by index, so both must start at the same moment.
        const std::vector<Line> lines = linesOf(weigh(folder / "speech.wav"), weigh(folder / "rest.wav"));
        const auto medianAndLeast = [&](double (Line::*gap)() const) {
            std::vector<double> gaps;
            for (const Line& line : lines) gaps.push_back((line.*gap)());
            // Sorting puts the least gap in front and the median in the middle. For an even count
            // the upper middle is taken: 6, 9, 12, 15 gives 12. Without lines both are 0.
            std::ranges::sort(gaps);
            return gaps.empty() ? std::pair{0.0, 0.0} : std::pair{gaps[gaps.size() / 2], gaps.front()};
        };
        // Peaks are amplitudes, hence 20 rather than 10: a factor of 0.5 is about -6.0 dB, and
        // silence stops at -180.
        const auto decibels = [](double factor) { return 20 * std::log10(std::max(factor, 1e-9)); };
        fmt::print("loudness_lufs {:.1f}\nsample_peak_dbfs {:.1f}\ntrue_peak_dbtp {:.1f}\nlines {}\n",
                   integratedLoudness(mix), decibels(mix.peak), decibels(mix.truePeak), lines.size());
        const auto [under, leastUnder] = medianAndLeast(&Line::gap);
        const auto [nearby, leastNearby] = medianAndLeast(&Line::gapOverNearby);
        fmt::print("gap_median_db {:.1f}\ngap_least_db {:.1f}\n", under, leastUnder);
        fmt::print("gap_nearby_median_db {:.1f}\ngap_nearby_least_db {:.1f}\n", nearby, leastNearby);
        for (const Line& line : lines) {
            // One small gap is enough: speech at -20 over -32 underneath and -28 nearby has gaps
            // of 12 and 8, so it is listed.
            if (line.gap() < 10 || line.gapOverNearby() < 10) {
                fmt::print(
                    "  at {:6.1f} s, {:.1f} s long: {:.1f} dB over what plays under it, {:.1f} dB over the "
                    "moments without words near it\n",
                    line.startSeconds, line.seconds, line.gap(), line.gapOverNearby());
            }
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
