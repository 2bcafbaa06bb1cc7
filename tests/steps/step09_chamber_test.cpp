#include "steps/step09/chamber.h"

#include <gmock/gmock.h>

#include <limits>

#include "steps/scene_rig.h"

namespace nolie {
namespace {

using testing::Contains;
using testing::Not;

TEST(Step9SavedPotionTest, OnlyTheThreePotionsAreTakenFromTheRecord) {
    const std::pair<const char*, const char*> cases[] = {
        {"potion1", "potion1"}, {"potion2", "potion2"}, {"potion3", "potion3"}, {"", "potion1"},
        {"default", "potion1"}, {"potion4", "potion1"}, {"Potion2", "potion1"}};
    for (const auto& [recorded, shown] : cases) {
        GameData record;
        record.Selected_Potion = recorded;
        EXPECT_EQ(potionForStep9(record), shown) << recorded;
    }
}

// The record is read on entering the step, before its card; a replay keeps what was read.
TEST(Step9SavedPotionTest, EnteringTheStepReadsThePotionAndAReplayKeepsIt) {
    Step9 step;
    SceneRig rig;
    EXPECT_EQ(rig.gameData().Selected_Potion, "potion1");  // a fresh record
    rig.gameData().Selected_Potion = "potion3";
    rig.enter(step, planOfStep9(step));
    EXPECT_EQ(step.selectedPotion, "potion3");
    EXPECT_EQ(rig.currentLevel_Game, MusicLevel{2});  // the card plays the chamber's music
    EXPECT_EQ(rig.scene().name(), "Tutorial_Step9");

    rig.gameData().Selected_Potion = "potion2";
    step.currentLevel = 3;
    step.levelupDone = true;
    planOfStep9(step).resetScore();
    EXPECT_EQ(step.currentLevel, 1);
    EXPECT_FALSE(step.levelupDone);
    EXPECT_EQ(step.selectedPotion, "potion3");
}

class Step9ChamberTest : public testing::Test {
protected:
    explicit Step9ChamberTest(std::string potion = "potion1") {
        step.currentLevel = 2;
        step.selectedPotion = std::move(potion);
        rig.start(step, planOfStep9(step));
    }
    ~Step9ChamberTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    Clip& clip(std::string_view path) { return rig.scene().clip(path); }
    std::string asked() {
        return clip("hintWQ").shows("canAct") ? std::string(clip("hintWQ.hint").label()) : "";
    }
    void untilAsked(std::string_view key) {
        for (int frame = 0; frame < 800 && asked() != key; ++frame) stage.runFrames(1);
        ASSERT_EQ(asked(), key);
    }
    void untilHand(std::string_view label) {
        for (int frame = 0; frame < 800 && clip("hand1").label() != label; ++frame) stage.runFrames(1);
        ASSERT_EQ(clip("hand1").label(), label);
    }
    /// From the knock to the queen in her chair, drinking.
    void untilShesDrinking() {
        untilHand("click_door");
        rig.tap("door");
        untilHand("pick_queen3");
        rig.tap("queen3");
        rig.tap("hitQueen2");
        untilHand("give_queen2");
        rig.tap("queen2");
        for (int frame = 0; frame < 100 && !clip("queen2").shows("drink_potion"); ++frame) stage.runFrames(1);
    }
    /// Up to her place by the mirror, where she has begun the kiss that brings it.
    void untilTheKiss() {
        untilShesDrinking();
        untilAsked("wq_Dqueen1");
        rig.tap("queen2");
        rig.tap("hitQueen1");
        untilAsked("wq_queen2");
        rig.tap("queen1");
    }
    /// On until the mirror has come, and the brush, which waits to be taken.
    void untilTheBrush() {
        untilTheKiss();
        untilAsked("wq_queen3");
        rig.tap("queen1");
        untilAsked("wq_Dbrush");
    }

    Step9 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

// The hand comes at the end of the first knocks; before it a press on the door does nothing.
TEST_F(Step9ChamberTest, TheDoorOpensOnlyOnceTheHandPointsAtIt) {
    stage.runFrames(20);
    rig.tap("door");
    EXPECT_EQ(clip("door").frame(), 1);
    untilHand("click_door");
    const auto knocks = std::ranges::count(rig.cues, "knock");
    stage.runFrames(80);
    EXPECT_GE(std::ranges::count(rig.cues, "knock"), knocks + 2);  // it goes on, a knock a pass
    EXPECT_TRUE(clip("hand1").shows("click_door"));
    rig.tap("door");
    EXPECT_TRUE(clip("door").shows("open"));
    EXPECT_THAT(rig.cues, Contains("stopKnock"));
    EXPECT_EQ(clip("hand1").frame(), 1);
}

class Step9ChamberPotionTest : public Step9ChamberTest, public testing::WithParamInterface<const char*> {
protected:
    Step9ChamberPotionTest() : Step9ChamberTest(GetParam()) {}
};

TEST_P(Step9ChamberPotionTest, TheBottleHoldsThePotionBrewedInStep8) {
    untilShesDrinking();
    Node* liquid = clip("queen2").find("liquid");
    ASSERT_NE(liquid, nullptr);
    ASSERT_NE(liquid->puppet(), nullptr);
    EXPECT_EQ(liquid->puppet()->wearing("potion"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Step9EachPotion, Step9ChamberPotionTest,
                         testing::Values("potion1", "potion2", "potion3"));

// A brush put down beside her flies back to its place, and she turns tense; it can be taken again.
TEST_F(Step9ChamberTest, AMissedBrushFliesBackAndTheQueenTurnsTense) {
    untilTheBrush();
    ASSERT_TRUE(clip("queen1").shows("normal"));
    rig.tap("brush");
    EXPECT_TRUE(clip("brush").shows("blank"));
    rig.cues.clear();
    rig.tap(Point{200, 120});
    EXPECT_THAT(rig.cues, Contains("drop"));
    EXPECT_TRUE(clip("queen1").shows("tense"));
    stage.runFrames(10);
    EXPECT_TRUE(clip("brush").shows("normal"));
    rig.tap("brush");
    rig.tap("queen1");
    EXPECT_TRUE(clip("queen1").shows("apply_brush_on_lips"));
}

// She wakes the mirror with a kiss blown from her fingertips: her hand comes up to her lips, below her
// eyes, and nowhere in the kiss does it lie over them.
TEST_F(Step9ChamberTest, TheQueenBlowsTheKissFromHerLipsAndHerEyesStayClear) {
    untilTheKiss();
    ASSERT_TRUE(clip("queen1").shows("appear_mirror_by_kiss"));
    Puppet& queen = *clip("queen1").puppet();
    float closest = std::numeric_limits<float>::max();
    float eyesToLips = 0;
    for (int sample = 1; clip("queen1").shows("appear_mirror_by_kiss") && sample <= 50; ++sample) {
        const Point lips = queen.markAt("lips").value(), eye = queen.markAt("eye").value();
        const Point lipsOnStage = queen.toStage() * lips;
        // Her other eye mirrors this one about her lips; her head tilts only a little as she blows.
        const float eyes =
            std::max((queen.toStage() * eye).y, (queen.toStage() * Point{2 * lips.x - eye.x, eye.y}).y);
        queen.wear("holdL", "common/glint");  // in the palm
        const Point palm = queen.worn("holdL")->toStage().origin();
        queen.takeOff("holdL");
        eyesToLips = lipsOnStage.y - eyes;
        EXPECT_GT(palm.y, eyes + eyesToLips / 2)
            << "her hand is over her eyes, " << sample << " half frames into the kiss";
        closest = std::min(closest, std::hypot(palm.x - lipsOnStage.x, palm.y - lipsOnStage.y));
        stage.update(Stage::kFrameTime / 2);
    }
    EXPECT_LT(closest, eyesToLips) << "her hand never comes to her lips";
}

// The mirror answers twice; the second answer, the rage and the huntsman follow; the box that misses flies
// back without the hand; once he has it nothing more is pressed, and the step ends after her laugh.
TEST_F(Step9ChamberTest, FromTheMirrorsAnswersToTheEnd) {
    untilTheBrush();
    rig.tap("brush");
    rig.tap("queen1");
    untilAsked("wq_queen4");
    rig.tap("queen1");
    untilHand("click_mirrorMan");
    rig.tap("mirror");
    EXPECT_TRUE(clip("mirror").shows("my_queen_you_are_fairest"));
    for (int frame = 0; frame < 200 && !clip("queen1").shows("laugh2"); ++frame) stage.runFrames(1);
    EXPECT_EQ(clip("mirror.man").label(), "appeared");
    EXPECT_EQ(clip("hand1").frame(), 1);  // not during his laugh
    untilHand("click_mirrorMan");
    rig.tap("mirror");
    for (int frame = 0; frame < 300 && !clip("queen1").shows("shout_angrily_red_room"); ++frame)
        stage.runFrames(1);
    EXPECT_THAT(rig.cues, Contains("thunder_sound"));
    untilHand("pick_huntsman");
    EXPECT_TRUE(clip("mirror").shows("blank"));
    rig.tap("huntsman");
    rig.tap("hitHuntsman2");
    untilAsked("wq_Dbox");
    rig.tap("box");
    EXPECT_TRUE(clip("hand1").shows("give_huntsman"));
    rig.cues.clear();
    rig.tap(Point{600, 120});
    EXPECT_THAT(rig.cues, Contains("drop"));
    EXPECT_EQ(clip("hand1").frame(), 1);
    stage.runFrames(10);
    rig.tap("box");
    EXPECT_TRUE(clip("hand1").shows("give_huntsman"));
    rig.tap("huntsman");
    EXPECT_TRUE(clip("huntsman").shows("normal_box"));
    rig.tap("queen1");  // ignored from now on
    EXPECT_FALSE(clip("queen1").shows("appear_mirror_by_kiss"));
    for (int frame = 0; frame < 400 && !step.levelupDone; ++frame) stage.runFrames(1);
    EXPECT_TRUE(step.levelupDone);
    EXPECT_EQ(step.currentLevel, 3);
}

}  // namespace
}  // namespace nolie
