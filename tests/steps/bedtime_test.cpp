/*
 * Plays the bedtime scene of Step3 by taps and frames and checks its poses, recorded cues and step
 * state. The rig starts the step's plan and does the tapping, while the step holds the state that
 * the scene changes. Apart from the look at vudaz, the tests go through putBothToBed, which waits
 * for the hand or a bubble to ask before it answers.
 */
#include <gmock/gmock.h>

#include "steps/scene_rig.h"
#include "steps/step03/step3.h"

namespace nolie {
namespace {

class BedtimeTest : public testing::Test {
protected:
    BedtimeTest() {
        step.record = &rig.gameData();
        rig.start(step, step3Plan(step));
    }
    // Runs after the test body even when an ASSERT has ended it early, so a stage fault still
    // fails the test.
    ~BedtimeTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    Clip& clip(std::string_view path) { return rig.scene().clip(path); }
    /// Runs until the condition holds, for at most that many frames.
    bool runUntil(const std::function<bool()>& condition, int frames = 600) {
        // The condition is tested before a frame is run, so one that already holds costs no
        // frames. It is asked once more on return, so it must have no side effects.
        for (int frame = 0; frame < frames && !condition(); ++frame) stage.runFrames();
        return condition();
    }
    bool asks(std::string_view bubble) { return clip(bubble).shows("canAct"); }
    long cuesOf(std::string_view cue) { return std::ranges::count(rig.cues, cue); }

    /// From the knock to the king at the bedside asking for the queen's crown.
    void putBothToBed() {
        ASSERT_TRUE(runUntil([this] { return clip("hand1").frame() == 2; }));
        rig.tap(clip("door.knockMC").bounds().centre());  // the knock lies over the door
        ASSERT_TRUE(runUntil([this] { return asks("bubbleQ"); }));
        rig.tap("queen1");
        rig.tap("hitPlaceBed");
        ASSERT_TRUE(runUntil([this] { return asks("bubbleQ"); }));
        rig.tap("blanket");
        ASSERT_TRUE(runUntil([this] { return asks("bubbleK"); }));
        rig.tap("king1");
        rig.tap("hitPlaceBed");
        ASSERT_TRUE(runUntil([this] { return asks("bubbleK"); }));
    }

    // The rig is started on the step and stage refers into the rig, so this order keeps both alive
    // for as long as they are used.
    Step3 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

TEST_F(BedtimeTest, TheDoorOpensThroughItsKnockingAndOnlyOnceTheKnockIsHeard) {
    stage.runFrames(10);
    rig.tap("door");
    stage.runFrames(1);
    EXPECT_TRUE(clip("door").frame() == 1) << "it opened before anybody knocked";

    putBothToBed();
    EXPECT_TRUE(clip("king2").shows("normal"));
    EXPECT_EQ(cuesOf("doorOpen"), 1);
}

// The crown's hit area takes presses to the end of the scene, so it must not lie over the king.
TEST_F(BedtimeTest, TheKingCanBeTappedWhileTheCrownCanStillBeTaken) {
    putBothToBed();
    const Rect crown = rig.scene().child("hitPlaceCrown").bounds();
    for (const char* label : {"normal", "tense", "pamper", "sing"}) {
        clip("king2").show(label);
        stage.runFrames(20);
        EXPECT_TRUE(crown.intersected(clip("king2").bounds()).empty()) << label;
    }
}

TEST_F(BedtimeTest, TheLullabyIsSungOnceAndWholeBeforeTheMusicComesBack) {
    putBothToBed();
    rig.tap("hitPlaceCrown");
    EXPECT_EQ(step.currentQueenCrown, "blank");
    rig.tap("hitPlaceKeepCrown");
    ASSERT_TRUE(runUntil([this] { return asks("bubbleK"); }));
    rig.tap("king2");

    ASSERT_TRUE(runUntil([this] { return cuesOf("lori") == 1; }));
    int sung = 0;
    // Counts the frames from the cue to the king's normal pose; the limit of 1000 keeps a king who
    // never gets there from hanging the test.
    while (!clip("king2").shows("normal") && sung < 1000) {
        stage.runFrames();
        ++sung;
    }
    // Still one after the whole song, so the cue was not started again on the way.
    EXPECT_EQ(cuesOf("lori"), 1);
    EXPECT_GE(sung, 212) << "the song was cut short";
    EXPECT_TRUE(clip("queen2").shows("sleep"));
}

TEST_F(BedtimeTest, VudazWaitsWithTheBabyWithoutWalkingIntoHisNextPose) {
    Clip& vudaz = clip("vudaz");
    vudaz.show("normal_baby");
    // A single frame past normal_baby the label is already tense_baby, so a clip left playing
    // would change his pose at once.
    vudaz.nextFrame();
    EXPECT_EQ(vudaz.label(), "tense_baby");
}

}  // namespace
}  // namespace nolie
