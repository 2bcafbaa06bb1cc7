#include "steps/step08/garden.h"

#include "steps/step8_rig.h"

namespace nolie {
namespace {

using Step8Garden = Step8Rig;

// A frisbee dropped beside the heroine flies back; the king's place takes the queen where it took him.
TEST_F(Step8Garden, TheKingAndTheQueenComeAndGoAndTheKingsPlaceIsWhereItWasForBoth) {
    startAt(2);
    answer("h_Dfrisbee1", "frisbee1");
    rig.cues.clear();
    rig.tap(Point{700, 120});
    EXPECT_THAT(rig.cues, testing::Contains("drop"));
    rig.stage().runFrames(12);
    rig.tap("frisbee1");
    rig.tap("nolie1");
    EXPECT_TRUE(clip("nolie1").shows("throw_frisbee1"));

    answer("b_bruno1", "bruno1");
    answer("h_nolie1", "nolie1");
    answer("d_Ddad1", "dadQueenCome");
    const Point kingsPlace = rig.scene().child("hitDad1").bounds().centre();
    rig.tap("hitDad1");
    EXPECT_TRUE(clip("dad1").visible());
    answer("d_Dnolie1", "nolie1");
    rig.tap(Point{60, 120});  // beside the place: she stays on the finger
    rig.tap("hitNolie2");
    answer("b_Dbruno1", "bruno1");
    rig.tap("hitBruno2");
    answer("h_Dbruno1", "bruno2");
    rig.tap("nolie2");
    answer("wq_Dqueen1", "queen1");
    rig.tap("hitQueen2");
    answer("wq_Dqueen2", "queen2");
    EXPECT_EQ(rig.scene().child("hitDad1").bounds().centre(), kingsPlace);
    rig.tap("hitDad1");
    EXPECT_TRUE(clip("queen1").visible());

    answer("d_Ddad2", "dad1");
    rig.tap("hitDadQueen");
    answer("h_nolie2", "nolie2");
    answer("h_Drose", "hitRose");
    rig.tap("nolie2");
    ASSERT_TRUE(runUntil([&] { return step.currentLevel == 3; }, 200));
    EXPECT_TRUE(step.isTaskup);
}

}  // namespace
}  // namespace nolie
