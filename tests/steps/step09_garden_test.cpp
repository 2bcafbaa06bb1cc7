#include "steps/step09/garden.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"

namespace nolie {
namespace {

using testing::Contains;
using testing::Not;

class Step9GardenTest : public testing::Test {
protected:
    Step9GardenTest() { rig.start(step, planOfStep9(step)); }
    ~Step9GardenTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    Clip& clip(std::string_view path) { return rig.scene().clip(path); }
    /// The key of the bubble that stands ready, if it does.
    std::string asked(std::string_view bubble) {
        Clip& asking = clip(bubble);
        return asking.shows("canAct") ? std::string(clip(std::string(bubble) + ".hint").label()) : "";
    }
    /// Runs until that bubble stands ready with that key; says how many frames it took.
    int untilAsked(std::string_view bubble, std::string_view key) {
        for (int frame = 0; frame < 600; ++frame) {
            if (asked(bubble) == key) return frame;
            stage.runFrames(1);
        }
        ADD_FAILURE() << bubble << " never asked " << key;
        return -1;
    }
    void untilHand(std::string_view label) {
        for (int frame = 0; frame < 600 && clip("hand1").label() != label; ++frame) stage.runFrames(1);
        ASSERT_EQ(clip("hand1").label(), label);
    }
    /// The birds are out, and she waits for their bowl.
    void openCage() {
        untilAsked("hintLR", "lr_liravel1");
        rig.tap("cage");
        untilAsked("hintLR", "lr_DfoodBowl");
    }
    /// The bowl given, the three brought over, the prince's words and the birds' flight, up to the king's
    /// bubble.
    void untilTheKingAsks() {
        openCage();
        rig.tap("foodBowl");
        rig.tap("liravel1");
        untilHand("pick_all");
        rig.tap("allComingOut");
        rig.tap("hitAll");
        untilAsked("hintO", "d_dad1");
    }

    Step9 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

TEST_F(Step9GardenTest, TheCaptionComesFirstAndThenTheCageWaitsForTheBubble) {
    EXPECT_THAT(rig.cues, Contains("nature"));
    stage.runFrames(12);
    rig.tap("cage");  // during the caption
    EXPECT_TRUE(clip("liravel1").shows("normal"));
    untilAsked("hintLR", "lr_liravel1");
    EXPECT_EQ(rig.scene().find("mc_afterFewMonths"), nullptr);
    rig.tap("cage");
    EXPECT_TRUE(clip("liravel1").shows("open_cage"));
    EXPECT_TRUE(clip("cage").shows("blank"));
}

// Kept waiting by the cage she watches, then grows tense with a sound, then stays so.
TEST_F(Step9GardenTest, ThePrincessWatchesAndThenGrowsTenseWhileTheCageWaits) {
    untilAsked("hintLR", "lr_liravel1");
    rig.cues.clear();
    stage.runFrames(40);
    EXPECT_TRUE(clip("liravel1").shows("normal"));
    stage.runFrames(1);
    EXPECT_TRUE(clip("liravel1").shows("watch"));
    EXPECT_THAT(rig.cues, Not(Contains("lvWatch")));
    stage.runFrames(40);
    EXPECT_TRUE(clip("liravel1").shows("tense"));
    EXPECT_THAT(rig.cues, Contains("lvWatch"));
    stage.runFrames(120);
    EXPECT_TRUE(clip("liravel1").shows("tense"));
}

// With the birds about her the moods stand on the frames after "normal1_birds": a missed bowl sends her
// straight to the tense one; from the watching one it only flies back.
TEST_F(Step9GardenTest, AMissedBowlFliesBackAndMakesHerTenseTwoFramesOn) {
    openCage();
    Clip& liravel = clip("liravel1");
    ASSERT_TRUE(liravel.shows("normal1_birds"));
    const int waiting = liravel.frame();
    rig.tap("foodBowl");
    EXPECT_TRUE(clip("hand1").shows("drop_lr1"));
    EXPECT_TRUE(clip("foodBowl").shows("blank"));
    rig.cues.clear();
    rig.tap(Point{300, 120});
    EXPECT_THAT(rig.cues, Contains("drop"));
    EXPECT_THAT(rig.cues, Contains("tense"));
    EXPECT_EQ(liravel.frame(), waiting + 2);
    EXPECT_EQ(clip("hand1").frame(), 1);
    rig.tap("liravel1");  // ignored while it flies
    stage.runFrames(10);
    EXPECT_EQ(clip("foodBowl").frame(), 3);
    EXPECT_EQ(asked("hintLR"), "lr_DfoodBowl");

    liravel.show(waiting + 1);  // watching
    rig.tap("foodBowl");
    rig.cues.clear();
    rig.tap(Point{300, 120});
    EXPECT_THAT(rig.cues, Contains("drop"));
    EXPECT_THAT(rig.cues, Not(Contains("tense")));
    EXPECT_EQ(liravel.frame(), waiting + 1);
    stage.runFrames(10);
    rig.tap("foodBowl");
    rig.tap("liravel1");
    EXPECT_TRUE(liravel.shows("feed_food"));
}

// Nobody asks for the three aloud: only the hand does. They are taken without a sound, stay on the finger
// when put down anywhere else, and the king takes no tap until his own bubble.
TEST_F(Step9GardenTest, TheThreeComeOutWithoutABubbleAndStayOnTheFingerUntilTheirPlace) {
    openCage();
    rig.tap("foodBowl");
    rig.tap("liravel1");
    untilHand("pick_all");
    EXPECT_EQ(asked("hintO"), "");
    rig.cues.clear();
    rig.tap("allComingOut");
    EXPECT_THAT(rig.cues, Not(Contains("click")));
    rig.tap(Point{700, 120});
    stage.runFrames(10);
    EXPECT_NE(rig.scene().find("Dprince"), nullptr);
    EXPECT_TRUE(clip("Dprince").visible());
    EXPECT_THAT(rig.cues, Not(Contains("drop")));
    rig.tap("hitAll");
    EXPECT_TRUE(clip("prince1").shows("shake_hand"));
    EXPECT_TRUE(clip("dad1").shows("blank"));

    stage.runFrames(60);
    rig.tap("dad1");
    EXPECT_FALSE(clip("dad1").shows("thats_my_lovely_daughter"));
    const int frames = untilAsked("hintO", "d_dad1");
    EXPECT_GT(frames, 0);
    rig.tap("dad1");
    EXPECT_TRUE(clip("dad1").shows("thats_my_lovely_daughter"));
}

TEST_F(Step9GardenTest, TheGrownUpsTurnTenseOnceWithoutASound) {
    untilTheKingAsks();
    rig.cues.clear();
    stage.runFrames(41);
    EXPECT_TRUE(clip("dad1").shows("tense"));
    stage.runFrames(80);
    EXPECT_TRUE(clip("dad1").shows("tense"));
    for (const char* tenseCue : {"tense", "LVTense", "kingTense"})
        EXPECT_THAT(rig.cues, Not(Contains(tenseCue)));
}

// Her bubble stands clear of her face; the queen taken to the door goes in, and the chamber follows at
// once, with no reward between: the garden has no music, and the chamber's comes back with it.
TEST_F(Step9GardenTest, TheQueenGoesInAndTheChamberFollows) {
    untilTheKingAsks();
    rig.tap("dad1");
    untilAsked("hintO", "wq_Dqueen1");
    const Puppet* queen = clip("queen1").puppet();
    for (const char* mark : {"eye", "lips"}) {
        EXPECT_FALSE(clip("hintO").bounds().contains(queen->toStage() * queen->markAt(mark).value()))
            << "her bubble covers her " << mark;
    }
    rig.cues.clear();
    rig.tap("queen1");
    EXPECT_THAT(rig.cues, Contains("click"));
    EXPECT_TRUE(clip("Dqueen").shows("normal_1"));
    rig.tap(Point{700, 120});  // it stays on the finger
    EXPECT_TRUE(clip("Dqueen").visible());
    rig.tap("hitQueen2");
    rig.tap("queen1");  // every press is ignored now
    stage.runFrames(5);
    EXPECT_EQ(step.currentLevel, 2);
    EXPECT_EQ(rig.scene().name(), "Step9_B");
    EXPECT_FALSE(step.levelupDone);
    EXPECT_THAT(rig.musicLevels, testing::ElementsAre(MusicLevel{1}, MusicLevel{2}));
}

}  // namespace
}  // namespace nolie
