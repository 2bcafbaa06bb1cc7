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

    /// Where the painting lies on a pot, in the pot's own coordinates.
    static Rect paintingOn(Node& pot) {
        const Node* painting = pot.find("painting");
        if (!painting) return {};
        const Matrix onStage = pot.toStage();
        const float scale = onStage.meanScale();
        const Rect box = painting->bounds();
        return {(box.x - onStage.origin().x) / scale, (box.y - onStage.origin().y) / scale, box.width / scale,
                box.height / scale};
    }
    static void expectSamePlace(const Rect& painted, Node& pot) {
        const Rect shown = paintingOn(pot);
        EXPECT_GT(shown.width, 0);
        EXPECT_NEAR(shown.x, painted.x, 1);
        EXPECT_NEAR(shown.y, painted.y, 1);
        EXPECT_NEAR(shown.width, painted.width, 1);
        EXPECT_NEAR(shown.height, painted.height, 1);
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
    const bool storedBeforeClose = !step.readyPot->empty();
    const Rect painted = paintingOn(scene().child("pot.pot"));
    rig.tap("btnClose");
    stage.runFrames(30);
    EXPECT_EQ(step.currentLevel, 3);
    ASSERT_EQ(step.readyPot->strokes().size(), 1U);
    EXPECT_EQ(step.readyPot->strokes()[0].colour, Colour::hex(0xFF3399));
    EXPECT_FALSE(storedBeforeClose);  // stored only when the painting is closed

    // The shop: the same strokes, in the same place on the pot, first in her hands and then on the stand.
    Clip& held = scene().clip("nolie3").clip("pot");
    EXPECT_TRUE(held.shows("pot2"));
    EXPECT_TRUE(held.clip("pot").shows("design3"));
    expectSamePlace(painted, held);
    rig.tap("king2");
    stage.runFrames(51 + 31);
    expectSamePlace(painted, scene().clip("pot"));
    EXPECT_EQ(scene().find("nolie3.pot"), nullptr);
}

// While Close slides away, neither the list nor the buttons answer, and the options come back whole.
TEST_F(PotMakingTest, NothingAnswersWhileCloseSlidesAway) {
    start();
    choose("pot", "pot1");
    rubClay();
    fire();
    openOption("colorMC");
    choose("color", "color4");
    paintStroke();
    stage.runFrames(20);
    rig.tap("btnClose");
    stage.runFrames(2);
    choose("color", "color1");
    rig.tap("btnClose");
    rig.tap("btnReset");
    EXPECT_EQ(stage.pointer().dragged(), nullptr);
    stage.runFrames(40);
    EXPECT_EQ(scene().find("colorList"), nullptr);
    EXPECT_TRUE(scene().clip("designMC").shows("act"));
    EXPECT_TRUE(scene().clip("colorMC").shows("act"));
    EXPECT_EQ(step.currentLevel, 2);                       // the design is still to be closed
    EXPECT_NE(scene().find("pot.pot.painting"), nullptr);  // and the painting is kept
}

}  // namespace
}  // namespace nolie
