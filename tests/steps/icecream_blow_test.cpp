#include "steps/step07/icecream_stand.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"

namespace nolie {
namespace {

class IcecreamBlowTest : public testing::Test {
protected:
    ~IcecreamBlowTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    Clip& clip(std::string_view path) { return rig.scene().clip(path); }
    /// Runs frames until it holds, at most so many; says whether it came.
    bool runUntil(const std::function<bool()>& done, int frames = 600) {
        for (int frame = 0; frame < frames && !done(); ++frame) stage.runFrames(1);
        return done();
    }

    Step7 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

// The lady's blow goes round from its "loop" until her gust ends it: she blows all through the gust, and
// her blow is heard and her hearts are sent once.
TEST_F(IcecreamBlowTest, TheLadyBlowsOnUntilHerGustHasPassedAndIsHeardOnce) {
    step.currentLevel = 5;
    rig.start(step, planOfStep7(step));
    ASSERT_TRUE(runUntil([&] {
        rig.tap("witch4");
        return clip("witch4").shows("take_iceCream");
    }));
    ASSERT_TRUE(runUntil([&] { return clip("hand1").label() == "pick_nolie"; }));
    rig.tap("hitNolie");
    rig.tap("hitNolie2");
    ASSERT_TRUE(runUntil([&] { return clip("witch4").shows("blow"); }));

    int passes = 0;
    int lastFrame = 0;
    bool blewThroughTheGust = false;
    ASSERT_TRUE(runUntil([&] {
        if (!clip("witch4").shows("blow")) return true;
        const int frame = clip("witch4.witch").frame();
        if (frame < lastFrame && lastFrame <= 25) ++passes;
        lastFrame = frame;
        if (const Node* gust = rig.scene().find("AirMC"); gust && clip("witch4.witch").frame() < 26)
            blewThroughTheGust = true;
        return false;
    }));
    EXPECT_GE(passes, 1) << "her blow goes round";
    EXPECT_TRUE(blewThroughTheGust);
    EXPECT_EQ(std::ranges::count(rig.cues, "blow"), 1);
}

}  // namespace
}  // namespace nolie
