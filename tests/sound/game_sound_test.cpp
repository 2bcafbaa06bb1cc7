#include "sound/game_sound.h"

#include <cmath>
#include <set>
#include <vector>

#include "listening.h"
#include "sound/cue_check.h"
#include "sound/cues.h"

namespace nolie {
namespace {

class GameSoundTest : public Listening {
protected:
    // Gains: the title and step 3's first track 0.8, its second 0.4, the map 0.9, step 5 1, "sob" 2.
    GameSoundTest() {
        for (std::string track : {"welcome", "selection", "step3a", "step3b", "step5a", "step10b"}) {
            recordSteady("music/" + track + ".ogg", 0.1);
        }
        recordSteady("effects/sob.ogg", 0.1);
        for (std::string ducker : {"gametitle", "kinglori"}) {
            record("effects/" + ducker + ".ogg", 0.1, [](double) { return 0; });
        }
    }

    void show(std::string_view screen, std::string_view state, int level = 1) {
        sound_.changeScreen(screen);
        sound_.decideMusic(state, MusicLevel{level});
    }

    void runFrames(int count) {
        while (count-- > 0) sound_.onFrame();
    }

    void startLullaby() {
        show("Step3", "game");
        sound_.playEffects("lori");
    }

    void startFinale() {
        recordRamp("ClimaxMusic.mp3", 7);
        show("Climax", "climax");
    }

    GameSound sound_{mixer_};
};

TEST(CuesTest, NoNameHidesAnother) {
    std::set<std::string_view> names;
    for (const Cue& cue : allCues()) EXPECT_TRUE(names.insert(cue.name).second) << cue.name;
    EXPECT_TRUE(isStopCue("stop_sky"));
    EXPECT_TRUE(isStopCue("stopVudazTense"));  // it is not in the table
    EXPECT_FALSE(isStopCue("sky") || isStopCue("nothingKnown"));
}

TEST(CuesTest, ASilentCueIsOneThatTheTableLacksAndTheStoryStillSends) {
    for (const std::string_view silent :
         {"LVTense", "witchTense", "laugh_king", "stopBrunoTense", "stopLVSob"}) {
        EXPECT_TRUE(isKnownCue(silent) && !findCue(silent)) << silent;
    }
    for (const Cue& cue : allCues()) EXPECT_FALSE(isSilentCue(cue.name)) << cue.name << " is in the table";
    EXPECT_FALSE(isKnownCue("LVtense"));
}

TEST_F(GameSoundTest, CuesMatchExactlyAndSeveralMayNameOneSlot) {
    for (const char* cue : {"Sob", "so_b", "", "lvTense", "stopSob"}) sound_.playEffects(cue);
    EXPECT_EQ(volume(), 0);
    sound_.playEffects("sob");
    sound_.playEffects("sobbing");
    EXPECT_EQ(volume(), 2);
    sound_.playEffects("stopSobbing");
    EXPECT_EQ(volume(), 0);
}

TEST_F(GameSoundTest, TheLevelChoosesATrackKeepsItOrStopsIt) {
    recordSteady("music/step8b.ogg");
    show("Step8", "game", 2);
    for (int level : {0, 4, 5}) sound_.decideMusic("game", MusicLevel{level});
    sound_.decideMusic("levelup", MusicLevel{1});
    EXPECT_EQ(volume(), 0.5);
    sound_.decideMusic("tutorial", MusicLevel{1});
    EXPECT_EQ(volume(), 0);
}

// The spoken title dips the music as any line does, and the title's own duck lasts 60 frames besides.
TEST_F(GameSoundTest, TheTitleDucksItsMusicForSixtyFramesOncePerRun) {
    show("Welcome", "welcome");
    runFrames(59);
    EXPECT_LE(volume(), 0.12);
    const double ducked = volume();
    sound_.setMusicOff();
    sound_.setMusicOn();
    EXPECT_EQ(volume(), ducked);
    runFrames(1);
    EXPECT_GT(volume(), 2 * ducked) << "the duck is over";
    runFrames(10);
    EXPECT_EQ(volume(), 0.64);
    show("Welcome", "welcome");
    EXPECT_EQ(volume(), 0.8);
}

// Words come first. The music dips at once under a line, stays down through a short breath before the
// next one, and comes back smoothly once they are over: a hold, then even steps of a decibel or so.
TEST_F(GameSoundTest, TheMusicDipsUnderWordsHoldsThroughShortGapsAndComesBackSmoothly) {
    show("Step5", "game");
    EXPECT_EQ(volume(), 1);
    sound_.playEffects("whoAreYou");  // 41 frames
    EXPECT_EQ(volume(), 0.4) << "from the line's first sound";
    runFrames(41 + 8);
    EXPECT_EQ(volume(), 0.4) << "through a gap of 400 ms";
    sound_.playEffects("hurray");  // 16 frames
    runFrames(16);

    std::vector<double> levels;
    for (int frame = 0; frame < 20; ++frame) {
        runFrames(1);
        levels.push_back(volume());
    }
    EXPECT_EQ(levels[8], 0.4) << "held for a while";
    EXPECT_EQ(levels.back(), 1);
    int steps = 0;
    for (std::size_t at = 1; at < levels.size(); ++at) {
        EXPECT_GE(levels[at], levels[at - 1]);
        EXPECT_LE(20 * std::log10(levels[at] / levels[at - 1]), 1.5) << "a step of the release";
        steps += levels[at] > levels[at - 1] ? 1 : 0;
    }
    EXPECT_GE(steps, 6);

    sound_.playSound(SOUND_HURRAY_LEVELUP);  // played by the reward screen without a cue
    EXPECT_EQ(volume(), 0.4) << "a line played by its slot makes room too";
    sound_.stopAllSoundEffects();
    EXPECT_EQ(volume(), 1) << "a scene's end ends the words";
}

// A knock just before the words' end waits for them; one that would wait long plays under them, so that it
// is neither parted from what makes it nor cut off by the end of its scene. A laugh or a sob never waits,
// as it starts with its face, and after the words it comes back sooner than the music.
TEST_F(GameSoundTest, OnlyASoundDueJustBeforeTheWordsEndWaitsForThem) {
    recordSteady("effects/knock.ogg", 0.5);
    show("Step5", "game");
    sound_.playEffects("whoAreYou");  // 41 frames
    sound_.playEffects("knock");      // gain 2
    EXPECT_EQ(volume(), 1.2) << "under the line, and the music";
    sound_.playEffects("stopKnock");
    runFrames(36);
    sound_.playEffects("knock");
    EXPECT_EQ(volume(), 0.4) << "not inside the line's last frames";
    runFrames(5);
    EXPECT_GT(volume(), 1) << "the knock, once the line is over";
    runFrames(4);
    EXPECT_EQ(volume(), 2.4) << "in full, while the music is still held down";

    sound_.stopAllSoundEffects();
    sound_.playEffects("whoAreYou");
    sound_.playEffects("sob");  // gain 2
    EXPECT_EQ(volume(), 1.2) << "the sob at once, under the words with the music";
    runFrames(41 + 4);
    EXPECT_EQ(volume(), 2.4) << "the sob in full, the music still held down";
}

TEST_F(GameSoundTest, NoDuckOrRhymeReachesTheNextScreen) {
    show("Welcome", "welcome");
    show("LevelSelection", "selection");
    EXPECT_EQ(volume(), 0.9);
    runFrames(60);
    EXPECT_EQ(volume(), 0.9);

    startLullaby();
    EXPECT_EQ(volume(), 0.12);
    show("LevelSelection", "selection");
    EXPECT_EQ(volume(), 0.9);
    show("Step3", "tutorial");
    EXPECT_EQ(volume(), 0.8);

    show("Step5", "game");
    sound_.setMusicToLow();
    sound_.pause();
    sound_.resume();
    EXPECT_EQ(volume(), 0.4);
    show("LevelSelection", "selection");
    EXPECT_EQ(volume(), 0.9);
    EXPECT_LE(mixer_.decodedBytes(), rate * 4u / 10) << "only the map's music is held";
}

TEST_F(GameSoundTest, AResumeDuringTheLullabyDoesNotLowerTheNextTrack) {
    startLullaby();
    sound_.pause();
    sound_.resume();
    EXPECT_EQ(volume(), 0.12);
    sound_.stopKingLori();
    EXPECT_EQ(volume(), 0.64);
    sound_.decideMusic("game", MusicLevel{2});
    EXPECT_EQ(volume(), 0.4);
}

TEST_F(GameSoundTest, NothingIsAudibleWhilePausedOrInTheBackground) {
    startLullaby();
    sound_.pause();
    sound_.deactivate();
    sound_.activate();
    sound_.stopKingLori();
    sound_.setMusicToNormal();
    sound_.playEffects("sob");
    EXPECT_EQ(volume(), 0);

    sound_.deactivate();
    show("Welcome", "welcome");
    runFrames(80);  // past the title's duck, and the dip under its words
    EXPECT_EQ(volume(), 0);

    sound_.resume();  // As a reward screen does.
    sound_.playMusic(MUSIC_STEP10B);
    sound_.playSound(SOUND_SOB);
    EXPECT_EQ(volume(), 0);
    sound_.activate();
    EXPECT_EQ(volume(), 2.6);
}

TEST_F(GameSoundTest, EachSwitchSilencesItsOwnHalfWhateverHappens) {
    sound_.setMusicOff();
    startFinale();
    EXPECT_EQ(levelAfter(0.5), 0);
    startLullaby();
    sound_.stopKingLori();
    sound_.setMusicToLow();
    sound_.setMusicToNormal();
    sound_.playEffects("sob");
    EXPECT_EQ(volume(), 2);

    sound_.setSFXOff();
    sound_.setMusicOn();
    sound_.resume();
    EXPECT_EQ(volume(), 0.8);
}

TEST_F(GameSoundTest, TheFinaleResumesWhereItWasAndPlaysOnce) {
    startFinale();
    for (const double expected : {1.0, 2.0, 3.0}) {
        EXPECT_EQ(positionAfter(1), expected);
        sound_.deactivate();
        sound_.deactivate();
        EXPECT_EQ(levelAfter(0.5), 0);
        sound_.activate();
    }
    EXPECT_EQ(levelAfter(4.5), 0);
    sound_.deactivate();
    sound_.activate();
    EXPECT_EQ(levelAfter(0.5), 0);
}

TEST_F(GameSoundTest, ThereIsOnlyEverOneFinaleAndEachVisitStartsItAfresh) {
    sound_.deactivate();
    startFinale();
    EXPECT_EQ(levelAfter(0.5), 0);
    sound_.activate();
    sound_.activate();
    EXPECT_EQ(positionAfter(1), 1);

    sound_.deactivate();
    sound_.activate();
    show("Climax", "climax");
    EXPECT_EQ(positionAfter(0.5), 0.5);

    sound_.stopClimaxSound();
    sound_.deactivate();
    sound_.activate();
    EXPECT_EQ(levelAfter(0.5), 0);
}

}  // namespace
}  // namespace nolie
