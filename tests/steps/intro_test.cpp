// The baby who grows into the princess: two taps, each once the hand asks for it, and straight on.

#include "steps/step06/intro.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"

namespace nolie {
namespace {

TEST(IntroTest, EachTapCountsOnlyOnceTheHandAsksAndTheRideFollowsWithoutAReward) {
    Step6 step;
    SceneRig rig;
    Stage& stage = rig.stage();
    rig.start(step, planOfStep6(step));
    Clip& baby = rig.scene().clip("baby");
    Clip& nolie = rig.scene().clip("nolie");
    const Point onBaby = baby.bounds().centre();

    stage.runFrames(3);
    rig.tap(onBaby);
    EXPECT_EQ(baby.label(), "normal");  // the hand is not there yet
    stage.runFrames(3);
    rig.tap(onBaby);
    EXPECT_EQ(baby.label(), "glow");
    rig.tap(nolie.bounds().centre());
    EXPECT_EQ(nolie.label(), "blank");

    stage.runFrames(26);
    ASSERT_EQ(nolie.label(), "normal");
    EXPECT_FALSE(baby.parent());
    rig.tap(nolie.bounds().centre());
    EXPECT_EQ(nolie.label(), "glow");

    stage.runFrames(30);
    EXPECT_EQ(step.currentLevel, 2);
    EXPECT_EQ(rig.scene().name(), "Step6_B");
    EXPECT_THAT(rig.cues, testing::Contains("nature"));
    EXPECT_THAT(stage.faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace nolie
