#include "steps/step07/merry_go_round.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"

namespace nolie {
namespace {

constexpr int kBoardingHand = 7;

class MerryGoRoundTest : public testing::Test {
protected:
    ~MerryGoRoundTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    void start() {
        step.currentLevel = 4;
        rig.start(step, planOfStep7(step));
        stage.runFrames(2);
    }
    Node& scene() { return rig.scene(); }
    int handFrame() { return scene().clip("hand1").frame(); }
    Point boarding() { return scene().child("hitPlaceKeepChar").bounds().centre(); }
    std::string rider(int horse) {
        return std::string(scene().clip("roundMC.horse" + std::to_string(horse)).label());
    }

    Step7 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

TEST_F(MerryGoRoundTest, EachChildRidesTheNextHorseAndNoneBoardsWhileItTurns) {
    start();
    rig.tap("rose");  // picked before the first beat, while the ride waits at its first stop
    EXPECT_EQ(handFrame(), kBoardingHand);
    rig.tap(boarding());
    EXPECT_EQ(rider(1), "Drose");

    rig.tap("kayla");  // the ride turns on to its next stop
    EXPECT_NE(handFrame(), kBoardingHand);
    rig.tap(boarding());
    EXPECT_EQ(rider(2), "blank");
    stage.runFrames(10);
    EXPECT_EQ(handFrame(), kBoardingHand);
    rig.tap(boarding());
    EXPECT_EQ(rider(2), "Dkayla");

    for (const char* next : {"nolie", "jake", "akito"}) {
        stage.runFrames(12);
        rig.tap(next);
        rig.tap(boarding());
    }
    EXPECT_EQ(rider(5), "Dakito");
    stage.runFrames(10);
    rig.tap("handle1");
    stage.runFrames(44 + 31);
    EXPECT_EQ(step.currentLevel, 5);
    EXPECT_EQ(std::ranges::count(rig.cues, "kidsHurray"), 2);
}

}  // namespace
}  // namespace nolie
