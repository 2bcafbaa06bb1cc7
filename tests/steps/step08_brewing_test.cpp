#include "steps/step08/brewing.h"

#include "steps/step8_rig.h"

namespace nolie {
namespace {

using Step8Brewing = Step8Rig;

// With the second potion the panel offers the strawberry, the rose and the tomato, which glow until
// taken; then the stirring, which swirls the brew, three spoonfuls, the cork and the bottle for the witch.
TEST_F(Step8Brewing, TheSecondPotionIsBrewedFromItsThreeThingsAndGivenToTheWitch) {
    startAt(4, "potion2");
    EXPECT_TRUE(clip("pot.water").shows("potion2"));
    answer("w_witch1", "witch1.witch");
    answer("w_Dstone", "panel.stone");
    EXPECT_TRUE(clip("panel").shows("potion2"));
    ASSERT_TRUE(runUntil([&] { return asked("move_arrow"); }));
    const Point from = rig.scene().child("swipeStone1").bounds().centre();
    const Point to = rig.scene().child("swipeStone2").bounds().centre();
    rig.stroke(to, from, 6);  // the wrong way counts for nothing
    rig.stage().runFrames(2);
    EXPECT_FALSE(clip("stones").shows("play1"));
    rig.cues.clear();
    rig.stroke(from, to, 6);
    const auto blinks = [&] { return count("glow") > 0; };
    ASSERT_TRUE(runUntil(blinks, 60));

    rig.tap("panel.rose");
    EXPECT_THAT(rig.cues, testing::Contains("stopHighlight"));
    rig.cues.clear();
    rig.tap("panel.tomato");  // not while the petals pour
    EXPECT_TRUE(clip("panel.tomato").shows("normal"));
    ASSERT_TRUE(runUntil(blinks, 100));
    rig.tap("panel.tomato");
    answer("w_tomato", "halfTomato");
    ASSERT_TRUE(runUntil([&] { return clip("witch1.witch").shows("laugh1"); }, 100));
    rig.tap("panel.strawberry");  // ignored while she laughs
    EXPECT_TRUE(clip("panel.strawberry").shows("normal"));
    rig.cues.clear();
    ASSERT_TRUE(runUntil(blinks, 100));
    rig.tap("panel.strawberry");
    ASSERT_TRUE(runUntil([&] { return asked("w_movePin2"); }));
    rig.stroke(rig.scene().child("swipePin1").bounds().centre(),
               rig.scene().child("swipePin2").bounds().centre(), 6);
    answer("w_DstrawberryPaste", "panel.strawberry");
    rig.tap("hitPot");

    answer("w_Dspatula", "spatula");
    rig.tap("hitPot");
    ASSERT_TRUE(runUntil([&] { return asked("move_spatula"); }));
    const Point pot = rig.scene().child("rotationHint").bounds().centre();
    rig.stroke(pot, pot + Point{20, 0}, 20);  // lifted after one pass or so
    rig.stroke(pot, pot + Point{20, 0}, 40);
    EXPECT_TRUE(clip("pot.water1").shows("lastF"));  // the stirring has drawn its whole swirl
    answer("w_bottle", "spatula.bottle");
    for (int spoonful = 1; spoonful <= 3; ++spoonful) {
        if (spoonful == 1) {
            answer("w_Dpick_potion2", "hitSpoon");
        } else {
            ASSERT_TRUE(runUntil([&] { return asked("w_pickPotion"); })) << spoonful;
            rig.tap("hitPot");
        }
        rig.tap("hitBottle");
    }
    answer("w_lid_potion2", "spatula.bottle");
    EXPECT_TRUE(clip("spatula.bottle").shows("potion2"));
    answer("w_Dpotion2", "spatula.bottle");
    rig.tap("witch1");
    ASSERT_TRUE(runUntil([&] { return step.currentLevel == 5; }, 100));
    EXPECT_TRUE(step.isTaskup);
}

}  // namespace
}  // namespace nolie
