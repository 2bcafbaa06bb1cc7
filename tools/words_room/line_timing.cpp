// Measures when the sounds of a playthrough come against each other and against the words:
//
//     build/autoplay 1 --seed 7001 --stems /tmp/s1 > /tmp/s1/trace.txt && build/line_timing /tmp/s1
//
// Given several folders, it adds them up at the end.
//
// It reads the folder's plays.txt (every start, change of volume and end) and rest.wav (all but the
// words), and, when it is there, trace.txt (the cues as the story sent them). It tells
//   - lines that overlap, and by how much;
//   - in the short gaps between two lines, how far the bed under them rises over its level just before;
//   - after the words, how long the music takes to come back, and in how many changes of volume;
//   - laughs and other wordless voices that start while a line sounds;
//   - sounds that start later than their cue (held for the words), and held sounds stopped soon after.

#include <fmt/core.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound/cue_length.h"
#include "sound/cues.h"

namespace nolie {
namespace {

constexpr double kFrameMs = 50;  // the story's 20 frames a second
// Sets how finely the bed's loudness is known; one story frame is five blocks.
constexpr double kBlockMs = 10;

// One sounding of a recording, from its start to its end. Its times are in story frames, not
// milliseconds.
struct Played {
    unsigned id = 0;
    std::string file;  ///< "effects/whoareyou.ogg"
    long start = 0;
    long end = -1;  ///< -1 while it still sounds at the end of the recording
    // Tells a sound that was stopped from one that ended in another way.
    bool stopped = false;
    std::vector<std::pair<long, double>> volumes;  ///< the start's, then each change

    // The bare name, here "whoareyou", by which the cue tables know the recording. A path without
    // a folder works too, as the position past a missing slash wraps round to 0.
    std::string name() const {
        const auto slash = file.rfind('/');
        return file.substr(slash + 1, file.rfind('.') - slash - 1);
    }
    bool isMusic() const { return file.starts_with("music/"); }
    bool isLine() const { return !isMusic() && isSpokenLine(name()); }
    // A voice that is not a spoken line, such as a laugh. A recording of unknown length does not
    // count as one.
    bool isWordlessVoice() const {
        const auto length = recordingLength(name());
        return !isMusic() && !isLine() && length && length->isVoice;
    }
};

// Turns the log into one `Played` for each "play" line, in the order of the file. A line holds a
// frame, a word and an id; after "play" come the file and volume, after "volume" the new volume.
std::vector<Played> readPlays(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<Played> plays;
    // Maps the id of a sound still going to its index in `plays`. An index stays right when the
    // vector grows, where a pointer would not.
    std::map<unsigned, std::size_t> open;
    long lastFrame = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        long frame = 0;
        std::string what;
        unsigned id = 0;
        words >> frame >> what >> id;
        lastFrame = frame;
        if (what == "play") {
            Played played;
            played.id = id;
            played.start = frame;
            double volume = 0;
            words >> played.file >> volume;
            played.volumes.emplace_back(frame, volume);
            open[id] = plays.size();
            plays.push_back(played);
        } else if (const auto found = open.find(id); found != open.end()) {
            Played& played = plays[found->second];
            if (what == "volume") {
                double volume = 0;
                words >> volume;
                played.volumes.emplace_back(frame, volume);
            } else {
                // Any word but "play" and "volume" ends the sound. Forgetting the id here keeps
                // later lines from changing a finished play.
                played.end = frame;
                played.stopped = what == "stop";
                open.erase(found);
            }
        }
    }
    // Sounds without an end are taken to last until the last frame in the log, so the reports
    // below can reckon with `end` without looking for -1.
    for (Played& played : plays) {
        if (played.end < 0) played.end = lastFrame;
    }
    return plays;
}

/// The power of each 10 ms of a WAV file, both channels summed.
std::vector<double> blockPowers(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound) throw std::runtime_error("cannot read " + file.string());
    // At 48000 samples a second a block is 480 frames, each with one sample for every channel.
    const auto perBlock = static_cast<sf_count_t>(info.samplerate * kBlockMs / 1000);
    std::vector<double> samples(static_cast<std::size_t>(perBlock * info.channels));
    std::vector<double> powers;
    // The read counts frames, not single samples. A last block that is not full ends the loop and
    // is left out.
    while (sf_readf_double(sound, samples.data(), perBlock) == perBlock) {
        double sum = 0;
        for (const double sample : samples) sum += sample * sample;
        // Dividing by frames and not by samples is what adds the channels' powers together.
        powers.push_back(sum / static_cast<double>(perBlock));
    }
    sf_close(sound);
    return powers;
}

// The floor of 1e-12 makes silence -120 dB instead of minus infinity.
double decibels(double power) { return 10 * std::log10(std::max(power, 1e-12)); }

/// The mean power of the blocks from one time to another, in ms.
double powerBetween(const std::vector<double>& powers, double fromMs, double toMs) {
    // From 1200 to 1450 ms are blocks 120 to 144, the end left out. The span is cut to what was
    // recorded, and an empty one gives 0, which `reportGaps` takes as nothing to compare.
    const auto first = static_cast<std::size_t>(std::max(0.0, fromMs / kBlockMs));
    const auto end = std::min(powers.size(), static_cast<std::size_t>(toMs / kBlockMs));
    if (first >= end) return 0;
    double sum = 0;
    for (std::size_t block = first; block < end; ++block) sum += powers[block];
    return sum / static_cast<double>(end - first);
}

// Takes a copy because it sorts. An even count gives the upper of the two middle values, so 1, 2,
// 3, 4 gives 3, and no values give 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// "1444 cue whoAreYou" lines: the frame at which each cue was sent.
std::vector<std::pair<long, std::string>> readCues(const std::filesystem::path& file) {
    std::vector<std::pair<long, std::string>> cues;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        long frame = 0;
        std::string kind;
        std::string name;
        // Lines of another kind, or with fewer than three words, are passed over.
        if (words >> frame >> kind >> name && kind == "cue") cues.emplace_back(frame, name);
    }
    return cues;
}

// Finds the recording that a cue starts. Unknown cues, cues that stop a sound and cues whose slot
// is not among the effect slots give an empty name, which `reportHeld` skips.
std::string recordingOf(std::string_view cue) {
    const Cue* entry = findCue(cue);
    if (!entry || entry->action == CueAction::stop) return "";
    for (const auto& slot : effectSlots()) {
        if (slot.id == entry->slot) return std::string(slot.recording);
    }
    return "";
}

/// What several folders add up to.
struct Totals {
    int lines = 0;
    int overlaps = 0;
    // The single values are kept, in dB, ms and numbers of changes, because a median over all
    // folders cannot be had from the medians of each.
    std::vector<double> rises;
    std::vector<double> releases;
    std::vector<double> steps;
    int voicesOverLines = 0;
    int held = 0;
    int heldAndCut = 0;
};

void printRises(const std::vector<double>& rises) {
    const double most = rises.empty() ? 0 : *std::ranges::max_element(rises);
    fmt::print("short_gaps {}\nbed_rise_in_gap_median_db {:.1f}\nbed_rise_in_gap_most_db {:.1f}\n",
               rises.size(), median(rises), most);
}

void printRelease(const std::vector<double>& releases, const std::vector<double>& steps) {
    fmt::print("music_release_median_ms {:.0f}\nmusic_release_steps_median {:.0f}\n", median(releases),
               median(steps));
}

// Compares each line with every earlier one, not just its neighbour, since a long line may reach
// over several. It relies on the lines being in order of their start.
void reportLines(const std::vector<const Played*>& lines, Totals& totals) {
    int overlaps = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // The time both sound: with one line from frame 100 to 140 and another from 130 to 160
            // it is 10 frames, or 500 ms. Lines that merely touch give 0 and do not count.
            const long over = std::min(lines[i]->end, lines[j]->end) - lines[i]->start;
            if (over <= 0) continue;
            ++overlaps;
            fmt::print("  overlap at frame {}: {} starts {:.0f} ms before {} ends\n", lines[i]->start,
                       lines[i]->name(), static_cast<double>(over) * kFrameMs, lines[j]->name());
        }
    }
    fmt::print("lines {}\nline_overlaps {}\n", lines.size(), overlaps);
    totals.lines += static_cast<int>(lines.size());
    totals.overlaps += overlaps;
}

void reportGaps(const std::vector<const Played*>& lines, const std::vector<double>& rest, Totals& totals) {
    std::vector<double> rises;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const double gapStart = static_cast<double>(lines[i - 1]->end) * kFrameMs;
        const double gapEnd = static_cast<double>(lines[i]->start) * kFrameMs;
        // Gaps of 1 to 10 frames count. Overlapping or touching lines have no gap, and after a
        // longer one a rise of the bed is no longer what is measured here.
        if (gapEnd - gapStart < 50 || gapEnd - gapStart > 500) continue;
        // For a gap from 5000 to 5300 ms, the level at 4800 to 5000 is set against that at 5020 to
        // 5300. The first 20 ms are left out, so the edge of the line's end does not weigh in.
        const double under = powerBetween(rest, gapStart - 200, gapStart);
        const double inGap = powerBetween(rest, gapStart + 20, gapEnd);
        // No power means silence or a span past the end of the recording, from which no rise can
        // be told.
        if (under <= 0 || inGap <= 0) continue;
        rises.push_back(decibels(inGap) - decibels(under));
        // 3 dB is about twice the power. Smaller rises are not printed one by one but still go
        // into the median.
        if (rises.back() > 3) {
            fmt::print("  the bed rises {:.1f} dB between {} and {}, frames {} to {}\n", rises.back(),
                       lines[i - 1]->name(), lines[i]->name(), lines[i - 1]->end, lines[i]->start);
        }
    }
    printRises(rises);
    totals.rises.insert(totals.rises.end(), rises.begin(), rises.end());
}

/// After the last of a run of words, the changes of the music's volume until it settles.
void reportRelease(const std::vector<const Played*>& lines, const std::vector<Played>& plays,
                   Totals& totals) {
    std::vector<double> releases;
    std::vector<double> steps;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const long end = lines[i]->end;
        // A line ends a run of words if no other follows within 40 frames, which is 2 seconds;
        // otherwise the music has no time to come back.
        const bool alone = i + 1 == lines.size() || lines[i + 1]->start - end >= 40;
        if (!alone) continue;
        for (const Played& track : plays) {
            // The music must sound when the words end and go on through the whole 2 seconds, or
            // its own start or end could pass for a release.
            if (!track.isMusic() || track.start > end || track.end < end + 40) continue;
            long last = -1;
            int changes = 0;
            // The last change within the 2 seconds is taken as the moment of settling. Words
            // ending at frame 200 and changes at 204, 208 and 212 give 600 ms in 3 steps.
            for (const auto& [frame, volume] : track.volumes) {
                if (frame < end || frame > end + 40) continue;
                last = frame;
                ++changes;
            }
            // A track whose volume did not change is left out, as a zero would pull the median
            // down.
            if (last < 0) continue;
            releases.push_back(static_cast<double>(last - end) * kFrameMs);
            steps.push_back(changes);
        }
    }
    printRelease(releases, steps);
    totals.releases.insert(totals.releases.end(), releases.begin(), releases.end());
    totals.steps.insert(totals.steps.end(), steps.begin(), steps.end());
}

// What counts is where the voice starts, not how far it reaches. A voice that starts while two
// lines overlap counts once for each.
void reportVoicesOverLines(const std::vector<const Played*>& lines, const std::vector<Played>& plays,
                           Totals& totals) {
    int over = 0;
    for (const Played& voice : plays) {
        if (!voice.isWordlessVoice()) continue;
        for (const Played* line : lines) {
            // The line's last frame is outside, so a voice that starts just as the line ends is
            // not over it.
            if (voice.start < line->start || voice.start >= line->end) continue;
            ++over;
            fmt::print("  {} starts at frame {}, {:.0f} ms before {} ends\n", voice.name(), voice.start,
                       static_cast<double>(line->end - voice.start) * kFrameMs, line->name());
        }
    }
    fmt::print("voices_over_lines {}\n", over);
    totals.voicesOverLines += over;
}

void reportHeld(const std::vector<Played>& plays, const std::vector<std::pair<long, std::string>>& cues,
                Totals& totals) {
    int held = 0;
    int cut = 0;
    for (const auto& [frame, cue] : cues) {
        const std::string recording = recordingOf(cue);
        if (recording.empty()) continue;
        // Takes the first play of the cue's recording from the cue's own frame to 100 frames, or 5
        // seconds, later. Without one the cue is not counted.
        const auto next = std::ranges::find_if(plays, [&](const Played& played) {
            return played.start >= frame && played.start <= frame + 100 && played.name() == recording;
        });
        // A start one frame after the cue still counts as on time.
        if (next == plays.end() || next->start - frame < 2) continue;
        ++held;
        const auto length = recordingLength(recording);
        // Cut means stopped before half its length: a recording of 40 frames counts if stopped
        // after fewer than 20. One that ended in another way, or whose length is unknown, does
        // not.
        const bool wasCut = next->stopped && length && next->end - next->start < length->frames / 2;
        if (wasCut) ++cut;
        fmt::print("  {} cued at frame {} starts {:.0f} ms later{}\n", cue, frame,
                   static_cast<double>(next->start - frame) * kFrameMs,
                   wasCut ? fmt::format(", and is stopped after {:.0f} ms",
                                        static_cast<double>(next->end - next->start) * kFrameMs)
                          : "");
    }
    fmt::print("held_sounds {}\nheld_and_cut {}\n", held, cut);
    totals.held += held;
    totals.heldAndCut += cut;
}

// `lines` points into `plays`, so `plays` must stay alive and unchanged while the reports run.
void measure(const std::filesystem::path& folder, Totals& totals) {
    const std::vector<Played> plays = readPlays(folder / "plays.txt");
    std::vector<const Played*> lines;
    for (const Played& played : plays) {
        if (played.isLine()) lines.push_back(&played);
    }
    reportLines(lines, totals);
    reportGaps(lines, blockPowers(folder / "rest.wav"), totals);
    reportRelease(lines, plays, totals);
    reportVoicesOverLines(lines, plays, totals);
    // The trace is optional, but without plays.txt or rest.wav the folder fails with an exception.
    if (std::filesystem::exists(folder / "trace.txt"))
        reportHeld(plays, readCues(folder / "trace.txt"), totals);
}

}  // namespace
}  // namespace nolie

// An exception in one folder ends the run with 1, before the folders after it and the totals.
int main(int count, char** arguments) {
    using namespace nolie;
    if (count < 2) {
        fmt::print(stderr, "usage: line_timing DIR...   (folders that autoplay --stems wrote)\n");
        return 2;
    }
    try {
        Totals totals;
        for (int argument = 1; argument < count; ++argument) {
            if (count > 2) fmt::print("== {}\n", arguments[argument]);
            measure(arguments[argument], totals);
        }
        // With a single folder the totals would just repeat its own numbers.
        if (count == 2) return 0;
        fmt::print("== all\nlines {}\nline_overlaps {}\n", totals.lines, totals.overlaps);
        printRises(totals.rises);
        printRelease(totals.releases, totals.steps);
        fmt::print("voices_over_lines {}\nheld_sounds {}\nheld_and_cut {}\n", totals.voicesOverLines,
                   totals.held, totals.heldAndCut);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
