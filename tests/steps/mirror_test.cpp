#include "steps/step10/mirror.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"

namespace nolie {
namespace {

// Each kind: how many moves over its sides put it on in full.
TEST(MakeupTest, AColourIsOnWithTheMoveThatFillsItsLastSide) {
    for (const MakeupKind& kind : kMakeupKinds) {
        SCOPED_TRACE(std::string(kind.name));
        Application putOn(kind, "color2");
        const int movesPerSide = kind.movesPerStep * kind.stepsToFull;
        for (int move = 0; move < movesPerSide; ++move) putOn.stroke(0);
        EXPECT_FLOAT_EQ(putOn.opacity(0), 1);
        // Rubbing one side on and on never finishes a kind with two.
        for (int move = 0; move < 10; ++move) putOn.stroke(0);
        EXPECT_EQ(putOn.complete(), kind.sides.size() == 1);
        for (std::size_t side = 1; side < kind.sides.size(); ++side) {
            for (int move = 1; move < movesPerSide; ++move) putOn.stroke(side);
            EXPECT_FALSE(putOn.complete());
            EXPECT_LT(putOn.opacity(side), 1);
            putOn.stroke(side);
        }
        EXPECT_TRUE(putOn.complete());
        EXPECT_GE(putOn.barFrame(), 20);
        EXPECT_LE(putOn.barFrame(), Application::kBarFrames);
    }
}

TEST(MakeupTest, OnlyWholeStepsShowAndTheBarGoesWithThem) {
    Application lipstick(*makeupKind("lipstick"), "color1");
    EXPECT_EQ(lipstick.barFrame(), 1);
    EXPECT_FALSE(lipstick.stroke(0));  // half a step
    EXPECT_FLOAT_EQ(lipstick.opacity(0), 0);
    EXPECT_TRUE(lipstick.stroke(0));
    EXPECT_FLOAT_EQ(lipstick.opacity(0), 0.1F);
    EXPECT_EQ(lipstick.barFrame(), 5);
}

class MirrorTest : public testing::Test {
protected:
    ~MirrorTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    void SetUp() override {
        step.currentLevel = 3;
        rig.start(step, planOfStep10(step));
        stage.runFrames(20);
        rig.tap("makeupBox");
        stage.runFrames(20);
    }
    Clip& clip(std::string_view path) { return rig.scene().clip(path); }
    Puppet& princess() { return *clip("nolie1").puppet(); }
    void choose(std::string_view kind, int option) {
        rig.tap(std::string("makeupBox.") + std::string(kind));
        stage.runFrames(16);
        rig.tap("makeUpOptions.opt" + std::to_string(option));
        stage.runFrames(1);
    }
    /// Moves to and fro within the hit area.
    void rub(std::string_view area, int moves) {
        const Rect box = rig.scene().child(area).bounds();
        for (int move = 0; move < moves; ++move) {
            stage.pointer().move({move % 2 ? box.x + 6 : box.right() - 6, box.centre().y}, 0);
            stage.runFrames(1);
        }
    }

    Step10 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

// Her moods and her closed eyes build her anew; what the child has rubbed on stays as the counts say.
TEST_F(MirrorTest, TheColourOnHerFaceFollowsTheStrokesThroughEveryPose) {
    choose("eyeshadow", 3);
    EXPECT_TRUE(clip("nolie1").shows("eyeclose"));
    rub("hitPlaceEyeshadow1", 3);
    clip("nolie1").show("normal");
    clip("nolie1").show("eyeclose");
    stage.runFrames(1);
    EXPECT_FLOAT_EQ(princess().slotAlpha("eyeshadowL"), 0.6F);
    EXPECT_EQ(clip("progressBar").frame(), 7);
    EXPECT_EQ(princess().wearing("eyeshadowUnderL"), "default");
    rub("hitPlaceEyeshadow1", 4);
    rub("hitPlaceEyeshadow2", 5);
    EXPECT_EQ(step.eyeshadow.current, "color3");
    EXPECT_EQ(step.eyeshadow.previous, "color3");
    EXPECT_EQ(rig.runner().stage().pointer().dragged(), nullptr);
    EXPECT_FLOAT_EQ(princess().slotAlpha("eyeshadowR"), 1);
}

TEST_F(MirrorTest, ANewColourShowsOverTheOldUntilItIsOnAndResetTakesItOff) {
    choose("powder", 1);
    rub("hitPlacePowder1", 10);
    rub("hitPlacePowder2", 10);
    stage.runFrames(10);
    rig.tap("makeUpOptions.opt1");  // the colour that she wears does nothing
    EXPECT_EQ(stage.pointer().dragged(), nullptr);
    rig.tap("makeUpOptions.opt4");
    rub("hitPlacePowder1", 4);
    EXPECT_EQ(princess().wearing("powderUnderL"), "color1");
    EXPECT_EQ(princess().wearing("powderL"), "color4");
    EXPECT_FLOAT_EQ(princess().slotAlpha("powderL"), 0.4F);
    rub("hitPlacePowder1", 6);
    rub("hitPlacePowder2", 10);
    EXPECT_EQ(step.powder.previous, "color4");
    rig.tap("btnReset");
    EXPECT_EQ(step.powder.current, "default");
    EXPECT_EQ(princess().wearing("powderL"), "default");
}

}  // namespace
}  // namespace nolie
