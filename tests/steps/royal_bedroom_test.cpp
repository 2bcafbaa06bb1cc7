#include "steps/step04/bedroom.h"

#include <gmock/gmock.h>

#include "steps/step4_rig.h"

namespace nolie {
namespace {

class RoyalBedroomTest : public Step4Test {
protected:
    /// Lets the story run until the hand shows that frame.
    void awaitHand(int handFrame) {
        for (int frame = 0; frame < 600 && clipOf("hand1").frame() != handFrame; ++frame) stage.runFrames(1);
    }
};

TEST_F(RoyalBedroomTest, OnTheMorningOfTheWishTheDoorOpensThroughItsKnockingAndTheVisitEndsInATaskUp) {
    enter(2);
    EXPECT_EQ(rig.musicLevels.back(), MusicLevel{1});
    rig.tap("doorMC");  // nobody knocks yet
    EXPECT_TRUE(clipOf("doorMC").shows("close"));
    awaitHand(2);
    rig.tap("doorMC");  // the knocking lies over the door
    EXPECT_TRUE(clipOf("doorMC").shows("open"));
    EXPECT_EQ(scene().find("knockMC"), nullptr);

    await("bubbleK");
    stage.runFrames(41);
    EXPECT_TRUE(clipOf("king1").shows("tense"));
    rig.tap("king1");
    rig.tap({20, 460});  // beside the bed: he stays on the finger
    EXPECT_TRUE(clipOf("Dking").visible());
    rig.tap("hitPlaceBed");
    EXPECT_TRUE(clipOf("king2").shows("pamper"));

    await("bubbleQ");
    rig.tap("queen1");
    awaitHand(6);
    rig.tap("doorMC");
    for (int frame = 0; frame < 600 && !step.taskup1Done; ++frame) stage.runFrames(1);
    EXPECT_EQ(step.currentLevel, 3);
    EXPECT_FALSE(step.levelupDone);
    for (const char* line : {"kingHi", "queenGM", "iWish", "iWish2", "iWish3", "hopeSame", "itsTimeToStart",
                             "seeYouLater", "stopKnock", "levelCompleted"}) {
        EXPECT_EQ(count(line), line == std::string_view("stopKnock") ? 3 : 1) << line;
    }
}

TEST_F(RoyalBedroomTest, TheCloudBringsTheBabyOnlyOnceItHasComeRoundFiveTimes) {
    step.taskup1Done = step.taskup2Done = true;
    enter(2);
    EXPECT_EQ(clipOf("blanket").frame(), 1);  // the bed is empty
    awaitHand(20);
    rig.tap("doorMC");
    await("bubbleQ");
    rig.tap("maid1");  // either of the two takes both to bed
    rig.tap("hitPlaceFullBed");
    EXPECT_EQ(clipOf("blanket").frame(), 2);
    await("bubbleM");
    rig.tap("maid2");
    rig.tap("hitPlaceDoor");
    awaitHand(23);
    rig.tap("doorMC");
    awaitHand(24);
    rig.tap("newMaid1");
    rig.tap("hitPlaceFullBed");

    Clip& cloud = clipOf("cloud");
    stage.runFrames(40);
    rig.tap("cloud");  // it has not come round five times yet
    EXPECT_FALSE(cloud.shows("ani2"));
    EXPECT_TRUE(step.isPregnent);
    awaitHand(26);
    EXPECT_EQ(clipOf("blanket").frame(), 1);
    EXPECT_EQ(count("babyCry"), 1);
    rig.tap("cloud");
    EXPECT_TRUE(clipOf("queen1").shows("normal_baby"));
    stage.runFrames(10);
    EXPECT_EQ(rig.musicLevels.back(), MusicLevel{3});

    // Holding her baby, the queen grows impatient in a pose of her own; the tap still answers her.
    await("bubbleQ");
    stage.runFrames(41);
    EXPECT_TRUE(clipOf("queen1").shows("tense_baby"));
    rig.tap("queen1");
    EXPECT_TRUE(clipOf("queen1").shows("loveYou"));

    // The baby goes from her mother to her father, who asks what she should be called.
    await("bubbleK");
    rig.tap("hitPlaceBaby");
    EXPECT_TRUE(clipOf("queen1").shows("normal"));
    rig.tap("king2");
    EXPECT_TRUE(clipOf("king2").shows("babyPamper"));
    for (int frame = 0; frame < 300 && step.currentLevel == 2; ++frame) stage.runFrames(1);
    EXPECT_EQ(step.currentLevel, 4);
    EXPECT_FALSE(step.isPregnent);
    EXPECT_EQ(count("shouldName"), 1);
}

TEST_F(RoyalBedroomTest, AfterTheBalloonsTheQueenSaysTheNameAndTheStepEnds) {
    step.taskup1Done = step.taskup2Done = step.miniGameDone = true;
    step.isPregnent = false;
    enter(2);
    EXPECT_EQ(rig.musicLevels.back(), MusicLevel{3});
    await("bubbleQ");
    rig.tap("queen1");
    for (int frame = 0; frame < 200 && !step.levelupDone; ++frame) stage.runFrames(1);
    EXPECT_TRUE(step.levelupDone);
    EXPECT_TRUE(rig.gameData().played(4));
    EXPECT_EQ(count("liravel"), 1);
}

}  // namespace
}  // namespace nolie
