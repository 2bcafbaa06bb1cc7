/*
 * Plays step 4 through: the night begins, a tap on the moon comes too early, and a later one
 * brings the morning. The frame counts pin when the moon starts to answer and when the level
 * changes.
 */
#include "steps/step04/night.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"

namespace nolie {
namespace {

TEST(NightTest, OneTapOnTheMoonBringsTheMorningAndTheBedroom) {
    Step4 step;
    SceneRig rig;
    Stage& stage = rig.stage();
    rig.start(step, step04Plan(step));
    EXPECT_EQ(rig.musicLevels.back(), MusicLevel{4});
    EXPECT_THAT(rig.cues, testing::Contains("night"));

    const Point moon = rig.scene().child("bgMC.moon").bounds().centre();
    stage.runFrames(58);
    rig.tap(moon);  // too soon: the moon still sleeps soundly
    stage.runFrames(1);
    EXPECT_FALSE(rig.scene().clip("bgMC.moon").shows("wakeup"));
    stage.runFrames(1);
    EXPECT_EQ(rig.scene().clip("hand1").frame(), 2);

    // Drops the cues of the night, because the exact list below would not match with them in it.
    // The second tap on the moon must add nothing to that list.
    rig.cues.clear();
    rig.tap(moon);
    rig.tap(moon);
    stage.runFrames(115);
    EXPECT_EQ(step.currentLevel, 1);
    stage.runFrames(1);
    EXPECT_EQ(step.currentLevel, 2);
    EXPECT_THAT(rig.cues,
                testing::ElementsAre("moonYawn", "stopNight", "morning", "sunLaugh", "stopMorning"));
    EXPECT_EQ(rig.musicLevels.back(), MusicLevel{1});
    EXPECT_THAT(stage.faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace nolie
