/*
 * Plays effects and music through a SoundController into the fixture's mixer and listens to what
 * comes out. Steady recordings show how loud the mix is, and ramps show how far into a recording
 * the playback has come. Reading a level or a position after some seconds moves time on, so the
 * steps of a test build on one another.
 */
#include "sound/sound_controller.h"

#include "listening.h"

namespace nolie {
namespace {

class SoundControllerTest : public Listening {
protected:
    SoundController registry_{mixer_};
};

TEST_F(SoundControllerTest, AnEffectSoundsAtItsGainTimesTheVolume) {
    recordSteady("effects/gift_unwrap.ogg");
    recordSteady("effects/sky.ogg");
    registry_.playSound(SOUND_GIFT_UNWRAP);
    EXPECT_EQ(volume(), 7);

    // A volume below zero counts as silence, but the sounds go on: at 50 both are heard, 3.5 from
    // the first and 0.1 from the second. Stopping the current sound then takes away the later one.
    registry_.setSoundVolume(Percent{-5});
    registry_.playSound(SOUND_SKY);
    EXPECT_EQ(volume(), 0);
    registry_.setSoundVolume(Percent{50});
    EXPECT_EQ(volume(), 3.6);
    registry_.stopCurrentSound();
    EXPECT_EQ(volume(), 3.5);
}

TEST_F(SoundControllerTest, PlayingAgainRestartsAOneShotAndLeavesALoopAlone) {
    recordRamp("effects/watch.ogg", 1);
    registry_.playSound(SOUND_WATCH);
    levelAfter(0.5);
    registry_.playSound(SOUND_WATCH);
    // Without the restart this would be 0.7. A second later the one-shot has run past its end and
    // is silent.
    EXPECT_EQ(positionAfter(0.2, 2), 0.2);
    EXPECT_EQ(levelAfter(1), 0);

    recordRamp("effects/sob.ogg", 1);
    registry_.playSound(SOUND_SOB);
    levelAfter(0.5);
    registry_.playSound(SOUND_SOB);
    // The loop was 0.5 in and goes on to 1.7, which wraps to 0.7; a restart would give 0.2.
    EXPECT_EQ(positionAfter(1.2, 2), 0.7);
    registry_.stopSound(SOUND_SOB);
    registry_.playSound(SOUND_SOB);
    EXPECT_EQ(positionAfter(0.2, 2), 0.2);
}

TEST_F(SoundControllerTest, SlotsThatShareARecordingSoundApartAndEmptySlotsNotAtAll) {
    recordSteady("effects/laugh.ogg");
    for (EffectId id : {SOUND_LAUGH, SOUND_LAUGH_LEVELUP, SOUND_JASMINEFINE, EffectId{700}}) {
        registry_.playSound(id);
    }
    registry_.stopCurrentSound();
    EXPECT_EQ(volume(), 4);
    registry_.stopSound(SOUND_LAUGH);
    EXPECT_EQ(volume(), 2);
}

TEST_F(SoundControllerTest, OneTrackSoundsAndIsRestartedOnlyAfterAStop) {
    recordSteady("music/selection.ogg");
    registry_.playMusic(MUSIC_SELECTION);
    registry_.setMusicVolume(Percent{150});
    EXPECT_EQ(volume(), 0.9);

    recordRamp("music/step4c.ogg", 7);
    registry_.playMusic(MUSIC_STEP4C);
    levelAfter(0.5);
    registry_.playMusic(MUSIC_STEP4C);
    // Two halves of a second add up, so the second playMusic did not start the track afresh.
    EXPECT_EQ(positionAfter(0.5), 1);

    registry_.playMusic(MUSIC_STEP4B);  // An empty slot only stops the current track.
    EXPECT_EQ(volume(), 0);
    registry_.playMusic(MUSIC_STEP4C);
    EXPECT_EQ(positionAfter(0.2), 0.2);
}

}  // namespace
}  // namespace nolie
