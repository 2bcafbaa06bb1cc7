/*
 * Plays made-up recordings through the real mixer and reads the results from the rendered samples.
 * Rendering also moves time on, so the tests start a sound, render past the part they don't need,
 * and then measure. Steady recordings turn a level into a sum of volumes; the last test opens the
 * speakers instead.
 */
#include <cstdlib>
#include <numbers>

#include "listening.h"
#include "platform/audio/speakers.h"

namespace nolie {
namespace {

using MixerTest = Listening;

long lineCount(const std::string& log) { return std::ranges::count(log, '\n'); }

TEST_F(MixerTest, LoopsWithoutASeamWhetherDecodedOrStreamed) {
    for (const double seconds : {0.3, 7.0}) {
        const std::string file = "loop" + std::to_string(seconds);
        recordSteady(file, seconds);
        const auto channel = mixer_.play({.file = file, .loops = true});
        levelAfter(0.02);
        // Starting 0.02 s in, 2.2 lengths cross the seam twice: for 0.3 s the render ends at 0.68
        // s, past 0.3 and 0.6. A gap would lower the minimum, an overlap raise the maximum.
        const auto [lowest, highest] = std::ranges::minmax(mixer_.render(std::lround(2.2 * seconds * rate)));
        EXPECT_NEAR(lowest, steadyLevel, 0.001) << seconds;
        EXPECT_NEAR(highest, steadyLevel, 0.001) << seconds;
        mixer_.stop(channel.value());
    }
}

TEST_F(MixerTest, KeepsOnlyTheShortRecordingsThatItPlayedUntilTheyAreReleased) {
    recordSteady("short", 1);
    recordSteady("long", 7);
    mixer_.play({.file = "long"});
    EXPECT_EQ(mixer_.decodedBytes(), 0u);
    mixer_.play({.file = "short"});
    mixer_.play({.file = "short"});
    // Both plays share one decoded copy: one second at four bytes a frame.
    EXPECT_EQ(mixer_.decodedBytes(), rate * 4u);

    mixer_.releaseDecoded();
    EXPECT_EQ(mixer_.decodedBytes(), 0u);
    // The long sound and both short ones still play, so releasing doesn't cut off what is
    // sounding.
    EXPECT_EQ(volume(), 3);
}

TEST_F(MixerTest, AStopDoesNotClick) {
    recordSteady("hum");
    const auto channel = mixer_.play({.file = "hum"});
    levelAfter(0.1);
    mixer_.stop(channel.value());
    const auto mix = mixer_.render(1000);
    // The two speakers' samples alternate, so the one before on the same side is two back. A hard
    // cut would jump by the whole steadyLevel, twenty times the step allowed.
    for (std::size_t at = 2; at < mix.size(); ++at) ASSERT_NEAR(mix[at], mix[at - 2], steadyLevel / 20);
    EXPECT_EQ(mix.back(), 0);
}

TEST_F(MixerTest, ChannelsRunOutAndComeFreeWhenTheirSoundsEnd) {
    recordSteady("blip", 0.1);
    // The cap of 1000 ends the loop even if the channels never run out.
    int started = 0;
    while (started < 1000 && mixer_.play({.file = "blip"})) ++started;
    EXPECT_LT(started, 1000);
    levelAfter(0.2);
    EXPECT_TRUE(mixer_.play({.file = "blip"}));
}

TEST_F(MixerTest, TheTruePeakStaysUnderMinusOneDecibel) {
    // At a quarter of the rate and this phase, every crest falls between two samples, 3 dB above them.
    using std::numbers::pi;
    record("shrill", 0.5, [](double time) { return 0.5 * std::sin(2 * pi * time * rate / 4 + pi / 4); });
    mixer_.play({.file = "shrill", .volume = 7});
    // The samples reach sin 45°, about 0.707 of the crest, so the square root of two gives back
    // the peak between them.
    const double truePeak = std::ranges::max(mixer_.render(rate)) * std::numbers::sqrt2;
    EXPECT_LT(truePeak, std::pow(10, -1 / 20.0));
    // Without a limit the peak would be 0.5 * 7 = 3.5; this floor catches one that turns the sound
    // down too far.
    EXPECT_GT(truePeak, 0.7);

    recordSteady("hum");
    mixer_.play({.file = "hum"});
    EXPECT_EQ(volume(), 1) << "the level comes back";
}

TEST_F(MixerTest, AMissingOrDamagedRecordingLogsOneLineAndTheRestPlaysOn) {
    recordSteady("hum");
    mixer_.play({.file = "hum"});
    std::ofstream(folder_ / "empty.ogg");
    std::ofstream(folder_ / "junk.ogg") << "OggS" << std::string(5000, 'x');
    std::ofstream(folder_ / "junk.mp3") << std::string(5000, 'x');

    for (const char* file : {"missing.ogg", "empty.ogg", "junk.ogg", "junk.mp3"}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(mixer_.play({.file = file}));
        // The second try fails as well but adds no line to the log.
        EXPECT_FALSE(mixer_.play({.file = file}));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lineCount(log), 1) << log;
        EXPECT_NE(log.find(file), std::string::npos) << log;
    }
    EXPECT_EQ(volume(), 1);
}

TEST_F(MixerTest, WithoutADeviceTheSpeakersLogOneLineAndStaySilent) {
    recordSteady("hum");
    // SDL's dummy driver needs no sound hardware, so the working case also runs on a machine
    // without any.
    for (const auto& [driver, works] : {std::pair{"no such driver", false}, std::pair{"dummy", true}}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(openSpeakers(folder_)->play({.file = "hum"}).has_value(), works);
        EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), works ? 0 : 1);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace nolie
