#include "steps/step07/pot_making.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"
#include "steps/step07/pottery_shop.h"

namespace nolie {
namespace {

class PotMakingTest : public testing::Test {
protected:
    ~PotMakingTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    void start() {
        step.currentLevel = 2;
        rig.start(step, planOfStep7(step));
        stage.runFrames(40);
    }
    Node& scene() { return rig.scene(); }
    void choose(const std::string& list, std::string_view item) {
        const std::string symbol = list == "pot" ? "Pot" : list == "design" ? "Design" : "Color";
        rig.tap(scene().child(list + "List.ScrollMC_" + symbol + "_Step7").child(item).bounds().centre());
    }
    /// Rubs the clay until it has turned eight times, and lets it take its shape.
    void rubClay() {
        const Rect clay = scene().child("clay.hitPlaceConversion").bounds();
        for (int stroke = 0; stroke < 12 && scene().find("clay.hitPlaceConversion"); ++stroke) {
            rig.stroke(clay.centre() + Point{-60, 0}, clay.centre() + Point{60, 0}, 12);
        }
        stage.runFrames(60);
    }
    void fire() {
        rig.tap("btnFire");
        stage.runFrames(200);
    }
    void openOption(std::string_view option) {
        rig.tap(option);
        stage.runFrames(40);
    }
    /// A stroke across the middle of the pot.
    void paintStroke() {
        const Point middle = scene().child("pot").bounds().centre();
        rig.stroke(middle + Point{-50, -10}, middle + Point{50, 20}, 10);
    }

    Step7 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

TEST_F(PotMakingTest, ShapedFiredDesignedAndPaintedThePotGoesToTheShop) {
    start();
    choose("pot", "pot2");
    EXPECT_EQ(step.currentPot, "pot2");
    rubClay();
    fire();
    EXPECT_TRUE(scene().clip("designMC").shows("act"));
    openOption("designMC");
    choose("design", "design3");
    EXPECT_EQ(step.currentDesign, "design3");
    stage.runFrames(20);
    rig.tap("btnClose");
    stage.runFrames(60);
    openOption("colorMC");
    choose("color", "color2");
    paintStroke();
    stage.runFrames(20);
    const Painting painted = step.readyPot;
    rig.tap("btnClose");
    stage.runFrames(30);
    EXPECT_EQ(step.currentLevel, 3);
    ASSERT_EQ(step.readyPot.strokes.figures.size(), 1U);
    EXPECT_EQ(step.readyPot.strokes.figures[0].colour, Colour::hex(0xFF3399));
    EXPECT_TRUE(painted.empty());  // stored only when the painting is closed
}

}  // namespace
}  // namespace nolie
