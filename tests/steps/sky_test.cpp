/*
 * Taps through sub-level Step2_A of step 2 in a SceneRig and checks where the characters and the
 * story's state end up. The fixture starts the scene in its constructor, the tests drive it by
 * running frames between taps, and the destructor requires that the stage recorded no faults. Cues
 * pile up in the rig over a whole test, so a count at the end covers the full run.
 */
#include "steps/step02/sky.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"

namespace nolie {
namespace {

class SkyTest : public testing::Test {
protected:
    SkyTest() {
        step.currentHair = "two";  // as an earlier journey leaves it
        rig.start(step, {.number = 2,
                         .subLevels = {{"Step2_A", MusicLevel{1}, sceneOf<Step2_A>(step)}},
                         .resetScore = {},
                         .looks = {{"currentHair", [this] { return step.currentHair; }},
                                   {"vudazCap", [this] { return step.vudazCap; }}}});
    }
    ~SkyTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    /// Taps each in turn, and leaves the story time to come to its next request.
    void play(std::initializer_list<std::string_view> targets) {
        for (const std::string_view target : targets) {
            stage.runFrames(200);
            rig.tap(target);
        }
    }
    float xOf(std::string_view name) { return rig.scene().child(name).x(); }

    // Declared before the rig so that it is destroyed after it.
    Step2 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

TEST_F(SkyTest, ATapDuringTheWalkDoesNotSkipTheRestHalfway) {
    play({"cloudMC", "barMC"});
    stage.runFrames(10);
    // Tapped through the rig directly, because play() would first run 200 frames and this tap has
    // to come 10 frames after the last.
    rig.tap("barMC");
    stage.runFrames(100);
    EXPECT_FLOAT_EQ(xOf("didudu"), 395);
    EXPECT_EQ(rig.scene().clip("hand1").frame(), 13);
}

TEST_F(SkyTest, SheTurnsIntoABabyOnceAndTheDwarfsRideOffSideBySide) {
    play({"cloudMC", "barMC", "barMC", "nolie1", "vudaz"});
    for (const char* traveller : {"nolie1", "vudaz", "didudu"}) {
        play({traveller, "hitPlaceRainbow"});
    }
    play({"didudu3", "otherCloud", "nolie11"});
    EXPECT_EQ(step.currentHair, "one");
    play({"hitPlaceKeepNolie"});
    EXPECT_EQ(step.currentHair, "two");

    play({"didudu11", "baby", "vudaz11", "lastCloud"});
    for (const char* once : {"dwarfThink", "convertBaby", "turnIntoBaby"}) {
        EXPECT_EQ(std::ranges::count(rig.cues, once), 1) << once;
    }

    // The gap is measured before the 60 frames of riding and again after them, so both must have
    // moved equally, to within 0.1.
    const float apart = xOf("vudaz11") - xOf("didudu11");
    stage.runFrames(60);
    EXPECT_GT(xOf("didudu11"), 600);
    EXPECT_NEAR(xOf("vudaz11") - xOf("didudu11"), apart, 0.1);
}

}  // namespace
}  // namespace nolie
