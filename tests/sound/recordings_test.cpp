/*
 * Checks the recordings against the tables and recipe texts that use them: how loud they are once
 * decoded, whether a voice fits the frames written for it, and whether cueLength agrees with the
 * file. The helpers at the top turn a recording's name into a path and its length into story
 * frames. The last test drives LoopbackMixer by hand and compares rendered samples, so there the
 * order of play, render and stop matters.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>

#include "platform/audio/loopback_mixer.h"
#include "platform/audio/sound_file.h"
#include "sound/cue_length.h"
#include "sound/cues.h"
#include "sound/music_slots.h"

namespace nolie {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path audio = fs::path(NOLIE_ASSETS) / "audio";
const fs::path recipes = fs::path(NOLIE_SOURCE) / "assets/audio";

fs::path effectFile(std::string_view recording) { return audio / fmt::format("effects/{}.ogg", recording); }

// Rounds up at twenty story frames to the second, so a recording that ends inside a frame takes
// the whole of it: 1.01 seconds give 20.2 and so 21.
int storyFrames(const fs::path& path) {
    const SoundFile file(path);
    return static_cast<int>(std::ceil(20.0 * file.frames() / file.rate()));
}

// A failed ASSERT leaves only this function, so the caller's loop still goes on to the next
// recording.
void expectAudibleAndUnclipped(const fs::path& path, double gain) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(fs::exists(path));
    SoundFile file(path);
    const auto samples = file.read(file.frames());
    ASSERT_EQ(std::ssize(samples), file.frames() * 2);
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    const double peak = std::max<int>(-*lowest, *highest) / 32767.0;
    EXPECT_GT(peak * gain, 0.02);
    // A low gain does not excuse a loud file: a peak of 0.95 at gain 0.5 is still compared as 0.95
    // and fails.
    EXPECT_LT(peak * std::max(gain, 1.0), 0.89);  // -1 dB, in the file and in the game
}

TEST(RecordingsTest, EveryEffectIsAudibleAndUnclippedAtItsGain) {
    for (const auto& slot : effectSlots()) {
        if (!slot.recording.empty()) expectAudibleAndUnclipped(effectFile(slot.recording), slot.gain);
    }
}

TEST(RecordingsTest, EveryTrackIsAudibleAndUnclippedAtItsGain) {
    for (const auto& slot : musicSlots()) {
        if (slot.recording.empty()) continue;
        expectAudibleAndUnclipped(audio / fmt::format("music/{}.ogg", slot.recording), slot.gain);
    }
    expectAudibleAndUnclipped(audio / "ClimaxMusic.mp3", 1);
}

TEST(RecordingsTest, EveryVoiceFitsItsFrames) {
    // Takes the name and the frame count from a row such as "hello | softly | 24 |"; lines of
    // another shape are skipped.
    const std::regex row(R"(^(\w+) *\|[^|]*\| *(\d+) *\|)");
    for (const char* recipe : {"script.txt", "voices.txt"}) {
        std::ifstream lines(recipes / recipe);
        int rows = 0;
        std::smatch match;
        for (std::string line; std::getline(lines, line);) {
            if (!std::regex_search(line, match, row)) continue;
            EXPECT_LE(storyFrames(effectFile(match.str(1))), std::stoi(match[2])) << line;
            ++rows;
        }
        // A recipe that cannot be opened yields no lines, and the loop alone would then pass.
        EXPECT_GT(rows, 0) << recipe;
    }
}

TEST(RecordingsTest, MouthsKnowTheRealLengthOfEveryCue) {
    std::map<EffectId, std::string_view> recordings;
    for (const auto& slot : effectSlots()) recordings[slot.id] = slot.recording;
    for (const Cue& cue : allCues()) {
        const bool plays = cue.action != CueAction::stop && cue.action != CueAction::nothing;
        const auto length = cueLength(cue.name);
        // Has to stop the test here, because an empty length would be dereferenced below.
        ASSERT_EQ(length.has_value(), plays) << cue.name;
        if (!plays) continue;
        EXPECT_EQ(length->frames, storyFrames(effectFile(recordings.at(cue.slot)))) << cue.name;
    }
    EXPECT_TRUE(cueLength("whoAreYou")->isVoice);
    EXPECT_FALSE(cueLength("doorOpen")->isVoice);
}

// Seeking in Ogg and MP3 is the decoder's hardest job, and the made-up recordings are plain WAV.
TEST(RecordingsTest, TheFinaleResumesAndATrackWrapsOnTheRightSample) {
    constexpr std::size_t second = LoopbackMixer::sampleRate;
    const auto expectSame = [](const std::vector<float>& one, const std::vector<float>& other) {
        for (std::size_t at = second; at < one.size(); ++at) ASSERT_NEAR(one[at], other[at], 0.002) << at;
        // Two silent takes would match as well, so the first must also be heard.
        EXPECT_GT(std::ranges::max(one), 0.01);
    };

    LoopbackMixer mixer(audio);
    auto channel = mixer.play({.file = "ClimaxMusic.mp3"});
    // Brings the first channel to the three seconds at which the second one starts.
    mixer.render(3 * second);
    const auto playedThrough = mixer.render(second);
    mixer.stop(channel.value());
    channel = mixer.play({.file = "ClimaxMusic.mp3", .start = 3s});
    expectSame(playedThrough, mixer.render(second));
    mixer.stop(channel.value());

    mixer.play({.file = "music/welcome.ogg", .loops = true});
    const auto firstPass = mixer.render(second);
    // Renders the rest of the track, so that the next render begins at the wrap. The file's frames
    // are counted as mixer frames, which needs both to have one rate.
    mixer.render(SoundFile(audio / "music/welcome.ogg").frames() - second);
    expectSame(firstPass, mixer.render(second));
}

}  // namespace
}  // namespace nolie
