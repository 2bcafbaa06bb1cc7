/*
 * Plays the dinner scene by tapping its clips, then checks how it goes on once juice is served.
 * The fixture starts a plan with one sub-level, and its helpers depend on order: playUntilJuice
 * has to come first, then each serveJuice gives one glass. Nothing fixes whether king or queen
 * asks first, so the helpers read the king's bubble before they choose a target.
 */
#include "steps/step02/dinner.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"
#include "steps/step02/step2.h"

namespace nolie {
namespace {

class DinnerTest : public testing::Test {
protected:
    DinnerTest() {
        rig.start(step, {.number = 2,
                         .subLevels = {{"Step2_B", MusicLevel{2}, sceneOf<Step2_B>(step)}},
                         .resetScore = {},
                         .looks = step2Plan(step).looks});
    }
    ~DinnerTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    Clip& clip(std::string_view path) { return rig.scene().clip(path); }
    bool kingAsks() { return clip("bubbleK").shows("canAct"); }
    /// Waits for longer than any stretch between two requests, and taps.
    void answer(std::string_view target) {
        stage.runFrames(400);
        rig.tap(target);
    }
    void serveJuice() {
        answer("JuicePannel.juice2");
        // The bubble is read after the juice is picked up, so the glass goes to whoever asks now,
        // and two calls serve both.
        rig.tap(kingAsks() ? "king1" : "queen");
    }
    void playUntilJuice() {
        answer("hitPlaceFood");
        for (const char* food : {"FoodPannel.food1", "FoodPannel.food3"}) {
            answer(food);
            rig.tap(kingAsks() ? "hitPlaceKeepKingFood" : "hitPlaceKeepQueenFood");
        }
        for (const char* target : {"queen", "king1", "hitPlaceFood"}) answer(target);
    }

    Step2 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

TEST_F(DinnerTest, TheDrinkingEndsOnlyOnceBothHaveJuice) {
    playUntilJuice();
    serveJuice();
    stage.runFrames(400);
    // One glass means exactly one drinker, whichever asked first, so the two clips are compared
    // with each other.
    EXPECT_NE(clip("king1").shows("drink"), clip("queen").shows("drink"));
    EXPECT_THAT(rig.cues, testing::Not(testing::Contains("delicious")));

    serveJuice();
    stage.runFrames(60);
    EXPECT_THAT(rig.cues, testing::Contains("delicious"));
}

TEST_F(DinnerTest, ThePlacesTakeNoPressesOnceTheJuiceIsServed) {
    playUntilJuice();
    serveJuice();
    serveJuice();
    ASSERT_TRUE(clip("king1").shows("drink") && clip("queen").shows("drink"));
    for (const char* place : {"hitPlaceKeepKingFood", "hitPlaceKeepQueenFood"}) {
        EXPECT_FALSE(rig.scene().child(place).touchable()) << place;
    }
}

}  // namespace
}  // namespace nolie
