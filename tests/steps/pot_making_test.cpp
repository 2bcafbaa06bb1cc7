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

// While Close slides away, neither the list nor Close answers, and the options come back whole.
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
    stage.runFrames(1);
    const std::size_t cuesAtClose = rig.cues.size();
    const Rect close = scene().child("btnClose").bounds();
    ASSERT_LT(close.y + 10, 480);  // still partly in view, where a finger can reach it
    rig.tap(Point{close.centre().x, close.y + 10});
    choose("color", "color1");
    EXPECT_EQ(rig.cues.size(), cuesAtClose);
    EXPECT_EQ(stage.pointer().dragged(), nullptr);
    stage.runFrames(40);
    EXPECT_EQ(scene().find("colorList"), nullptr);
    EXPECT_TRUE(scene().clip("designMC").shows("act"));
    EXPECT_TRUE(scene().clip("colorMC").shows("act"));
    EXPECT_EQ(step.currentLevel, 2);                       // the design is still to be closed
    EXPECT_NE(scene().find("pot.pot.painting"), nullptr);  // and the painting is kept
}

// The fire button takes no finger while it slides in; once there, it sends the pot into the kiln, where
// the flames burn in the kiln's mouth and not on the wheel, and the dried pot comes back to the wheel.
TEST_F(PotMakingTest, TheKilnFiresThePotOnceTheFireButtonHasCome) {
    start();
    choose("pot", "pot3");
    Clip& fireButton = scene().clip("btnFire");
    const Rect clay = scene().child("clay.hitPlaceConversion").bounds();
    for (int stroke = 0; stroke < 12 && scene().find("clay.hitPlaceConversion"); ++stroke) {
        rig.stroke(clay.centre() + Point{-60, 0}, clay.centre() + Point{60, 0}, 12);
    }
    for (int frame = 0; frame < 100 && fireButton.bounds().x >= 790; ++frame) stage.runFrames();
    const Rect coming = fireButton.bounds();
    ASSERT_LT(coming.x, 790);
    ASSERT_GT(fireButton.x(), 730);  // on its way in
    rig.tap(Point{(coming.x + 800) / 2, coming.centre().y});
    EXPECT_EQ(std::ranges::count(rig.cues, "fire"), 0);
    stage.runFrames(10);
    rig.tap("btnFire");
    EXPECT_EQ(std::ranges::count(rig.cues, "fire"), 1);

    stage.runFrames(20);
    Node& pot = scene().child("pot");
    const Rect wheel = scene().child("wheel").bounds();
    EXPECT_GT(pot.bounds().x, wheel.x + wheel.width);
    EXPECT_GT(scene().child("fireMC").bounds().x, wheel.x + wheel.width);
    EXPECT_GT(scene().child("burnMC").bounds().x, wheel.x + wheel.width);
    stage.runFrames(200);
    EXPECT_TRUE(pot.clip("pot").shows("dry"));
    EXPECT_NEAR(pot.x(), 400.4F, 0.01F);
    EXPECT_NEAR(pot.scaleX(), 1, 0.001F);
}

// Home on a later visit takes the plain pot to the shop plain, without the painting of a visit before.
TEST_F(PotMakingTest, HomeTakesThePotToTheShopAsItStands) {
    Painting earlier;
    earlier.begin(Colour::hex(0x0099FF), kStrokeWidth, {400, 280});
    earlier.extend({440, 300});
    step.readyPot = std::make_shared<Painting>(earlier);
    start();
    choose("pot", "pot2");
    rubClay();
    fire();
    rig.tap("btnHome1");
    stage.runFrames(10);
    EXPECT_EQ(step.currentLevel, 3);
    EXPECT_TRUE(step.readyPot->empty());
    Clip& held = scene().clip("nolie3").clip("pot");
    EXPECT_TRUE(held.shows("pot2"));
    EXPECT_EQ(paintingOn(held).width, 0);
}

}  // namespace
}  // namespace nolie
